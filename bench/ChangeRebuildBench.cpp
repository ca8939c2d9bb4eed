// The re-derivation of every object (as after a reading or an undo), on the drag benchmark's
// document (a free point A with n dependants), beside the drag's own move of A, which re-derives only
// what is built on A ("drag_move_ms").
// Run: build/release/bench/nelvora_bench --benchmark_filter=ChangeRebuild
#include "DependantsDocument.h"
#include "DragCursor.h"
#include "tools/CSelect.h"
#include "document/DerivationOrder.h"
#include "document/DocumentContainer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

constexpr int kDragMoves = 20;

double DragMoveMilliseconds() {
    SelectState select;
    DragCursor press(0, 0);
    CSelect(select).LButtonDown(press.posP0, press.posP, 400, 300, press.far, press.near);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kDragMoves; ++i) {
        DragCursor move(0.01f * float(i + 1), 0);
        CSelect(select).MouseMove(move.posP0, move.posP, 400, 300, move.far, move.near);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kDragMoves;
}

void ChangeRebuildWhole(benchmark::State& state) {
    DependantsDocument::Make(int(state.range(0)));
    const double dragMove = DragMoveMilliseconds();
    for (auto _ : state) DerivationOrder::OfDocument().RederiveAll(false);
    state.counters["drag_move_ms"] = dragMove;
    state.SetLabel(std::to_string(state.range(0)) + " dependants");
}

}  // namespace

BENCHMARK(ChangeRebuildWhole)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
