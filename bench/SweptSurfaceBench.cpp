// Swept surfaces: rebuilding a surface of rotation of a 100-sample profile (a polygon of 99 vertices,
// closed) in 60 steps about an axis, as every drag step of its parent does.
// Run: build/release/bench/nelvora_bench --benchmark_filter=Swept
#include "BenchGlCanvas.h"
#include "document/DocumentContainer.h"
#include "figures/PointKind.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void SweptRebuildRotation(benchmark::State& state) {
    DocumentContainer& doc = Doc();
    doc.Reset();
    std::vector<std::shared_ptr<Position>> vertices{nullptr};
    for (int i = 0; i < 99; ++i) {
        const std::string id = DocumentContainer::FormatID("PT", i + 1);
        const double a = i * 2 * M_PI / 99;
        doc.gPoints.Add(id, float(3 + std::cos(a)), 0, float(std::sin(a)), PointKind::Free, "", "", 0, id);
        vertices.push_back(Position::FigurePoint(id));
    }
    doc.gRegions.Add("RG0100", 0, 0.3f, 99, vertices, "RG0100");
    doc.gPoints.Add("PT0101", 0, 0, 0, PointKind::Free, "", "", 0, "PT0101");
    doc.gPoints.Add("PT0102", 0, 0, 1, PointKind::Free, "", "", 0, "PT0102");
    doc.gLines.Add("LN0103", 1, 1, 2, 0, Position::FigurePoint("PT0101"), Position::FigurePoint("PT0102"), 0, "", "",
                   "LN0103");
    auto s = doc.gRotationSurfaces.Add("SR0104", "Untitled", "LN0103", "RG0100", "2*pi", 30, 60, 5, 255, 0, 3, 3, 3, "SR0104");
    for (auto _ : state) benchmark::DoNotOptimize(s->GetPoints());
    state.SetLabel("100 x 61 vertices (aim 1 ms)");
    BenchGlCanvas::ReportLoad(state);
    doc.Reset();
}

}  // namespace

BENCHMARK(SweptRebuildRotation)->Unit(benchmark::kMillisecond);
