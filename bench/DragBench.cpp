// One drag step of the selection tool: the mouse move (gathering, moving, re-deriving what depends
// on the moved point), then the scene brought up to date and one frame shown, in a real GL context
// (Mesa's software renderer under Xvfb). Beside the step: the move alone ("move_ms"), the renderer's
// floor for the scene ("floor_ms") and the machine's load. The document is a free point A with n dependent objects: half of
// them middle points between A and free points, half segments from A to those free points.
// Run with a display: xvfb-run -a build/release/bench/nelvora_bench --benchmark_filter=Drag
#include "BenchGlCanvas.h"
#include "DependantsDocument.h"
#include "DragCursor.h"
#include "figures/Position.h"
#include "scene/SceneDisplay.h"
#include "tools/CSelect.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

namespace {

// The press on A; each step moves the cursor on a small circle about it.
template <class AfterMove>
void RunDrag(benchmark::State& state, AfterMove&& afterMove) {
    DependantsDocument::Make(int(state.range(0)));
    SelectState select;
    DragCursor press(0, 0);
    CSelect(select).LButtonDown(press.posP0, press.posP, 400, 300, press.far, press.near);
    int step = 0;
    double moving = 0;
    for (auto _ : state) {
        const float a = 0.1f * float(step++ % 63);
        DragCursor move(std::cos(a), std::sin(a));
        const auto start = std::chrono::steady_clock::now();
        CSelect(select).MouseMove(move.posP0, move.posP, 400, 300, move.far, move.near);
        moving += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        afterMove();
    }
    state.counters["move_ms"] = step > 0 ? moving / step : 0;
    state.SetLabel(std::to_string(state.range(0)) + " dependants");
}

void DragStepFrame(benchmark::State& state) {
    BenchGlCanvas* canvas = BenchGlCanvas::For(state);
    if (!canvas) return;
    canvas->display.RebuildScene();
    RunDrag(state, [canvas] {
        canvas->display.DrawScene();
        canvas->display.Display();
        glFinish();
    });
    canvas->ReportFloor(state);
}

void DragStepMoveOnly(benchmark::State& state) {
    RunDrag(state, [] {});
}

// The two parts of the frame apart: the scene rebuilt, and a frame shown from it.
void DragStepRebuildOnly(benchmark::State& state) {
    BenchGlCanvas* canvas = BenchGlCanvas::For(state);
    if (!canvas) return;
    DependantsDocument::Make(int(state.range(0)));
    canvas->TimeRebuild(state);
}

void DragStepDisplayOnly(benchmark::State& state) {
    BenchGlCanvas* canvas = BenchGlCanvas::For(state);
    if (!canvas) return;
    DependantsDocument::Make(int(state.range(0)));
    canvas->TimeDisplay(state);
}

}  // namespace

BENCHMARK(DragStepFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DragStepMoveOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DragStepRebuildOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DragStepDisplayOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
