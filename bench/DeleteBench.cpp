// Delete of one point in a document of a free point A with n dependants (half middle points between
// A and free points B, half segments from A to them): each Delete takes one B with its middle point
// and segment, trims A's link records and records its undo step.
// Run a Release build: build/release/bench/nelvora_bench --benchmark_filter=Delete
#include "DependantsDocument.h"
#include "document/DerivationOrder.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "window/DeleteCommands.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kDeletes = 50;

void BM_DeletePoint(benchmark::State& state) {
    DependantsDocument::Make(static_cast<int>(state.range(0)));
    DerivationOrder::OfDocument().RederiveAll(false);
    DocumentIO::ResetUndo();
    int next = 2;  // the Bs are PT0002, PT0005, …
    for (auto _ : state) {
        state.PauseTiming();
        const auto p = Doc().gPoints.Item(DocumentContainer::FormatID("PT", next));
        Doc().gSelPoints.Add(p->ID, p->x, p->y, p->z, p->ptype, "", "", 0, p->ID);
        next += 3;
        state.ResumeTiming();
        EditCommands::Delete();
    }
}

}  // namespace

BENCHMARK(BM_DeletePoint)->Arg(10'000)->Unit(benchmark::kMillisecond)->Iterations(kDeletes);
