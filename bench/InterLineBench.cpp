// Rebuilding the intersecting line of two crossing 30 x 30 function surfaces (1,800 triangles each):
// through the grid of the broad phase, and through the loop over all 3,240,000 pairs it replaces.
// Run: build/release/bench/nelvora_bench --benchmark_filter=InterLine
#include "BenchGlCanvas.h"
#include "derived/CIntersectionLine.h"
#include "derived/TrianglePairs.h"
#include "document/DocumentContainer.h"
#include "graphs/CSurface.h"
#include "kernel/RegionRegionIntersection.h"

#include <benchmark/benchmark.h>

namespace {

// Stores the surface before computing it: GetPoints runs on the object that Add hands back, not on
// the local s.
void AddSurface(const char* id, const char* z) {
    CSurface s = CSurface::Init({id, "", 2, 3, "x", "y", z, 30, 30, "-3", "3", "-3", "3"});
    s.FunForm = 2;
    Doc().gSurfaces.Add(s, id)->GetPoints();
}

void CrossingSurfaces() {
    Doc().Reset();
    AddSurface("SF0001", "sin(x)*cos(y)");
    AddSurface("SF0002", "x/3-y/4");
    // The two ids above are written out by hand instead of being taken from TakeNextID, so the
    // number counter is set to match them.
    Doc().gIDNum = 2;
}

void InterLineRebuild(benchmark::State& state) {
    CrossingSurfaces();
    auto line = Doc().gIntersectionLines.Add("IL0003", 0xFF0000, "SF0001", "SF0002", "IL0003");
    // The line is added once, outside the loop, and each pass rebuilds the same object; the count
    // in the label is that of the last rebuild.
    for (auto _ : state) line->InitLines();
    state.SetLabel(std::to_string(line->LineNum()) + " segments (aim 20 ms)");
    BenchGlCanvas::ReportLoad(state);
}

void InterLineAllPairs(benchmark::State& state) {
    CrossingSurfaces();
    size_t segments = 0;
    for (auto _ : state) {
        // Collected inside the timed loop, so gathering the triangles counts towards the time as
        // well as testing the pairs.
        const auto first = CIntersectionLine::TrianglesOf("SF0001"), second = CIntersectionLine::TrianglesOf("SF0002");
        // Cleared on each pass, so the label gives the segments of one pass and not the sum over
        // three.
        segments = 0;
        TrianglePairs::AllPairs(first, second, [&](const CRegion& a, const CRegion& b) {
            std::shared_ptr<Position> begin, end;
            segments += Geometry::RegionRegionInter(a.Vertices(), b.Vertices(), begin, end);
        });
    }
    state.SetLabel(std::to_string(segments) + " segments, every pair");
    BenchGlCanvas::ReportLoad(state);
}

}  // namespace

BENCHMARK(InterLineRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(InterLineAllPairs)->Unit(benchmark::kMillisecond)->Iterations(3);
