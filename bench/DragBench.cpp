// One drag step of the selection tool: the mouse move (gathering, moving, re-deriving what depends
// on the moved point), then the scene list rebuilt and one frame shown, in a real GL context (Mesa's
// software renderer under Xvfb). The document is a free point A with n dependent objects: half of
// them middle points between A and free points, half segments from A to those free points.
// Run with a display: xvfb-run -a build/release/bench/nelvora_bench --benchmark_filter=Drag
#include "BenchGlCanvas.h"
#include "document/DocumentContainer.h"
#include "scene/SceneDisplay.h"
#include "tools/CSelect.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

namespace {

void Link(Position& point, const std::string& lineID, int16_t pos) {
    auto link = std::make_shared<CLinkObj>();
    link->ID = lineID;
    link->GEType = 2;
    link->Pos = pos;
    point.AddLinkObj(link);
}

// The free point A at the origin and n dependent objects built on it.
void MakeDocument(int dependants) {
    DocumentContainer& d = Doc();
    d.Reset();
    d.sceneView.NewDocument2D();
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(-5, 5);
    const std::string a = d.TakeNextID("PT");
    d.gPoints.Add(a, 0, 0, 0, 1, "", "", 0, a)->SetDrawMode(1);
    for (int i = 0; i < dependants / 2; ++i) {
        const std::string b = d.TakeNextID("PT");
        d.gPoints.Add(b, coordinate(random), coordinate(random), 0, 1, "", "", 0, b)->SetDrawMode(1);
        const std::string m = d.TakeNextID("PT");
        auto middle = d.gPoints.Add(m, 0, 0, 0, 9, a, b, 1, m);
        middle->Para1 = 2;
        middle->SetDrawMode(5);
        const std::string l = d.TakeNextID("LN");
        d.gLines.Add(l, 1, 1, 1, 0, Position::FigurePoint(a), Position::FigurePoint(b), 0, "", "", l)->SetDrawMode(1);
        Link(*d.gPoints.Item(a), l, 1);
        Link(*d.gPoints.Item(b), l, 2);
    }
}

struct Cursor {
    Position posP0, posP, far, near;
    explicit Cursor(float x, float y) {
        posP.SetCoordinates(x, y, 0);
        posP0 = posP;
        far.SetCoordinates(x, y, -1000);
        near.SetCoordinates(x, y, 1000);
    }
};

// The press on A; each step moves the cursor on a small circle about it.
template <class AfterMove>
void RunDrag(benchmark::State& state, AfterMove&& afterMove) {
    MakeDocument(int(state.range(0)));
    SelectState select;
    Cursor press(0, 0);
    CSelect(select).LButtonDown(press.posP0, press.posP, 400, 300, press.far, press.near);
    int step = 0;
    for (auto _ : state) {
        const float a = 0.1f * float(step++ % 63);
        Cursor move(std::cos(a), std::sin(a));
        CSelect(select).MouseMove(move.posP0, move.posP, 400, 300, move.far, move.near);
        afterMove();
    }
    state.SetLabel(std::to_string(state.range(0)) + " dependants");
}

void DragStepFrame(benchmark::State& state) {
    BenchGlCanvas* canvas = BenchGlCanvas::For(state);
    if (!canvas) return;
    RunDrag(state, [canvas] {
        canvas->display.DrawScene();
        canvas->display.Display();
        glFinish();
    });
}

void DragStepMoveOnly(benchmark::State& state) {
    RunDrag(state, [] {});
}

// The two parts of the frame apart: the list rebuilt, and a frame shown from it.
void DragStepRebuildOnly(benchmark::State& state) {
    BenchGlCanvas* canvas = BenchGlCanvas::For(state);
    if (!canvas) return;
    MakeDocument(int(state.range(0)));
    canvas->TimeRebuild(state);
}

void DragStepDisplayOnly(benchmark::State& state) {
    BenchGlCanvas* canvas = BenchGlCanvas::For(state);
    if (!canvas) return;
    MakeDocument(int(state.range(0)));
    canvas->TimeDisplay(state);
}

}  // namespace

BENCHMARK(DragStepFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DragStepMoveOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DragStepRebuildOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DragStepDisplayOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
