// Constructions made one command at a time in a large document: a middle point of two selected
// points, with its undo push, costs what the command touches, not what the document holds. Beside
// the time per command at 10,000 points stands its ratio to the time at 1,000 (aim: under 1.5).
// Run a Release build.
#include "MachineLoad.h"
#include "commands/PointConstructions.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/SelectAll.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"
#include "scene/SceneView.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

constexpr int kSmallDocument = 1'000;
constexpr int kCommandsPerRound = 100;

// A 2D document of n free points in a row, its undo history started.
void BuildPoints(int n) {
    DocumentContainer& doc = Doc();
    doc.Reset();
    doc.sceneView->NewDocument2D();
    for (int i = 1; i <= n; ++i) {
        const std::string id = doc.TakeNextID("PT");
        auto point = doc.gPoints.Add(id, 0.37f * float(i), float(i % 97) * 1.3f, 0, PointKind::Free, "", "", 0, id);
        point->PLabel = "P" + std::to_string(i);
        point->SetDrawMode(DrawMode::Own);
    }
    DocumentIO::ResetUndo();
}

// Selects the free points k and k + 1, makes their middle point and selects nothing again; returns
// the seconds the command took.
double MiddlePointOf(int k) {
    DocumentContainer& doc = Doc();
    DocumentQueries::Select(doc.gSelPoints, *doc.gPoints.Item(k));
    DocumentQueries::Select(doc.gSelPoints, *doc.gPoints.Item(k + 1));
    const auto start = std::chrono::steady_clock::now();
    PointConstructions::MiddlePoint();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
    return seconds;
}

// The mean seconds of a round of commands in a document of n free points.
double MeanCommand(int n) {
    BuildPoints(n);
    double total = 0;
    for (int k = 1; k <= kCommandsPerRound; ++k) total += MiddlePointOf(k);
    return total / kCommandsPerRound;
}

void BM_MiddlePointCommand(benchmark::State& state) {
    const double small = MeanCommand(kSmallDocument);
    BuildPoints(int(state.range(0)));
    double total = 0;
    int k = 0;
    for (auto _ : state) {
        const double seconds = MiddlePointOf(++k);
        total += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["ratio_to_1000"] = total / k / small;
    state.SetLabel(std::to_string(state.range(0)) + " points, " + MachineLoad());
}

}  // namespace

BENCHMARK(BM_MiddlePointCommand)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseManualTime()
    ->Iterations(kCommandsPerRound);
