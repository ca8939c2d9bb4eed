// An undo push in a document whose one circle, with n points lying on it, a translation moves: the
// push collects the animation's points again, each with what the circle records of it. Pushes at
// 500 and at n points alternate in one run; beside their times stands the ratio of the two (a
// collection linear in the points gives about n / 500, one that scans the circle per point its square).
// Run a Release build: build/release/bench/nelvora_bench --benchmark_filter=LyingPointsPush
#include "DependantsDocument.h"
#include "MachineLoad.h"
#include "animation/CPlayer.h"
#include "document/DerivationOrder.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "figures/CLinkObj.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"
#include "scene/SceneView.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kFewLyingPoints = 500;
constexpr int kPushesPerRound = 5;
constexpr int kPushRoundPairs = 3;

// The circle about A (0, 0) through B (3, 0) with n points lying on it, moved by (3, 2) over a
// player's 40 steps, as opening it leaves it: every object derived, the undo history started.
void BuildCircleDocument(int n) {
    DocumentContainer& d = Doc();
    d.Reset();
    d.sceneView->NewDocument2D();
    const std::string a = d.TakeNextID("PT"), b = d.TakeNextID("PT");
    d.gPoints.Add(a, 0, 0, 0, PointKind::Free, "", "", 0, a)->SetDrawMode(DrawMode::Own);
    d.gPoints.Add(b, 3, 0, 0, PointKind::Free, "", "", 0, b)->SetDrawMode(DrawMode::Own);
    const std::string c = d.TakeNextID("CR");
    auto circle = d.gCircles.Add(c, false, 2, 1, 0, 1, Position::FigurePoint(b), Position::FigurePoint(a), nullptr, 0, c);
    circle->SetDrawMode(DrawMode::Own);
    for (const auto& [id, pos] : {std::pair{b, int16_t(1)}, std::pair{a, int16_t(2)}}) {
        auto link = std::make_shared<CLinkObj>();
        link->ID = c;
        link->GEType = 3;
        link->Pos = pos;
        link->CType = 1;
        d.gPoints.Item(id)->AddLinkObj(link);
    }
    for (int i = 0; i < n; ++i) {
        const float angle = 6.2831853f * float(i) / float(n);
        const std::string id = d.TakeNextID("PT");
        auto p = d.gPoints.Add(id, 3 * std::cos(angle), 3 * std::sin(angle), 0, PointKind::OnObject, "", "", 0, id);
        p->AddParent(c);
        p->SetDrawMode(DrawMode::Own);
        circle->AddStruP(std::make_shared<Position>(*p), angle);
    }
    DependantsDocument::AddTranslationPlayer(c, PlayerStatus::Stopped, static_cast<int32_t>(RunMode::Normal));
    DerivationOrder::OfDocument().RederiveAll(false);
    DocumentIO::ResetUndo();
    DocumentIO::PushUndo();
}

// Appends the times in milliseconds of kPushesPerRound pushes, nothing changed between them, at n points.
void PushRoundOf(int n, std::vector<double>& ms) {
    BuildCircleDocument(n);
    for (int k = 0; k < kPushesPerRound; ++k) {
        const auto start = std::chrono::steady_clock::now();
        DocumentIO::PushUndo();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
}

double MedianMs(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// Rounds at 500 points and at n alternate, so that a change of the machine's load reaches both.
void BM_LyingPointsPush(benchmark::State& state) {
    const int n = int(state.range(0));
    std::vector<double> small, large;
    for (auto _ : state) {
        for (int round = 0; round < kPushRoundPairs; ++round) {
            PushRoundOf(kFewLyingPoints, small);
            PushRoundOf(n, large);
        }
        state.SetIterationTime(MedianMs(large) / 1000);
    }
    state.counters["median_ms"] = MedianMs(large);
    state.counters["median_at_500_ms"] = MedianMs(small);
    state.counters["ratio"] = MedianMs(large) / MedianMs(small);
    state.SetLabel(std::to_string(n) + " points on the circle, " + MachineLoad());
}

}  // namespace

BENCHMARK(BM_LyingPointsPush)->Arg(5'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
