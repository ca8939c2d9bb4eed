// The circle on the canvas: the polyline it is drawn with, drawing with OpenGL, and the hit tests
// against the pick ray and the selection rectangle, which work on the polyline last drawn.
#include "figures/CCircle.h"

#include "common/RoundedPi.h"
#include "common/VbError.h"
#include "common/VbMath.h"
#include "figures/CLine.h"
#include "figures/CRegion.h"
#include "figures/CircleKind.h"
#include "figures/OutlineLook.h"
#include "kernel/CirclesInSpace.h"
#include "kernel/PlanarGeometry.h"
#include "scene/ColorHelpers.h"
#include "scene/VertexPieces.h"

#include <algorithm>
#include <cmath>

namespace {

using RoundedPi::kTwoPiF;
// A circle in space is cut into 50 segments whatever its radius or style, unlike a flat one, whose
// count comes from SegmentCount.
constexpr int32_t kSpatialSegments = 50;

// Segments of a flat outline: more for larger radii, and always 60 for a solid one.
int32_t SegmentCount(float r, int32_t style) {
    // The style is tested before the radius, so even a tiny solid circle gets 60 segments.
    if (style == 1) return 60;
    if (r < 0.25f) return 6;
    if (r < 0.5f) return 10;
    if (r < 1) return 16;
    if (!(r < 3)) return 60;  // 20 r is 60 or more; also infinities and NaN
    // Only radii from 1 up to 3 get here, so the count runs from 20 to 60; r = 1.5 gives 30.
    return std::max<int32_t>(VbMath::CLng(20.0f * r), 20);
}

// The dashes of a style; styles without their own dash in the pattern set last.
DrawState Pen(int32_t width, int32_t style, bool flat) {
    const auto w = static_cast<float>(width);
    switch (style) {
        case 1: return DrawState::Lines(w);
        // 0x00FF is one run of eight set bits and eight clear ones; 0x1F1F is five set and three
        // clear, twice over, so dashes in space are shorter.
        case 2: return DrawState::Lines(w, 1, flat ? 0x00FF : 0x1F1F);
        case 3: return DrawState::Lines(w, 1, 0x5555);
        case 4: return DrawState::Lines(w, 1, 0x27FF);
        default: return DrawState::Lines(w, DrawState::kPatternAsSet);
    }
}

void Vertex(const CCircle::Xyz& p, VertexPieces& out) { out.Add(p[0], p[1], p[2]); }

Position PointAt(const CCircle::Xyz& p) {
    Position position;
    position.SetCoordinates(p[0], p[1], p[2]);
    return position;
}

// Overwrites the coordinates in place, which lets the hit tests reuse the same few points for
// every segment.
void SetPosition(Position& target, const CCircle::Xyz& p) {
    target.x = p[0];
    target.y = p[1];
    target.z = p[2];
}

}  // namespace

// DrawingNow and RecordOutline both take the style from here, so an outline recorded without
// drawing has the same segment count as a drawn one.
void CCircle::ChooseLook(int32_t& colour, int32_t& style) const {
    OutlineLook::Choose(DrawMode, ForeColor, GELineStyle, colour, style);
}

// Points are numbered from 1: slot 0 is unused, and slot segNum + 1 repeats the first point to
// close the ring. Users of the outline can therefore join point i to i + 1 for i from 1 to segNum
// without a special case for the last segment.
CCircle::Outline CCircle::SampleOutline(const Shape& shape, int32_t style) {
    Outline outline;
    outline.centre = {shape.centre.x, shape.centre.y, shape.centre.z};
    if (shape.flat) {
        outline.segNum = SegmentCount(shape.r, style);
        const float step = kTwoPiF / float(outline.segNum);
        outline.points.resize(static_cast<size_t>(outline.segNum) + 2);
        for (int32_t i = 1; i <= outline.segNum + 1; ++i) {
            // The first point lies one step past angle 0. With 6 segments, point 1 is at 60
            // degrees, point 6 at 360 and point 7 at 420, which is point 1 again up to rounding.
            const double a = float(i) * step;
            outline.points[static_cast<size_t>(i)] = {float(shape.r * std::cos(a) + shape.centre.x),
                                                      float(shape.r * std::sin(a) + shape.centre.y), 0};
        }
        return outline;
    }
    outline.segNum = kSpatialSegments;
    std::vector<std::shared_ptr<Position>> circle;
    Geometry::CirclePoints3D(shape.r, shape.centre, shape.axisBegin, shape.axisEnd, kSpatialSegments, circle);
    outline.points.resize(kSpatialSegments + 2);
    for (int32_t i = 1; i <= kSpatialSegments + 1; ++i) {
        // Slot 51 takes point 1 itself, so the ring in space closes exactly.
        const Position& p = *circle[static_cast<size_t>(i <= kSpatialSegments ? i : 1)];
        outline.points[static_cast<size_t>(i)] = {p.x, p.y, p.z};
    }
    return outline;
}

// The three fields must come from the same outline: Pick and BoxSel index cache_ by segNum_
// without a range check.
void CCircle::Keep(const Outline& outline) {
    segNum_ = outline.segNum;
    cache_ = outline.points;
    cacheCentre_ = outline.centre;
}

// Refreshes the polyline for the hit tests without drawing; Hide is not tested here.
void CCircle::RecordOutline() {
    int32_t colour = 0;
    int32_t style = 0;
    ChooseLook(colour, style);
    Keep(SampleOutline(DrawnShape(), style));
}

CCircle::Xyz CCircle::CachePoint(int32_t index) const {
    // With 50 segments the valid indexes are 1 to 51; the unused slot 0 is refused too. The size
    // test also covers a cache shorter than segNum_ implies.
    if (index < 1 || index > segNum_ + 1 || static_cast<size_t>(index) >= cache_.size()) throw SubscriptError();
    return cache_[static_cast<size_t>(index)];
}

void CCircle::Draw() {
    VertexPieces pieces;
    Emit(DrawingNow(), pieces);
    pieces.Draw();
}

// Copies what drawing needs into plain values, so that Emit works from the copy and does not read
// the circle's own fields.
CCircle::Drawing CCircle::DrawingNow() const {
    Drawing drawing;
    if (Hide) return drawing;
    const Shape shape = DrawnShape();
    drawing.shown = true;
    drawing.centre = {shape.centre.x, shape.centre.y, shape.centre.z};
    drawing.axisBegin = {shape.axisBegin.x, shape.axisBegin.y, shape.axisBegin.z};
    drawing.axisEnd = {shape.axisEnd.x, shape.axisEnd.y, shape.axisEnd.z};
    drawing.r = shape.r;
    drawing.flat = shape.flat;
    ChooseLook(drawing.colour, drawing.style);
    drawing.width = geLineWidth_;
    drawing.filled = Filled;
    return drawing;
}

// A filled circle's disc is translucent and drawn over what is there; its outline is drawn over it.
void CCircle::Emit(const Drawing& drawing, VertexPieces& out) {
    // A hidden circle emits nothing and leaves the kept outline as it was.
    if (!drawing.shown) return;
    Shape shape;
    shape.centre = PointAt(drawing.centre);
    shape.axisBegin = PointAt(drawing.axisBegin);
    shape.axisEnd = PointAt(drawing.axisEnd);
    shape.r = drawing.r;
    shape.flat = drawing.flat;
    const Outline outline = SampleOutline(shape, drawing.style);
    // Kept before any vertex goes out, so the hit tests use the very points being drawn.
    Keep(outline);
    float red = 0, green = 0, blue = 0;
    Colours::SplitColor(drawing.colour, red, green, blue);
    if (drawing.filled) {
        out.Use(DrawState::Faces(DrawState::Primitive::Triangles, false));
        out.Colour(red, green, blue, 0.3f);
        // One separate triangle per segment, from the centre to two neighbouring outline points:
        // 60 segments give 180 vertices.
        for (int32_t i = 1; i <= outline.segNum; ++i) {
            Vertex(outline.centre, out);
            Vertex(outline.points[static_cast<size_t>(i)], out);
            Vertex(outline.points[static_cast<size_t>(i) + 1], out);
        }
    }
    out.Use(Pen(drawing.width, drawing.style, drawing.flat));
    // The colour is set again because the disc has set it with 0.3 as its fourth value.
    out.Colour(red, green, blue);
    // Each segment sends both its ends, so neighbouring segments repeat the point they share; 50
    // segments give 100 vertices.
    for (int32_t i = 1; i <= outline.segNum; ++i) {
        Vertex(outline.points[static_cast<size_t>(i)], out);
        Vertex(outline.points[static_cast<size_t>(i) + 1], out);
    }
}

// Tests the segments one by one as a CLine and stops at the first hit. The points must reach index
// segments + 1; with no segments the answer is false.
bool CCircle::PickPolyline(const std::vector<Xyz>& points, int32_t segments, const Position& posP,
                           const Position& posB, const Position& posE) {
    CLine segment;
    // The segment gets two points of its own, so overwriting them in the loop touches no point of
    // the document.
    segment.pBegin = std::make_shared<Position>();
    segment.pEnd = std::make_shared<Position>();
    for (int32_t i = 1; i <= segments; ++i) {
        SetPosition(*segment.pBegin, points[static_cast<size_t>(i)]);
        SetPosition(*segment.pEnd, points[static_cast<size_t>(i) + 1]);
        if (segment.Pick(posP, posB, posE)) return true;
    }
    return false;
}

// The outline is tried first; only a filled circle goes on to the triangles of its disc, the same
// ones Emit builds. Before any outline is kept, an empty segNum_ means no hit.
bool CCircle::Pick(const Position& posP, const Position& posB, const Position& posE) const {
    if (PickPolyline(cache_, segNum_, posP, posB, posE)) return true;
    if (!Filled) return false;
    CRegion triangle;
    triangle.SetPTNum(3);
    // The centre is a corner of every triangle, so it is set once and only the other two corners
    // change in the loop.
    SetPosition(*triangle.Points(1), cacheCentre_);
    for (int32_t i = 1; i <= segNum_; ++i) {
        SetPosition(*triangle.Points(2), cache_[static_cast<size_t>(i)]);
        SetPosition(*triangle.Points(3), cache_[static_cast<size_t>(i) + 1]);
        if (triangle.Pick(posP, posB, posE)) return true;
    }
    return false;
}

// Tests a freshly sampled outline instead of the kept one, and ignores Filled. A circle in space
// still takes its segment count from the last kept outline.
bool CCircle::Pick2(const Position& posP, const Position& posB, const Position& posE) const {
    std::vector<Xyz> points;
    int32_t segments = 0;
    if (CType == CircleKind::Spatial) {
        if (segNum_ < 1) return false;
        const Shape shape = DrawnShape();
        std::vector<std::shared_ptr<Position>> circle;
        Geometry::CirclePoints3D(shape.r, shape.centre, shape.axisBegin, shape.axisEnd,
                                     static_cast<int16_t>(std::min<int32_t>(segNum_, 32767)), circle);
        segments = segNum_;
        points.resize(static_cast<size_t>(segments) + 2);
        for (int32_t i = 1; i <= segments + 1; ++i) {
            const Position& p = *circle[static_cast<size_t>(i <= segments ? i : 1)];
            points[static_cast<size_t>(i)] = {p.x, p.y, p.z};
        }
    } else {
        const float r = R();
        const auto centre = PCenter();
        if (!centre) return false;
        segments = 50;
        points.resize(52);
        for (int32_t k = 1; k <= 51; ++k) {
            // Steps of 6.283 / 50 = 0.12566: point 50 is at 6.283, just short of a full turn, and
            // point 51 closes the ring almost exactly on point 1.
            const double a = float(k) * 6283.0f / 50000.0f;
            points[static_cast<size_t>(k)] = {float(r * std::cos(a) + centre->x), float(r * std::sin(a) + centre->y), 0};
        }
    }
    return PickPolyline(points, segments, posP, posB, posE);
}

bool CCircle::Pick1(const Position& posP, const Position& /*posB*/, const Position& /*posE*/) const {
    const auto centre = PCenter();
    if (!centre) return false;
    const float d = Geometry::Distance(posP, *centre);
    const float r = R();
    // Compares the distance to the centre with the radius, both bounds excluded: for r = 2,
    // distances between 1.9 and 2.1 hit.
    return r - 0.1f < d && d < r + 0.1f;
}

// Tests only the corners of the kept polyline, not the segments between them. The closing point is
// left out because it repeats the first.
bool CCircle::BoxSel(float x1, float y1, float x2, float y2) const {
    Position sample;
    for (int32_t i = 1; i <= segNum_; ++i) {
        SetPosition(sample, cache_[static_cast<size_t>(i)]);
        if (sample.BoxSel(x1, y1, x2, y2)) return true;
    }
    return false;
}
