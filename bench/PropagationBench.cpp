// Propagation of one drag step: a point with n segments built on it (the counter gives the time per
// figure, flat when the cost grows linearly), and the root of a chain of n segments each built on a
// point lying on the one before (propagation goes one level deep, so its time does not grow with n).
#include "DependantsDocument.h"
#include "document/DocumentContainer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::string IdOf(const char* tag, int serial) { return DocumentContainer::FormatID(tag, serial); }

std::shared_ptr<CLine> Segment(int serial, const std::shared_ptr<Position>& a, const std::shared_ptr<Position>& b) {
    const std::string id = IdOf("LN", serial);
    auto line = Doc().gLines.Add(id, 1, 2, 1, 0, Position::FigurePoint(a->ID), Position::FigurePoint(b->ID), 0, "",
                                 "", id);
    DependantsDocument::LinkToLine(*a, id, 1);
    DependantsDocument::LinkToLine(*b, id, 2);
    return line;
}

std::shared_ptr<Position> NewPoint(int serial, float x, int32_t kind) {
    const std::string id = IdOf("PT", serial);
    return Doc().gPoints.Add(id, x, 0, 0, kind, "", "", 0, id);
}

void Run(benchmark::State& state, const std::shared_ptr<Position>& root, bool perFigure) {
    float d = 0.001f;
    for (auto _ : state) {
        root->x += d;
        root->UpdateLinked(d, 0, 0, 0);
        d = -d;
    }
    if (perFigure)
        state.counters["ns_per_figure"] = benchmark::Counter(
        double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PointWithManyFigures(benchmark::State& state) {
    Doc().Reset();
    const int n = int(state.range(0));
    const auto root = NewPoint(1, 0, 1);
    for (int i = 0; i < n; ++i) Segment(2 * n + i + 2, root, NewPoint(i + 2, float(i), 1));
    Run(state, root, true);
}

// Segment i runs from the point lying on segment i - 1 to a free point, and holds the next lying point.
void BM_ChainOfFigures(benchmark::State& state) {
    Doc().Reset();
    const int n = int(state.range(0));
    auto start = NewPoint(1, 0, 1);
    const auto root = start;
    int serial = 2;
    for (int i = 0; i < n; ++i) {
        const auto end = NewPoint(serial++, float(i + 1), 1);
        const auto line = Segment(serial++, start, end);
        const auto lying = NewPoint(serial++, 0, 7);
        line->AddStruP(Position::FigurePoint(lying->ID), 0.5f);
        start = lying;
    }
    Run(state, root, false);
}

}  // namespace

BENCHMARK(BM_PointWithManyFigures)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChainOfFigures)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
