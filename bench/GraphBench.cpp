// 3D function graphs: sampling a 60 x 60 surface, polygonising a sphere on a 60 x 60 x 60 lattice
// (and reading the mesh of an unchanged graph again), and a frame of a shaded 60 x 60 surface in a
// real GL context (Mesa's software renderer under Xvfb) beside the renderer's floor.
// Run with a display: xvfb-run -a build/release/bench/nelvora_bench --benchmark_filter=Graph
#include "BenchGlCanvas.h"
#include "document/DocumentContainer.h"
#include "graphs/CSurface.h"
#include "graphs/IsoMesh.h"
#include "graphs/MarchingCubes.h"
#include "graphs/SurfaceMesh.h"
#include "scene/SceneView.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kSteps = 60;

CSurface ShadedSurface() {
    CSurface s = CSurface::Init({"SF0001", "", 2, 3, "x", "y", "sin(x)*cos(y)", kSteps, kSteps, "-3", "3", "-3", "3", 5,
                                 0xFF0000, 0x00FF00, 1, 3, 3});
    s.FunForm = 2;
    s.DrawMode = 1;
    s.ColorName = "Rainbow";
    return s;
}

CSurface Sphere() {
    CSurface s = CSurface::Init({"SF0001", "", 2, 3, "x^2+y^2+z^2-4", "y", "z", kSteps, kSteps, "-3", "3", "-3", "3", 4,
                                 0, 0xFF, 1, 3, 3});
    s.FunForm = 1;
    s.MinW = -3;
    s.MaxW = 3;
    s.StepW = kSteps;
    return s;
}

void GraphSampleSurface(benchmark::State& state) {
    Doc().Reset();
    CSurface s = ShadedSurface();
    for (auto _ : state) benchmark::DoNotOptimize(s.GetPoints());
    state.SetLabel("61 x 61 vertices (aim 1 ms)");
    BenchGlCanvas::ReportLoad(state);
}

void GraphPolygoniseSphere(benchmark::State& state) {
    Doc().Reset();
    CSurface s = Sphere();
    s.GetPoints();
    size_t triangles = 0;
    for (auto _ : state) {
        const IsoMesh mesh = MarchingCubes::Polygonise(s.Samples(), 0);
        triangles = mesh.triangles.size();
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
    state.counters["triangles"] = double(triangles);
    state.SetLabel("joined vertices (aim 50 ms)");
    BenchGlCanvas::ReportLoad(state);
}

void GraphMeshOfAnUnchangedGraph(benchmark::State& state) {
    Doc().Reset();
    CSurface s = Sphere();
    s.GetPoints();
    s.Mesh();
    for (auto _ : state) benchmark::DoNotOptimize(s.Mesh().get());
    state.SetLabel("the sphere's mesh read again: no polygonising");
    BenchGlCanvas::ReportLoad(state);
}

void GraphShadedSurfaceFrame(benchmark::State& state) {
    BenchGlCanvas* canvas = BenchGlCanvas::For(state);
    if (!canvas) return;
    Doc().Reset();
    Doc().view.gDimType = 3;
    Doc().view.gShowAxis = true;
    Doc().view.gShowGrid = true;
    Doc().sceneView->NewDocument3D();
    Doc().gSurfaces.Add(ShadedSurface(), "SF0001")->GetPoints();
    canvas->TimeDisplay(state);
    state.SetLabel("3D, smoothest shading, Rainbow map (aim 16 ms)");
}

}  // namespace

BENCHMARK(GraphSampleSurface)->Unit(benchmark::kMillisecond);
BENCHMARK(GraphPolygoniseSphere)->Unit(benchmark::kMillisecond);
BENCHMARK(GraphMeshOfAnUnchangedGraph)->Unit(benchmark::kMicrosecond);
BENCHMARK(GraphShadedSurfaceFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
