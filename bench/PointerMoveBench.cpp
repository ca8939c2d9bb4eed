// A pointer move over the canvas through the canvas input and the real tools, as the main window
// routes it, in a real GL context (Mesa's software renderer under Xvfb): the depth under the cursor
// read from the framebuffer, and for every redraw the move asks for a frame (the scene brought up
// to date and shown, as the canvas's paint does). The document: n objects, a free point A at the
// origin with middle points and segments to free points about it. Two moves with the button up:
// between two places on empty canvas (nothing changes on screen), and between empty canvas and A
// (the hover look changes at each move). Beside each: the frames drawn per move ("frames"), the
// depth reads' share ("depth_ms"), the renderer's floor and the machine's load.
// Run with a display: xvfb-run -a build/release/bench/nelvora_bench --benchmark_filter=PointerMove
#include "BenchGlCanvas.h"
#include "DependantsDocument.h"
#include "document/DocumentContainer.h"
#include "document/ToolMode.h"
#include "scene/SceneDisplay.h"
#include "tools/CanvasTools.h"
#include "window/CanvasInput.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>

namespace {

class NoTextPrompt : public TextPrompt {
public:
    bool Show(TextDialog&) override { return false; }
};

struct MovePlace {
    float x, y;
};

// Near the top left corner, far from the objects about the origin.
constexpr MovePlace kEmpty{12, 14}, kEmptyToo{30, 20};

// Where the last frame showed a scene point, in logical canvas pixels (y down).
MovePlace PlaceOf(double x, double y) {
    double wx = 0, wy = 0;
    Doc().canvas.Project(x, y, 0, wx, wy);
    return {float(wx), float(BenchGlCanvas::kHeight - wy)};
}

// Moves the pointer back and forth between empty canvas and another place (A or empty canvas), the
// first move untimed.
void RunMoves(benchmark::State& state, bool toA) {
    BenchGlCanvas* canvas = BenchGlCanvas::For(state);
    if (!canvas) return;
    const int objects = int(state.range(0));
    DependantsDocument::Make((objects - 1) / 3 * 2);
    Doc().gCommandType = ToolMode::Selection;
    long frames = 0;
    double depthMs = 0;
    NoTextPrompt prompt;
    CanvasTools tools(prompt);
    CanvasInput input(tools);
    input.SetDepthReader([&depthMs](int32_t column, int32_t row) {
        const auto start = std::chrono::steady_clock::now();
        float depth = 1;
        glReadPixels(column, row, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        depthMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        return depth;
    });
    input.SetRedraw([&] {
        canvas->display.DrawScene();
        canvas->display.Display();
        glFinish();
        ++frames;
    });
    canvas->display.RebuildScene();
    canvas->display.Display();
    glFinish();
    const MovePlace from = kEmpty, to = toA ? PlaceOf(0, 0) : kEmptyToo;
    input.Move(0, from.x, from.y);
    frames = 0;
    depthMs = 0;
    long moves = 0;
    for (auto _ : state) {
        const MovePlace at = moves++ % 2 == 0 ? to : from;
        input.Move(0, at.x, at.y);
    }
    state.counters["frames"] = moves > 0 ? double(frames) / double(moves) : 0;
    state.counters["depth_ms"] = moves > 0 ? depthMs / double(moves) : 0;
    state.SetLabel(std::to_string(Doc().gPoints.count() + Doc().gLines.count()) + " objects");
    canvas->ReportFloor(state);
}

void PointerMoveOverEmptyCanvas(benchmark::State& state) { RunMoves(state, false); }

void PointerMoveChangingHover(benchmark::State& state) { RunMoves(state, true); }

}  // namespace

BENCHMARK(PointerMoveOverEmptyCanvas)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PointerMoveChangingHover)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
