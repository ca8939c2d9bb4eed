// Speed of the document queries on a document of 10,000 points and 10,000 lines: looking an object
// up by its ID (through the keyed index, and by a pass where no index can serve), the drawing walk
// over the whole scene without GL, and selecting and deleting everything.
#include "document/DocumentContainer.h"
#include "document/DocumentDrawing.h"
#include "document/DocumentLookup.h"
#include "document/SelectAll.h"
#include "document/SelectionDeletion.h"
#include "document/ToolMode.h"
#include "figures/PointKind.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kObjectsOfEachKind = 10'000;  // of each kind

// Points PT0001.. and lines after them, each line on two points of its own. Without keys the
// collections can only be searched by a pass.
std::vector<std::string> BuildPointsAndLines(bool keyed, int count = kObjectsOfEachKind) {
    DocumentContainer& d = Doc();
    d.Reset();
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) {
        ids.push_back(d.TakeNextID("PT"));
        d.gPoints.Add(ids.back(), float(i), 0, 0, PointKind::Free, "", "", 0, keyed ? ids.back() : "");
    }
    for (int i = 0; i < count; ++i) {
        ids.push_back(d.TakeNextID("LN"));
        d.gLines.Add(ids.back(), 1, 2, 1, 0, std::make_shared<Position>(), std::make_shared<Position>(), 0, "", "",
                     keyed ? ids.back() : "");
    }
    return ids;
}

// IDs spread over the whole document, in an order that defeats caching of the last answer.
std::vector<std::string> Probes(const std::vector<std::string>& ids) {
    std::vector<std::string> probes;
    for (size_t i = 0; i < ids.size(); i += 97) probes.push_back(ids[(i * 7919) % ids.size()]);
    return probes;
}

void LookUp(benchmark::State& state, bool keyed) {
    const auto probes = Probes(BuildPointsAndLines(keyed));
    size_t next = 0;
    int32_t index = 0, subIndex = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DocumentQueries::FindID(probes[next], index, subIndex));
        next = next + 1 == probes.size() ? 0 : next + 1;
    }
    benchmark::DoNotOptimize(index);
}

void BM_FindID(benchmark::State& state) { LookUp(state, true); }
void BM_FindIDByPass(benchmark::State& state) { LookUp(state, false); }

// An ID no object carries: every collection and every player is asked.
void BM_FindIDMissing(benchmark::State& state) {
    BuildPointsAndLines(true);
    int32_t index = 0, subIndex = 0;
    const std::string missing = "PT99999";
    for (auto _ : state) benchmark::DoNotOptimize(DocumentQueries::FindID(missing, index, subIndex));
}

// The walk DrawAll makes, with a visitor that only counts.
void BM_DrawAllWalk(benchmark::State& state) {
    BuildPointsAndLines(true);
    Doc().gCommandType = ToolMode::Point;
    Doc().view.gSnap = true;
    int64_t visited = 0;
    int64_t modes = 0;
    for (auto _ : state) {
        DocumentQueries::WalkScene([&](const auto& element) {
            modes += element.DrawMode;
            ++visited;
        });
        benchmark::DoNotOptimize(modes);
    }
    state.counters["objects/walk"] = static_cast<double>(visited) / static_cast<double>(state.iterations());
}

// Select All followed by Delete: every object copied into the selection, then removed by ID; the
// argument is the number of points and of lines.
void BM_SelectAllAndDelete(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        BuildPointsAndLines(true, static_cast<int>(state.range(0)));
        state.ResumeTiming();
        DocumentQueries::SelectAllOfType(DocumentQueries::kSelectEverything);
        DocumentQueries::DeleteSelected();
    }
}

}  // namespace

BENCHMARK(BM_FindID);
BENCHMARK(BM_FindIDByPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindIDMissing);
BENCHMARK(BM_DrawAllWalk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectAllAndDelete)->Arg(kObjectsOfEachKind)->Unit(benchmark::kMillisecond);
