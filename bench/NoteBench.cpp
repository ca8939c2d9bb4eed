// One drag step of a point measured by n notes: the point moves and every note computes its value
// again (distances and angles at the point, and computed notes, each on the note before it), alone and
// through the dependency order. No GL.
// Run: build/release/bench/nelvora_bench --benchmark_filter=Note
#include "annotations/NoteKind.h"
#include "annotations/NoteValues.h"
#include "document/DerivationOrder.h"
#include "document/DocumentContainer.h"
#include "tools/ObjectPlacing.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

void MakeNotesDocument(int notes) {
    DocumentContainer& d = Doc();
    d.Reset();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-5, 5);
    const std::string a = d.TakeNextID("PT");
    d.gPoints.Add(a, 0, 0, 0, 1, "", "", 0, a)->PLabel = "A";
    std::string previousName;
    for (int i = 0; i < notes; ++i) {
        const std::string id = d.TakeNextID("NT");
        const std::string name = "VAR" + std::to_string(i + 1);
        if (i % 3 == 2) {
            d.gNotes.Add(id, 5, 90, 2, name, kComputedNote, previousName + " * 2 + 1", "", "chained", id);
        } else {
            const std::string b = d.TakeNextID("PT"), c = d.TakeNextID("PT");
            d.gPoints.Add(b, coordinate(random), coordinate(random), 0, 1, "", "", 0, b)->PLabel = "B";
            d.gPoints.Add(c, coordinate(random), coordinate(random), 0, 1, "", "", 0, c)->PLabel = "C";
            if (i % 3 == 0)
                d.gNotes.Add(id, 5, 90, 2, name, kDistanceNote, a, b, "", id);
            else
                d.gNotes.Add(id, 5, 90, 2, name, kAngleNote, b, a, c, id);
        }
        previousName = name;
    }
    NoteValues::UpdateAll();
}

void BM_NoteDragStep(benchmark::State& state) {
    MakeNotesDocument(int(state.range(0)));
    const auto a = Doc().gPoints.Item(1);
    int step = 0;
    for (auto _ : state) {
        const float angle = 0.1f * float(step++ % 63);
        a->SetCoordinates(std::cos(angle), std::sin(angle), 0);
        NoteValues::UpdateAll();
    }
    benchmark::DoNotOptimize(Doc().gNotes.Item(Doc().gNotes.count())->Value);
}
BENCHMARK(BM_NoteDragStep)->Arg(500)->Unit(benchmark::kMillisecond);

void SkipNote(void*, const RederiveRun&) {}

// The drag step as the window takes it: the point moved, what is built on it re-derived (the notes
// on it computed where the order places them), then the redraw's pass over the notes. The second
// argument 0 leaves the notes' step in the order empty, as before notes were computed there, so that
// one run gives the ratio of the two.
void BM_NoteDragStepThroughOrder(benchmark::State& state) {
    MakeNotesDocument(int(state.range(0)));
    const bool placed = state.range(1) != 0;
    if (!placed) DerivationOrder::Register(OrderedKind::Note, &SkipNote);
    const auto a = Doc().gPoints.Item(1);
    const std::vector<const void*> moved{a.get()};
    int step = 0;
    for (auto _ : state) {
        const float angle = 0.1f * float(step++ % 63);
        a->SetCoordinates(std::cos(angle), std::sin(angle), 0);
        DerivationOrder::OfDocument().Rederive(moved, false);
        NoteValues::UpdateAll();
    }
    ObjectPlacing::Register();
    benchmark::DoNotOptimize(Doc().gNotes.Item(Doc().gNotes.count())->Value);
    state.SetLabel(placed ? "notes placed by the order" : "notes' step empty (as before)");
}
BENCHMARK(BM_NoteDragStepThroughOrder)
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({500, 0})
    ->Args({500, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
