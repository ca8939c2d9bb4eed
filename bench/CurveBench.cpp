// 2D function curves: sampling 1,000-step explicit, parametric and polar curves with their derived
// rows, the grid of an implicit curve (91 x 91) and of an inequality on -8..8 x -8..8 turned into
// vertices, and redraws of ten analysed curves in a real GL context (Mesa's software renderer).
// Run with a display: xvfb-run -a build/release/bench/nelvora_bench --benchmark_filter=Curve
#include "BenchGlCanvas.h"
#include "document/DocumentContainer.h"
#include "graphs/CFunCurve.h"
#include "scene/VertexPieces.h"

#include <GL/gl.h>

#include <benchmark/benchmark.h>

namespace {

// Measures the stages a function curve passes through on its way to the screen: sampling, turning
// into vertices, and redrawing within a scene. Curve() makes an object that belongs to no
// document, and the sampling and grid benchmarks work on it directly. The redraw benchmarks
// instead fill the document through TenAnalysedCurves() and need the shared canvas, so they return
// early without a GL context. Setup stays outside the timing loops, and the counters and labels
// are written after them.
std::shared_ptr<CFunCurve> Curve(CurveForm form, CurveCoords coords, const std::string& x, const std::string& y,
                                 const std::string& min, const std::string& max, int32_t steps) {
    auto c = CFunCurve::Init(0, "", 0, static_cast<int32_t>(coords), x, y, "", steps, 1, min, max, -8, 8, 0xFF0000, 1);
    c->FunForm = static_cast<int32_t>(form);
    c->LineStyle = 1;
    c->DrawMode = 1;
    c->Show2DCurve = true;
    return c;
}

// Derived rows on: the derivative, the second derivative (through curvature circles) and the mirror.
void WithDerivedRows(CFunCurve& c) {
    c.ShowDev = c.ShowJO = c.ShowCurvature = true;
    c.CurvX = {0.5f};
}

void Sample(benchmark::State& state, CFunCurve& c, const char* label) {
    Doc().Reset();
    for (auto _ : state) benchmark::DoNotOptimize(c.GetPoints());
    // Counts the rows left by the last GetPoints(), so a row that was not switched on or not
    // produced shows up as a smaller figure.
    state.counters["samples"] = double(c.Samples().curve.size() + c.Samples().dev.size() + c.Samples().dev2.size() +
                                       c.Samples().jo.size());
    state.SetLabel(label);
    BenchGlCanvas::ReportLoad(state);
}

void CurveSampleExplicit(benchmark::State& state) {
    auto c = Curve(CurveForm::Explicit, CurveCoords::Cartesian, "x", "sin(x)*x^2", "-6", "6", 1000);
    WithDerivedRows(*c);
    Sample(state, *c, "1,000 steps, derivative, second and mirror rows (aim 0.5 ms)");
}

void CurveSampleParametric(benchmark::State& state) {
    // Here the first expression is x(u) and the second y(u); 6.2832 is just over two pi, so the
    // curve closes.
    auto c = Curve(CurveForm::Parametric, CurveCoords::Cartesian, "cos(3*u)", "sin(2*u)", "0", "6.2832", 1000);
    WithDerivedRows(*c);
    Sample(state, *c, "1,000 steps, derivative and second rows (aim 0.5 ms)");
}

void CurveSamplePolar(benchmark::State& state) {
    auto c = Curve(CurveForm::Explicit, CurveCoords::Polar, "a", "1+cos(a)", "0", "6.2832", 1000);
    WithDerivedRows(*c);
    Sample(state, *c, "1,000 steps, derivative, second and mirror rows (aim 0.5 ms)");
}

// Times turning a grid curve into vertices, what a change of its definition costs a redraw.
void Emit(benchmark::State& state, CFunCurve& c, const char* label) {
    Doc().Reset();
    c.GetPoints();
    // Sampling and the drawing settings are taken once before the loop, which leaves only Emit()
    // in the timing.
    const CFunCurve::Drawing drawing = c.DrawingNow();
    size_t vertices = 0;
    VertexPieces pieces;
    for (auto _ : state) {
        // Both the pieces and the count start afresh in each iteration; otherwise the vertices
        // would add up over the run and the counter would depend on the number of iterations.
        pieces.Clear();
        c.Emit(drawing, pieces);
        vertices = 0;
        for (const VertexPieces::Piece& piece : pieces.Pieces()) vertices += piece.vertices.size();
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices"] = double(vertices);
    state.SetLabel(label);
    BenchGlCanvas::ReportLoad(state);
}

void CurveImplicitGrid(benchmark::State& state) {
    auto c = Curve(CurveForm::Implicit, CurveCoords::Cartesian, "x", "x^2+y^2-1-sin(3*x)*0.3", "-2", "2", 0);
    // Narrows the vertical range from the -8..8 that Curve() passes to the -2..2 of x, so that the
    // grid covers a square close around the curve.
    c->MinV = -2, c->MaxV = 2;
    Emit(state, *c, "91 x 91 nodes traced (aim 2 ms)");
}

void CurveInequalityGrid(benchmark::State& state) {
    // The boundary is a circle of radius 4, which lies wholly inside the window. With 321 nodes
    // over 16 units the grid spacing is 0.05.
    auto c = Curve(CurveForm::Inequality, CurveCoords::Cartesian, "x", "x^2+y^2-16", "-8", "8", 0);
    Emit(state, *c, "-8..8 x -8..8, 321 x 321 nodes (aim 5 ms)");
}

// Ten explicit curves of 100 steps with roots, extrema, integral, tangent and curvature circle.
void TenAnalysedCurves() {
    Doc().Reset();
    for (int k = 0; k < 10; ++k) {
        // k becomes the decimal of the constant, so k = 3 gives x^3-3*x+0.3. With constants from
        // 0.0 to 0.9 each curve keeps three roots, a maximum at -1 and a minimum at 1 within
        // -3..3, so every analysis has something to find.
        auto c = Curve(CurveForm::Explicit, CurveCoords::Cartesian, "x", "x^3-3*x+0." + std::to_string(k), "-3", "3",
                       100);
        c->ShowRoot = c->ShowMax = c->ShowMin = c->ShowIntegral = c->ShowTangent = c->ShowCurvature = true;
        c->IntFrom = -1, c->IntTo = 1;
        c->QieX = {0.5f};
        c->CurvX = {0.5f};
        c->ID = Doc().TakeNextID("C2");
        // The points are sampled on the object that Add() returns, not on the local c, since that
        // is the one the document holds.
        Doc().gFunCurves.Add(*c, c->ID)->GetPoints();
    }
    // A free point apart from the curves; CurveDragBesideTenAnalysed looks it up by this fixed ID,
    // so the two must change together.
    Doc().gPoints.Add("PT9999", 5, 5, 0, 1, "", "", 0, "PT9999");
}

void CurveRedrawTenAnalysed(benchmark::State& state) {
    BenchGlCanvas* canvas = BenchGlCanvas::For(state);
    if (!canvas) return;
    TenAnalysedCurves();
    // An untimed first build, so that work needed only once doesn't fall into the timed rebuilds.
    canvas->display.RebuildScene();
    canvas->TimeRebuild(state);
    state.SetLabel("everything emitted again, analyses kept (aim 8 ms)");
}

void CurveRedrawTenReanalysed(benchmark::State& state) {
    BenchGlCanvas* canvas = BenchGlCanvas::For(state);
    if (!canvas) return;
    TenAnalysedCurves();
    for (auto _ : state) {
        // GetPoints() on every curve comes before DrawScene(), so the scene is brought up to date
        // from the new samples within the same iteration.
        for (const auto& c : Doc().gFunCurves) c->GetPoints();
        canvas->display.DrawScene();
        glFinish();
    }
    BenchGlCanvas::ReportLoad(state);
    state.SetLabel("each curve sampled, analysed and emitted again (aim 8 ms)");
}

void CurveDragBesideTenAnalysed(benchmark::State& state) {
    BenchGlCanvas* canvas = BenchGlCanvas::For(state);
    if (!canvas) return;
    TenAnalysedCurves();
    canvas->display.DrawScene();
    Position& point = *Doc().gPoints.Item("PT9999");
    float step = 0.01f;
    for (auto _ : state) {
        point.x += step;
        // The step changes sign each time, so x goes 5, 5.01, 5 and so on: the point moves in
        // every iteration but never drifts away, however many run.
        step = -step;
        canvas->display.DrawScene();
        glFinish();
    }
    BenchGlCanvas::ReportLoad(state);
    state.SetLabel("a drag step of another point: no analysis runs");
}

}  // namespace

BENCHMARK(CurveSampleExplicit)->Unit(benchmark::kMillisecond);
BENCHMARK(CurveSampleParametric)->Unit(benchmark::kMillisecond);
BENCHMARK(CurveSamplePolar)->Unit(benchmark::kMillisecond);
BENCHMARK(CurveImplicitGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(CurveInequalityGrid)->Unit(benchmark::kMillisecond);
// The drawing benchmarks go by wall-clock time, as the main thread's CPU time would miss work the
// software renderer does on threads of its own.
BENCHMARK(CurveRedrawTenAnalysed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CurveRedrawTenReanalysed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CurveDragBesideTenAnalysed)->Unit(benchmark::kMillisecond)->UseRealTime();
