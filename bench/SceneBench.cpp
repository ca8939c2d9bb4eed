// The scene with 10,000 points and 10,000 segments in a real GL context (Mesa's software renderer
// under Xvfb): rebuilding it (every object emitted again), and displaying one frame from it, in 2D
// and 3D; each frame beside the renderer's floor for the same arrays.
// Run with a display: xvfb-run -a build/release/bench/nelvora_bench --benchmark_filter=Scene
#include "BenchGlCanvas.h"
#include "document/DocumentContainer.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"
#include "scene/SceneDisplay.h"
#include "scene/SceneView.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

namespace {

constexpr int kFigures = 10000;

// A hidden point 0.3 right of and above the point, as the end of a short segment.
std::string ShortReach(const std::string& from) {
    const auto start = Doc().gPoints.Item(from);
    const std::string id = Doc().TakeNextID("PT");
    Doc().gPoints.Add(id, start->x + 0.3f, start->y + 0.3f, start->z, PointKind::Free, "", "", 0, id)->Hide = true;
    return id;
}

// How far segments reach: between random points across the canvas, or each to a point close by
// (as in a drawing of many small figures).
enum Reach { kAcross = 0, kShort = 1 };

// A document of the dimension with points spread over the visible part of the axes and segments
// between them, axes and grid shown.
void MakeFiguresDocument(int32_t dimType, Reach reach = kAcross) {
    Doc().Reset();
    Doc().view.gDimType = dimType;
    Doc().view.gShowAxis = true;
    Doc().view.gShowGrid = true;
    if (dimType == 3)
        Doc().sceneView->NewDocument3D();
    else
        Doc().sceneView->NewDocument2D();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-5, 5);
    std::vector<std::string> ids;
    ids.reserve(kFigures);
    for (int i = 0; i < kFigures; ++i) {
        const std::string id = Doc().TakeNextID("PT");
        const float z = dimType == 3 ? coordinate(random) : 0;
        const float x = coordinate(random), y = coordinate(random);
        Doc().gPoints.Add(id, x, y, z, PointKind::Free, "", "", 0, id)->SetDrawMode(DrawMode::Own);
        ids.push_back(id);
    }
    for (int i = 0; i < kFigures; ++i) {
        const std::string id = Doc().TakeNextID("LN");
        const auto& a = ids[size_t(i)];
        const auto& b = reach == kShort ? ShortReach(a) : ids[size_t((i * 7919 + 1) % kFigures)];
        Doc().gLines.Add(id, 1, 1, 1, 0, Position::FigurePoint(a), Position::FigurePoint(b), 0, "", "", id)
            ->SetDrawMode(DrawMode::Own);
    }
}

void RebuildSceneList(benchmark::State& state) {
    BenchGlCanvas* canvas = BenchGlCanvas::For(state);
    if (!canvas) return;
    MakeFiguresDocument(int32_t(state.range(0)));
    canvas->TimeRebuild(state);
    state.SetLabel(state.range(0) == 1 ? "2D" : "3D (aim 100 ms)");
}

void DisplayFrame(benchmark::State& state) {
    BenchGlCanvas* canvas = BenchGlCanvas::For(state);
    if (!canvas) return;
    MakeFiguresDocument(int32_t(state.range(0)), Reach(state.range(1)));
    canvas->TimeDisplay(state);
    const std::string segments = state.range(1) == kShort ? ", short segments" : ", segments across the canvas";
    state.SetLabel((state.range(0) == 1 ? "2D" : "3D") + segments + (state.range(0) == 1 ? " (aim 16 ms or 1.3 x floor)" : " (aim 100 ms)"));
}

}  // namespace

BENCHMARK(RebuildSceneList)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DisplayFrame)
    ->Args({1, kAcross})
    ->Args({1, kShort})
    ->Args({3, kAcross})
    ->Args({3, kShort})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
