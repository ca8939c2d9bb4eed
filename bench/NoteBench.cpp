// One drag step of a point measured by n notes: the point moves and every note computes its value
// again (distances and angles at the point, and computed notes, each on the note before it). No GL.
// Run: build/release/bench/nelvora_bench --benchmark_filter=Note
#include "annotations/NoteKind.h"
#include "annotations/NoteValues.h"
#include "document/DocumentContainer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>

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

}  // namespace
