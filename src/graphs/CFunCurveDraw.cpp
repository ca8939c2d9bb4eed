// Drawing the 2D function curve: its samples, the derived graphs, the traced implicit curve, the
// inequality's nodes and the marks of its analyses, as vertices for the scene's arrays.
#include "graphs/CFunCurve.h"

#include "document/DocumentContainer.h"
#include "expr/ExpressionText.h"
#include "figures/PointMarker.h"
#include "graphs/ContourTracer.h"
#include "graphs/CurveVariables.h"
#include "scene/ColorHelpers.h"
#include "scene/VertexPieces.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns the curve's present state into coloured vertices in two steps: DrawingNow takes a snapshot
// of the settings, then Emit picks a path by the curve's form. Explicit and parametric curves are
// written from the stored samples and analysis result, so a snapshot fits only the data the curve
// holds at that moment. Implicit curves and inequalities are evaluated afresh over the snapshot's
// ranges. Emitting an implicit curve also refills outline_, which the hit tests read later. Each
// piece sets its draw state, then its colour, then adds its vertices.
constexpr int32_t kInflexionColour = 150 | (0 << 8) | (100 << 16);

void UseColour(int32_t colour, VertexPieces& out) {
    float red = 0, green = 0, blue = 0;
    Colours::SplitColor(colour, red, green, blue);
    out.Colour(red, green, blue);
}

// Style 1 has no case of its own: it takes the default, a line with a width and no pattern, which
// is what callers passing 1 rely on.
DrawState LineState(int32_t width, int32_t style) {
    switch (style) {
        case 2: return DrawState::Lines(float(width), 2, 0x00FF);
        case 3: return DrawState::Lines(float(width), 1, 0x5555);
        case 4: return DrawState::Lines(float(width), 1, 0x27FF);
        default: return DrawState::Lines(float(width));
    }
}

// The graph types a curve draws; any other draws nothing.
bool DrawsGraphType(int32_t graphType) {
    // TakeDrawnSteps uses this same test, so the two must keep agreeing on which curves are drawn.
    return graphType == 0 || graphType == 9 || graphType == 20 || graphType == 23 || graphType == 38;
}

// One marked coordinate voids the whole sample. The comparison is exact, so the marker has to be
// stored unchanged, never scaled or offset.
bool Marked(const CurveSample& p) { return p.x == kUndefinedMarker || p.y == kUndefinedMarker || p.z == kUndefinedMarker; }

// The segments between consecutive samples, with x and y exchanged when swapped; none touching a
// marked sample.
void EmitRow(const std::vector<CurveSample>& row, bool swapped, VertexPieces& out) {
    // Written as i + 1 < size() because size() - 1 would wrap round to a huge number for an empty
    // row.
    for (size_t i = 0; i + 1 < row.size(); ++i) {
        const CurveSample& a = row[i];
        const CurveSample& b = row[i + 1];
        // Each segment brings its own two vertices, so skipping a pair simply leaves a gap: with
        // sample 2 of 0 to 4 marked, only 0-1 and 3-4 are written.
        if (Marked(a) || Marked(b)) continue;
        if (swapped) {
            out.Add(a.y, a.x, a.z);
            out.Add(b.y, b.x, b.z);
        } else {
            out.Add(a.x, a.y, a.z);
            out.Add(b.x, b.y, b.z);
        }
    }
}

}  // namespace

CFunCurve::Drawing CFunCurve::DrawingNow() const {
    Drawing d;
    // A hidden curve's snapshot keeps its default values, so changes made while it is hidden do
    // not show in it.
    if (Hide) return d;
    d.shown = true;
    d.form = FunForm;
    d.coords = CoordType;
    d.graphType = GraphType;
    d.drawMode = DrawMode;
    switch (DrawMode) {
        case 2: d.colour = 0x0000FF, d.style = 1, d.width = 2; break;
        case 4: d.colour = 0x00FF00, d.style = 1, d.width = 5; break;
        default: d.colour = LineColor, d.style = LineStyle, d.width = LineWidth; break;
    }
    d.showCurve = Show2DCurve;
    // An overlay's flag counts only when the analysis applies to this curve, so a flag left on for
    // a curve it does not suit draws nothing.
    d.showInverse = ShowInverse && CurveAnalysis::Applies(*this, CurveAnalysis::Option::Inverse);
    d.showJO = ShowJO && CurveAnalysis::Applies(*this, CurveAnalysis::Option::Mirror);
    d.showDev = ShowDev && CurveAnalysis::Applies(*this, CurveAnalysis::Option::Derivative);
    d.invColor = InvColor, d.invWidth = InvWidth, d.joColor = JOColor, d.joWidth = JOWidth;
    d.devColor = DevColor, d.devWidth = DevWidth;
    // Implicit outlines and inequality nodes take ownColour, so draw modes 2 and 4 do not recolour
    // them; an implicit outline still takes the mode's width.
    d.ownColour = LineColor, d.guaiSize = GuaiSize, d.guaiSymbol = GuaiSymbol;
    // The generations stand in for the samples and the analysis, which are not copied into the
    // snapshot.
    d.samples = samples_.generation;
    d.analysis = analysisGeneration_;
    // These forms are evaluated while they are emitted, so their vertices also depend on the text,
    // the ranges and the document's variables. The values are only recorded here: the evaluation
    // builds its own CurveVariables.
    if (Form() == CurveForm::Implicit || Form() == CurveForm::Inequality) {
        d.expression = ExpressY;
        d.minU = samples_.minU, d.maxU = samples_.maxU, d.minV = MinV, d.maxV = MaxV;
        CurveVariables vars;
        d.variables = vars.Table().values;
    }
    return d;
}

void CFunCurve::Emit(const Drawing& drawing, VertexPieces& out) const {
    if (!drawing.shown || !DrawsGraphType(drawing.graphType)) return;
    switch (static_cast<CurveForm>(drawing.form)) {
        case CurveForm::Implicit: EmitImplicit(drawing, out); break;
        case CurveForm::Inequality: EmitInequality(drawing, out); break;
        case CurveForm::Explicit:
        case CurveForm::Parametric: EmitExplicit(drawing, out); break;
    }
}

// Writes the fixed step count that implicit drawing uses back into StepU and StepV. It returns
// true only when that changed something, so a second call in a row returns false.
bool CFunCurve::TakeDrawnSteps() {
    if (Hide || Form() != CurveForm::Implicit || !DrawsGraphType(GraphType)) return false;
    if (StepU == kImplicitSteps && StepV == kImplicitSteps) return false;
    StepU = StepV = kImplicitSteps;
    return true;
}

void CFunCurve::Draw() const {
    VertexPieces pieces;
    Emit(DrawingNow(), pieces);
    pieces.Draw();
}

void CFunCurve::EmitExplicit(const Drawing& d, VertexPieces& out) const {
    const CurveAnalysis::Result& a = analysis_;
    // The filled areas do not depend on the graph type: they are written even for type 9, whose
    // rows are all left out.
    if (!a.areaQuads.empty()) {
        out.Use(DrawState::Faces(DrawState::Primitive::Quads));
        UseColour(a.areaColour, out);
        for (const auto& v : a.areaQuads) out.Add(v[0], v[1], v[2]);
    }
    if (!a.areaTriangles.empty()) {
        out.Use(DrawState::Faces(DrawState::Primitive::Triangles));
        UseColour(a.areaColour, out);
        for (const auto& v : a.areaTriangles) out.Add(v[0], v[1], v[2]);
    }
    // Graph types 9 and 20 read no sample in the curve's loop, 9 in none of the rows' loops: those
    // rows draw nothing.
    const bool curveRow = d.graphType != 9 && d.graphType != 20, otherRows = d.graphType != 9;
    // Type 20 leaves out the curve and its inverse but keeps the other two rows.
    if (d.showCurve && curveRow) {
        out.Use(LineState(d.width, d.style));
        UseColour(d.colour, out);
        EmitRow(samples_.curve, false, out);
    }
    const auto solid = [&](int32_t colour, int32_t width, const std::vector<CurveSample>& row, bool swapped) {
        out.Use(LineState(width, 1));
        UseColour(colour, out);
        EmitRow(row, swapped, out);
    };
    // The inverse needs no samples of its own: exchanging x and y mirrors the curve in the line y
    // = x, so (2, 4) is drawn at (4, 2).
    if (d.showInverse && curveRow) solid(d.invColor, d.invWidth, samples_.curve, true);
    if (d.showJO && otherRows) solid(d.joColor, d.joWidth, samples_.jo, false);
    if (d.showDev && otherRows) solid(d.devColor, d.devWidth, samples_.dev, false);
    EmitAnalysis(d, out);
}

void CFunCurve::EmitAnalysis(const Drawing& d, VertexPieces& out) const {
    for (const CurveAnalysis::Stroke& stroke : analysis_.strokes) {
        if (stroke.segments.empty()) continue;
        out.Use(LineState(stroke.width, 1));
        UseColour(stroke.colour, out);
        for (const CurveAnalysis::Segment& s : stroke.segments) {
            out.Add(s.x0, s.y0, 0);
            out.Add(s.x1, s.y1, 0);
        }
    }
    float red = 0, green = 0, blue = 0;
    Colours::SplitColor(kInflexionColour, red, green, blue);
    for (const auto& p : analysis_.inflexions)
        PointMarker(p[0], p[1], 0, d.guaiSize, {red, green, blue}).Emit2D(d.guaiSymbol, out);
}

// Evaluates the expression at the nodes of a regular grid and lets ContourTracer follow its zero
// line. The result is nullopt when the text does not convert or the coordinates are neither 1 nor
// polar.
std::optional<std::vector<ContourTracer::Segment>> CFunCurve::ImplicitOutline(const Drawing& d) const {
    CurveVariables vars;
    Expression expression;
    PreparedExpression f;
    const bool polar = d.coords == static_cast<int32_t>(CurveCoords::Polar);
    if (!vars.Convert(expression, ExpressionText::InsertMultiplySigns(d.expression), f)) return std::nullopt;
    if (d.coords != 1 && !polar) return std::nullopt;
    ContourTracer::Grid grid;
    // A range cut into kImplicitSteps cells has one node more than cells on each axis. Both loops
    // below therefore run up to and including kImplicitSteps.
    grid.m = grid.n = kImplicitSteps + 1;
    grid.dx = (d.maxU - d.minU) / kImplicitSteps;
    grid.dy = (d.maxV - d.minV) / kImplicitSteps;
    grid.x0 = d.minU;
    grid.y0 = d.minV;
    grid.values.assign(size_t(grid.m) * size_t(grid.n), 0);
    if (d.graphType != 9) {
        for (int32_t i = 0; i <= kImplicitSteps; ++i) {
            // The first variable is set once per outer step and must keep its value while the
            // inner loop changes the second.
            vars.Set(polar ? CurveVariables::A : CurveVariables::X, grid.dx * float(i) + d.minU);
            for (int32_t j = 0; j <= kImplicitSteps; ++j) {
                vars.Set(polar ? CurveVariables::R : CurveVariables::Y, grid.dy * float(j) + d.minV);
                const float value = vars.Evaluate(f);
                // Values lie with the second variable running fastest, node (i, j) at i * n + j.
                // An undefined node is entered as 0, so the tracer does not meet the marker.
                grid.values[size_t(i) * size_t(grid.n) + size_t(j)] = value == kUndefinedMarker ? 0 : value;
            }
        }
    }
    // The grid is moved away and must not be read afterwards. In polar coordinates each segment is
    // then rebuilt from its old values in one assignment: an end with angle 0 and radius 2 becomes
    // the point (2, 0).
    std::vector<ContourTracer::Segment> segments = ContourTracer::ZeroLine(std::move(grid));
    // The grid's angle and radius become the plane's x and y.
    if (polar)
        for (ContourTracer::Segment& s : segments)
            s = {s.y0 * std::cos(s.x0), s.y0 * std::sin(s.x0), s.y1 * std::cos(s.x1), s.y1 * std::sin(s.x1)};
    return segments;
}

void CFunCurve::EmitImplicit(const Drawing& d, VertexPieces& out) const {
    // Cleared before the tracing can fail, so a text that does not convert leaves nothing to pick
    // instead of the previous outline.
    outline_.clear();
    const auto segments = ImplicitOutline(d);
    if (!segments) return;
    out.Use(LineState(d.width, 1));
    UseColour(d.ownColour, out);
    const float z = Doc().view.gDimType == 3 ? 0.01f : 0;
    // Picking follows the outline last drawn.
    for (const ContourTracer::Segment& s : *segments) {
        // Ends go in as pairs, 2k and 2k + 1 making segment k. Pick steps through outline_ by two
        // and depends on this.
        outline_.push_back({s.x0, s.y0, z});
        outline_.push_back({s.x1, s.y1, z});
    }
    for (const CurveSample& end : outline_) out.Add(end.x, end.y, end.z);
}

// Collects the grid nodes where the expression is below 0. Unsuitable coordinates, graph type 9 or
// a failed conversion give nullopt; a range that is too large, or one where no node qualifies,
// gives an empty list.
std::optional<std::vector<std::array<float, 2>>> CFunCurve::InequalityNodes(const Drawing& d) const {
    const bool polar = d.coords == static_cast<int32_t>(CurveCoords::Polar);
    if ((d.coords != 1 && !polar) || d.graphType == 9) return std::nullopt;
    CurveVariables vars;
    Expression expression;
    PreparedExpression f;
    if (!vars.Convert(expression, ExpressionText::InsertMultiplySigns(d.expression), f)) return std::nullopt;
    std::vector<std::array<float, 2>> nodes;
    const float density = InequalityDensity(d);
    const float uEnd = d.maxU * density, vEnd = d.maxV * density;
    const float uStart = d.minU * density, vStart = d.minV * density;
    // The comparisons are negated so that a NaN extent is refused along with infinite ones and
    // those of 1e7 steps or more.
    if (!(uEnd - uStart < 1e7f) || !(vEnd - vStart < 1e7f)) return nodes;
    // The loops count in scaled units, where neighbouring nodes are exactly 1 apart. At density 20
    // a range from 0 to 1 runs from 0 to 20, giving 21 nodes spaced 0.05.
    for (float u = uStart; u <= uEnd; u += 1.0f) {
        for (float v = vStart; v <= vEnd; v += 1.0f) {
            vars.Set(polar ? CurveVariables::A : CurveVariables::X, u / density);
            vars.Set(polar ? CurveVariables::R : CurveVariables::Y, v / density);
            const float value = vars.Evaluate(f);
            // The boundary itself, value 0, is left out, and the negated test drops NaN too.
            if (value == kUndefinedMarker || !(value < 0)) continue;
            const float x = u / density, y = v / density;
            // The polar node's angle and radius become the plane's x and y.
            if (polar) nodes.push_back({y * std::cos(x), y * std::sin(x)});
            else nodes.push_back({x, y});
        }
    }
    return nodes;
}

// Nodes per unit, coarser for large ranges: 10 by 10 has area 100 and gets 20, while 20 by 20 has
// 400 and gets 3. Exactly 300 still gets 20. The spacing and the size of the squares both come
// from here, so they stay matched.
float CFunCurve::InequalityDensity(const Drawing& d) {
    const double area = (double(d.maxV) - d.minV) * (double(d.maxU) - d.minU);
    return area > 300 ? 3.0f : 20.0f;
}

// At density 20 half a side is 0.025, so neighbouring Cartesian squares just touch. At density 3
// it would be about 0.167 and is capped at 0.04, leaving separate dots.
void CFunCurve::EmitInequality(const Drawing& d, VertexPieces& out) const {
    const auto nodes = InequalityNodes(d);
    if (!nodes) return;
    // Each node where the expression is below 0 is a small square of its colour.
    const float half = std::min(0.5f / InequalityDensity(d), 0.04f);
    out.Use(DrawState::Faces(DrawState::Primitive::Quads));
    UseColour(d.ownColour, out);
    for (const auto& [x, y] : *nodes) {
        out.Add(x - half, y - half, 0);
        out.Add(x + half, y - half, 0);
        out.Add(x + half, y + half, 0);
        out.Add(x - half, y + half, 0);
    }
}
