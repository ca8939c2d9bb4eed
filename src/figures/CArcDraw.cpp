// The arc on the canvas: its sweep and samples, drawing with OpenGL as an outline, a sector or a
// bow face in the plane z = 0, sampling for other objects, its box, hit tests and lying points.
#include "figures/CArc.h"

#include "common/RoundedPi.h"
#include "common/VbMath.h"
#include "figures/ArcKind.h"
#include "figures/CLine.h"
#include "figures/CRegion.h"
#include "figures/LineShape.h"
#include "figures/OutlineLook.h"
#include "figures/PointKind.h"
#include "kernel/KernelSupport.h"
#include "kernel/PlanarGeometry.h"
#include "scene/ColorHelpers.h"
#include "scene/VertexPieces.h"

#include <algorithm>
#include <cmath>

namespace {

using RoundedPi::kTwoPi;
constexpr float kFillAlpha = 0.3f;

// A coordinate stored as a Single: overflow beyond its range.
float Single(double value) { return Geometry::detail::ToSingle(value); }

// Whether c lies on the counter-clockwise sweep from a to b, both ends included.
bool InSweep(double a, double b, double c) { return a < b ? a <= c && c <= b : c >= a || c <= b; }

// The dashes of a style; styles without their own dash in the pattern set last.
DrawState ArcPen(float width, int32_t style) {
    switch (style) {
        case 1: return DrawState::Lines(width);
        case 2: return DrawState::Lines(width, 1, 0x3F3F);
        case 3: return DrawState::Lines(width, 1, 0x5555);
        case 4: return DrawState::Lines(width, 1, 0x27FF);
        default: return DrawState::Lines(width, DrawState::kPatternAsSet);
    }
}

}  // namespace

// Returns a copy, so drawing code cannot move the arc's own centre.
Position CArc::DrawnCentre() const {
    const auto centre = PCenter();
    return centre ? *centre : Position();
}

// Unlike DrawnCentre, this falls back to the stored centre for kinds without one, and raises an
// error if that is null.
Position CArc::SweepCentre() const { return AType == ArcKind::ThreePoints ? DrawnCentre() : Stored(); }

// Gives the start angle and signed span that Fill and GetBox walk along. For the kinds with a
// stored centre it runs counter-clockwise from begin to end, and equal directions give a full
// turn.
CArc::Sweep CArc::SweepAbout(const Position& c) const {
    const double s = Geometry::GetAngle(c, Begin());
    const double e = Geometry::GetAngle(c, End());
    switch (AType) {
        case ArcKind::CentreAndEnds:
        case ArcKind::CornerMark:
        case ArcKind::OnCircle:
        case ArcKind::Image: return {s, e > s ? e - s : e + kTwoPi - s};
        case ArcKind::ThreePoints: {
            const double m = Geometry::GetAngle(c, *pMid());
            // The middle lies between the two angles, so the arc does not cross direction 0 and
            // the span is the plain difference. Begin 5, middle 3 and end 1 give a span of -4,
            // which runs clockwise.
            if ((s < m && m < e) || (e < m && m < s)) return {s, e - s};
            // Here the arc crosses direction 0 and is walked from the end point: begin 1, end 2
            // and middle 4 start at 2 and span about 5.28. The first sample therefore lies at
            // pEnd, so code using the samples must not take it for the begin point.
            if (e > s && (m > e || m < s)) return {e, kTwoPi - e + s};
            if (s > e && (m > s || m < e)) return {s, kTwoPi - s + e};
            return {};  // the middle point in the direction of an end: every sample at angle 0
        }
        default: return {};
    }
}

// If the counter-clockwise way from begin to end misses the middle point, the arc must leave the
// other way. Begin 1, end 2 and middle 4 are clockwise; begin 5, end 1 and middle 6 are not.
// UpdateStru needs this because the sweep from SweepAbout may start at either end.
bool CArc::ClockwiseFromBegin(const Position& c) const {
    if (AType != ArcKind::ThreePoints) return false;
    return !InSweep(Geometry::GetAngle(c, Begin()), Geometry::GetAngle(c, End()),
                    Geometry::GetAngle(c, *pMid()));
}

// Leaves x and y empty; Fill has to run before the samples are read. A kind without a centre gets
// radius 0 about the origin, yet its begin and end points must still exist, as SweepAbout reads
// them.
CArc::Samples CArc::Frame() const {
    Samples s;
    s.radius = R();
    s.centre = DrawnCentre();
    s.sweep = SweepAbout(s.centre);
    return s;
}

// Makes n segments from n + 1 samples, so both ends of the sweep are included. n must be positive
// because it is the divisor. With span 3 and n = 30, sample 10 lies at start + 1.
void CArc::Fill(Samples& s, int32_t n) {
    s.x.assign(static_cast<size_t>(n) + 1, 0);
    s.y.assign(static_cast<size_t>(n) + 1, 0);
    for (int32_t i = 0; i <= n; ++i) {
        const double angle = s.sweep.start + s.sweep.span * i / n;
        s.x[static_cast<size_t>(i)] = Single(s.radius * std::cos(angle) + s.centre.x);
        s.y[static_cast<size_t>(i)] = Single(s.radius * std::sin(angle) + s.centre.y);
    }
}

int32_t CArc::SegmentCount(float radius, int32_t style) const {
    if (style == 1) return 60;
    // Dashed styles scale with the length of the arc: radius 2 over half a turn gives 20 * 2 * 0.5
    // = 20 segments. Radius 0.3 over a quarter gives 10 * 0.25 = 2.5, rounded to 2 and raised to
    // the minimum of 3.
    const double share = RadiusAngle() / kTwoPi;
    const double count = radius < 0.25   ? 6 * share
                         : radius < 0.5 ? 10 * share
                         : radius < 1   ? 16 * share
                                        : 20 * double(radius) * share;
    // The negated test also catches NaN, and it keeps huge counts away from CLng, which would
    // overflow.
    if (!(count < 60)) return 60;
    return std::max(VbMath::CLng(count), 3);
}

void CArc::ChooseLook(int32_t& colour, int32_t& style) const {
    OutlineLook::Choose(DrawMode, GEColor, GELineStyle, colour, style);
}

// Goes through the same DrawingNow and Emit as the scene's arrays, so both ways of drawing give
// the same vertices.
void CArc::Draw() const {
    VertexPieces pieces;
    Emit(DrawingNow(), pieces);
    pieces.Draw();
}

// A snapshot by value with its own equality, so a caller can tell whether the picture of the arc
// has changed. A hidden arc returns the defaults before its points are read, so it compares equal
// to other hidden ones whatever its geometry.
CArc::Drawing CArc::DrawingNow() const {
    Drawing drawing;
    if (Hide) return drawing;
    const Samples s = Frame();
    drawing.shown = true;
    drawing.centreX = s.centre.x;
    drawing.centreY = s.centre.y;
    drawing.radius = s.radius;
    drawing.start = s.sweep.start;
    drawing.span = s.sweep.span;
    ChooseLook(drawing.colour, drawing.style);
    // Has to follow ChooseLook: the count depends on the style chosen for the draw mode, which
    // need not be GELineStyle.
    drawing.segments = SegmentCount(s.radius, drawing.style);
    drawing.fill = AT;
    drawing.width = GELineWidth();
    return drawing;
}

// Works from the snapshot alone and samples it afresh at z = 0. The fill goes out before the
// outline, so that the outline is drawn over the translucent face.
void CArc::Emit(const Drawing& drawing, VertexPieces& out) {
    if (!drawing.shown) return;
    Samples s;
    s.centre.SetCoordinates(drawing.centreX, drawing.centreY, 0);
    s.radius = drawing.radius;
    s.sweep = {drawing.start, drawing.span};
    Fill(s, drawing.segments);
    if (drawing.fill == 2 || drawing.fill == 3) EmitFill(s, drawing.fill, drawing.colour, out);
    EmitOutline(s, drawing, out);
}

// A sector fans from the centre, a bow face from the first sample; translucent, over what is drawn.
void CArc::EmitFill(const Samples& s, int32_t fill, int32_t colour, VertexPieces& out) {
    float red = 0, green = 0, blue = 0;
    Colours::SplitColor(colour, red, green, blue);
    // Relies on Fill having run: with no samples the unsigned subtraction would wrap around.
    const size_t n = s.x.size() - 1;
    out.Use(DrawState::Faces(DrawState::Primitive::Triangles, false));
    out.Colour(red, green, blue, kFillAlpha);
    if (fill == 2) {
        for (size_t i = 0; i < n; ++i) {
            out.Add(s.centre.x, s.centre.y, 0);
            out.Add(s.x[i], s.y[i], 0);
            out.Add(s.x[i + 1], s.y[i + 1], 0);
        }
    } else {
        // The fan has one triangle fewer than the arc has segments. With n = 3 they are samples 0,
        // 1, 2 and 0, 2, 3. A fan from one sample covers the face without overlap even beyond half
        // a turn, since a bow is convex.
        for (size_t i = 0; i + 1 < n; ++i) {
            out.Add(s.x[0], s.y[0], 0);
            out.Add(s.x[i + 1], s.y[i + 1], 0);
            out.Add(s.x[i + 2], s.y[i + 2], 0);
        }
    }
}

// Independent segments restart the dash pattern each, as the drawing segment by segment does.
void CArc::EmitOutline(const Samples& s, const Drawing& drawing, VertexPieces& out) {
    float red = 0, green = 0, blue = 0;
    Colours::SplitColor(drawing.colour, red, green, blue);
    out.Use(ArcPen(drawing.width, drawing.style));
    out.Colour(red, green, blue);
    // Inner samples go out twice, once as the end of a segment and once as the start of the next,
    // so 60 segments make 120 vertices.
    for (size_t i = 0; i + 1 < s.x.size(); ++i) {
        out.Add(s.x[i], s.y[i], 0);
        out.Add(s.x[i + 1], s.y[i + 1], 0);
    }
}

void CArc::Points(int32_t& PointsNum, std::vector<std::shared_ptr<Position>>& points) const {
    SampleInto(50, PointsNum, points);
}

void CArc::GetRotPoints(int32_t& PointsNum, std::vector<std::shared_ptr<Position>>& points) const {
    SampleInto(30, PointsNum, points);
}

// Puts new points into the list instead of moving those it held, so other holders of the old ones
// see no change. A longer list keeps its tail, so callers have to go by PointsNum and not by the
// size. For a three-point arc entry 0 may lie at pEnd, as SweepAbout chooses the start.
void CArc::SampleInto(int32_t n, int32_t& PointsNum, std::vector<std::shared_ptr<Position>>& points) const {
    Samples s = Frame();
    Fill(s, n);
    const auto count = static_cast<size_t>(n) + 1;
    if (points.size() < count) points.resize(count);
    for (size_t i = 0; i < count; ++i) {
        auto sample = std::make_shared<Position>();
        sample->SetCoordinates(s.x[i], s.y[i], s.centre.z);
        points[i] = std::move(sample);
    }
    PointsNum = n + 1;
}

// The box of the drawn arc: its two ends, widened to the circle where the sweep crosses an axis
// direction. The stored radius is left alone.
void CArc::GetBox(BoundingBox& boxBox) const {
    const Samples s = Frame();
    double start = s.sweep.start;
    double span = s.sweep.span;
    // A clockwise sweep is turned round so that the test below can assume a positive span: start 5
    // with span -4 becomes start 1 with span 4.
    if (span < 0) {
        start += span;
        span = -span;
    }
    const double r = s.radius;
    const float x0 = Single(r * std::cos(start) + s.centre.x);
    const float y0 = Single(r * std::sin(start) + s.centre.y);
    const float x1 = Single(r * std::cos(start + span) + s.centre.x);
    const float y1 = Single(r * std::sin(start + span) + s.centre.y);
    float minX = std::min(x0, x1), maxX = std::max(x0, x1);
    float minY = std::min(y0, y1), maxY = std::max(y0, y1);
    for (int k = 0; k < 4; ++k) {
        // The distance from the start, counter-clockwise, to each of the four axis directions.
        // fmod keeps the sign of its dividend, hence the correction below. With start 1 and span 4
        // the distances are about 5.28, 0.57, 2.14 and 3.71, so the right side is skipped and the
        // top, left and bottom reach the circle.
        double offset = std::fmod(3.1416 / 2 * k - start, kTwoPi);
        if (offset < 0) offset += kTwoPi;
        if (offset > span) continue;
        switch (k) {
            case 0: maxX = Single(s.centre.x + r); break;
            case 1: maxY = Single(s.centre.y + r); break;
            case 2: minX = Single(s.centre.x - r); break;
            default: minY = Single(s.centre.y - r); break;
        }
    }
    boxBox.MinX = minX;
    boxBox.MinY = minY;
    boxBox.MaxX = maxX;
    boxBox.MaxY = maxY;
}

// Tests the same chords that are drawn, with the segment count for the current look, so a coarse
// dashed arc is picked where it is seen. The fill is tried only after the outline misses.
bool CArc::Pick(const Position& posP, const Position& posB, const Position& posE) const {
    int32_t colour = 0;
    int32_t style = 0;
    ChooseLook(colour, style);
    Samples s = Frame();
    Fill(s, SegmentCount(s.radius, style));
    // One segment and its two points are reused for all chords; only the coordinates change.
    CLine segment;
    segment.lt = LineShape::Segment;
    segment.pBegin = std::make_shared<Position>();
    segment.pEnd = std::make_shared<Position>();
    for (size_t i = 0; i + 1 < s.x.size(); ++i) {
        segment.pBegin->SetCoordinates(s.x[i], s.y[i], 0);
        segment.pEnd->SetCoordinates(s.x[i + 1], s.y[i + 1], 0);
        if (segment.Pick(posP, posB, posE)) return true;
    }
    return PickFill(s, posP, posB, posE);
}

// The triangles of the fill as drawn, the centre of a sector too at z 0.
bool CArc::PickFill(const Samples& s, const Position& posP, const Position& posB, const Position& posE) const {
    if (AT != 2 && AT != 3) return false;
    CRegion triangle;
    triangle.SetPTNum(3);
    Position& first = *triangle.Points(1);
    Position& second = *triangle.Points(2);
    Position& third = *triangle.Points(3);
    const size_t n = s.x.size() - 1;
    if (AT == 2)
        first.SetCoordinates(s.centre.x, s.centre.y, 0);
    else
        first.SetCoordinates(s.x[0], s.y[0], 0);
    // The first corner stays fixed while the other two walk along the samples. A bow starts at 1
    // because its fixed corner is sample 0, which gives the same triangles as EmitFill.
    for (size_t i = AT == 2 ? 0 : 1; i < n; ++i) {
        second.SetCoordinates(s.x[i], s.y[i], 0);
        third.SetCoordinates(s.x[i + 1], s.y[i + 1], 0);
        if (triangle.Pick(posP, posB, posE)) return true;
    }
    return false;
}

// A rectangle that crosses only the curve between these points does not select the arc. For a
// three-point arc the centre tested is the derived one.
bool CArc::BoxSel(float x1, float y1, float x2, float y2) const {
    const Position& b = Begin();
    const Position& e = End();
    const Position c = SweepCentre();
    return b.BoxSel(x1, y1, x2, y2) || c.BoxSel(x1, y1, x2, y2) || e.BoxSel(x1, y1, x2, y2);
}

// Points of kind 9 keep their angle from the begin point along the drawn sweep; the others their
// direction from the centre. Both lie at the begin point's distance from the centre.
void CArc::UpdateStru() {
    // Comes before the loop because the loop dereferences each lying point without a test of its
    // own.
    stru_.CheckSet(StruPNum, "arc " + ID);
    const Position c = SweepCentre();
    const Position& b = Begin();
    const double dx = double(b.x) - c.x, dy = double(b.y) - c.y, dz = double(b.z) - c.z;
    const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
    // The stored angle is positive in either case, so the sign carries the direction in which the
    // arc leaves its begin point.
    const double turn = ClockwiseFromBegin(c) ? -1 : 1;
    for (int32_t i = 1; i <= StruPNum; ++i) {
        Position& lying = *StruP(i);
        const double a = StruAngle(i);
        if (lying.ptype == PointKind::Middle) {
            // Rotates the vector from centre to begin. With begin 2 to the right of the centre and
            // a quarter turn, the point lands 2 above it, or 2 below it on a clockwise arc.
            const double cs = std::cos(turn * a), sn = std::sin(turn * a);
            lying.SetCoordinates(Single(c.x + cs * dx - sn * dy), Single(c.y + sn * dx + cs * dy), b.z);
        } else {
            // Here the angle is an absolute direction, so moving the begin point changes the
            // distance d but does not turn the point along the circle.
            lying.SetCoordinates(Single(d * std::cos(a) + c.x), Single(d * std::sin(a) + c.y), 0);
        }
        // Done last, so that the document's point receives the new coordinates.
        LyingPointList::CopyIntoDocument(lying);
    }
}
