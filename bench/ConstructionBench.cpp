// Constructions made one command at a time in a large document: a middle point of two selected
// points, with its undo push, costs what the command touches, not what the document holds. Each
// command is timed alone, every one counted, so that the few slow ones show in the mean beside the
// median; beside both stands their ratio to the same commands in a document of 1,000 points
// (aim: under 1.5), measured in the same run.
// Run a Release build.
#include "MachineLoad.h"
#include "commands/PointConstructions.h"
#include "document/DerivationOrder.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/SelectAll.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"
#include "scene/SceneView.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr int kSmallDocument = 1'000;
constexpr int kCommands = 1'000;
constexpr int kRoundPairs = 3;

// A 2D document of n free points in a row, as opening it leaves it: its order made, every object
// derived, its undo history started.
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
    DerivationOrder::OfDocument().RederiveAll(false);
    DocumentIO::ResetUndo();
}

// Selects the points at positions a and b, runs the command and lets the two go again (as Select
// Nothing does, without its pass over every object); returns the milliseconds the command took.
template <class Command>
double TimedCommand(long a, long b, Command command) {
    DocumentContainer& doc = Doc();
    DocumentQueries::Select(doc.gSelPoints, *doc.gPoints.Item(a));
    DocumentQueries::Select(doc.gSelPoints, *doc.gPoints.Item(b));
    const auto start = std::chrono::steady_clock::now();
    command();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    doc.gSelPoints.Clear();
    return ms;
}

// The middle point of the free points k and k + 1 of a document of n points.
double MiddlePointOf(int n, int k) {
    const long a = 1 + k % (n - 1);
    return TimedCommand(a, a + 1, PointConstructions::MiddlePoint);
}

// The middle point of the newest point and the free point k: a chain, each built on the last.
double ChainLinkOf(int n, int k) {
    return TimedCommand(Doc().gPoints.count(), 1 + k % n, PointConstructions::MiddlePoint);
}

struct Times {
    double median = 0, mean = 0, max = 0;
};

Times Summary(std::vector<double> ms) {
    Times times;
    times.mean = std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size());
    std::sort(ms.begin(), ms.end());
    times.median = ms[ms.size() / 2];
    times.max = ms.back();
    return times;
}

// Appends the times of kCommands commands in a document of n points, every one of them.
void RoundOf(int n, double (*command)(int, int), std::vector<double>& ms) {
    BuildPoints(n);
    for (int k = 0; k < kCommands; ++k) ms.push_back(command(n, k));
}

// Rounds at 1,000 points and at n alternate, so that a change of the machine's load reaches both;
// a first pair of rounds, not counted, brings the process's memory up to the rounds'. glibc would
// give the top of the heap back after each large document and move its mmap bound: the commands of
// the large rounds then fault on fresh pages while those of the small rounds reuse the memory the
// large ones freed (a first round in a new process faults alike at either size), so the process
// keeps what it frees for the rounds.
void RunCommands(benchmark::State& state, double (*command)(int, int)) {
    constexpr int kKeptMemory = 256 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeptMemory);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    const int n = int(state.range(0));
    std::vector<double> warmUp, small, large;
    for (auto _ : state) {
        RoundOf(kSmallDocument, command, warmUp);
        RoundOf(n, command, warmUp);
        for (int round = 0; round < kRoundPairs; ++round) {
            RoundOf(kSmallDocument, command, small);
            RoundOf(n, command, large);
        }
        state.SetIterationTime(Summary(large).mean / 1000);
    }
    // glibc's starting bounds again for the benchmarks after (without its later moving of them).
    mallopt(M_TRIM_THRESHOLD, 128 << 10);
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    malloc_trim(0);
    const Times atSmall = Summary(small), atLarge = Summary(large);
    state.counters["median_ms"] = atLarge.median;
    state.counters["mean_ms"] = atLarge.mean;
    state.counters["max_ms"] = atLarge.max;
    state.counters["median_at_1000_ms"] = atSmall.median;
    state.counters["mean_at_1000_ms"] = atSmall.mean;
    state.counters["max_at_1000_ms"] = atSmall.max;
    state.counters["median_ratio"] = atLarge.median / atSmall.median;
    state.counters["mean_ratio"] = atLarge.mean / atSmall.mean;
    state.SetLabel(std::to_string(n) + " points, " + MachineLoad());
}

void BM_MiddlePointCommand(benchmark::State& state) { RunCommands(state, MiddlePointOf); }
void BM_ChainCommand(benchmark::State& state) { RunCommands(state, ChainLinkOf); }

}  // namespace

BENCHMARK(BM_MiddlePointCommand)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_ChainCommand)->Arg(50'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
