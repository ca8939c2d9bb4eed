// One tick of an animation player: the step (a translation of the point A with n dependent objects
// built on it: half middle points, half segments), the constructions re-derived, a function curve and
// a 30 x 30 surface sampled again, then the scene brought up to date and one frame shown in a real
// GL context (Mesa's software renderer under Xvfb). Beside the tick: the step alone ("step_ms"), the
// renderer's floor ("floor_ms") and the machine's load. Aim: under 16 ms with 1,000 dependants.
// Run with a display: xvfb-run -a build/release/bench/nelvora_bench --benchmark_filter=AnimationTick
#include "BenchGlCanvas.h"
#include "DependantsDocument.h"
#include "animation/CPlayer.h"
#include "document/DocumentContainer.h"
#include "graphs/CSurface.h"
#include "scene/SceneDisplay.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

// The free point A at the origin with n dependants, a curve, a surface, and a player of 40 steps back
// and forth translating A by (3, 2).
std::shared_ptr<CPlayer> MakePlayerDocument(int dependants) {
    DocumentContainer& d = Doc();
    const std::string a = DependantsDocument::Make(dependants);
    DependantsDocument::AddSineCurve();
    const std::string sf = d.TakeNextID("SF");
    CSurface s = CSurface::Init({sf, "", 2, 3, "x", "y", "sin(x)*cos(y)", 30, 30, "-3", "3", "-3", "3", 5, 0xFF0000,
                                 0x00FF00, 1, 3, 3});
    s.FunForm = 2;
    s.DrawMode = 1;
    d.gSurfaces.Add(s, sf)->GetPoints();

    return DependantsDocument::AddTranslationPlayer(a, PlayerStatus::Playing,
                                                    static_cast<int32_t>(RunMode::ReverseRepeat));
}

void AnimationTickFrame(benchmark::State& state) {
    BenchGlCanvas* canvas = BenchGlCanvas::For(state);
    if (!canvas) return;
    const auto player = MakePlayerDocument(int(state.range(0)));
    canvas->display.RebuildScene();
    int ticks = 0;
    double stepping = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        player->Step1();
        stepping += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        canvas->display.DrawScene();
        canvas->display.Display();
        glFinish();
        ++ticks;
    }
    state.counters["step_ms"] = ticks > 0 ? stepping / ticks : 0;
    state.SetLabel(std::to_string(state.range(0)) + " dependants, a curve, a 30 x 30 surface (aim 16 ms)");
    canvas->ReportFloor(state);
}

}  // namespace

BENCHMARK(AnimationTickFrame)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
