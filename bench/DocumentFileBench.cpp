// Opening, saving and one undo push of a document of 10,000 labelled points and 10,000 segments
// between them. Aims: open and save together under 100 ms, one push under 10 ms. Run a Release build.
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "document/DocumentWriter.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kPoints = 10'000;

void BuildDocument() {
    DocumentContainer& doc = Doc();
    doc.Reset();
    for (int i = 1; i <= kPoints; ++i) {
        const std::string id = doc.TakeNextID("PT");
        auto point = doc.gPoints.Add(id, 0.37f * float(i), float(i % 97) * 1.3f, 0, 1, "", "", 0, id);
        point->PLabel = "P" + std::to_string(i);
    }
    for (int i = 1; i <= kPoints; ++i) {
        const std::string id = doc.TakeNextID("LN");
        const std::string from = DocumentContainer::FormatID("PT", i);
        const std::string to = DocumentContainer::FormatID("PT", i % kPoints + 1);
        doc.gLines.Add(id, 1, 2, 1, 0, Position::FigurePoint(from), Position::FigurePoint(to), 0, "", "", id);
    }
}

struct SavedDocument {
    SavedDocument() {
        BuildDocument();
        path = dir.filePath("bench.qzl").toStdString();
        DocumentIO::SaveFile(path);
    }
    QTemporaryDir dir;
    std::string path;
};

SavedDocument& Saved() {
    static SavedDocument saved;
    return saved;
}

void BM_OpenFile(benchmark::State& state) {
    const std::string path = Saved().path;
    for (auto _ : state) benchmark::DoNotOptimize(DocumentIO::OpenFile(path));
}

void BM_SaveFile(benchmark::State& state) {
    const std::string path = Saved().path;
    DocumentIO::OpenFile(path);
    for (auto _ : state) benchmark::DoNotOptimize(DocumentIO::SaveFile(path));
}

void BM_OpenAndSave(benchmark::State& state) {
    const std::string path = Saved().path;
    for (auto _ : state) {
        DocumentIO::OpenFile(path);
        benchmark::DoNotOptimize(DocumentIO::SaveFile(path));
    }
}

void BM_UndoPush(benchmark::State& state) {
    DocumentIO::OpenFile(Saved().path);
    for (auto _ : state) DocumentIO::PushUndo();
}

// The writer alone, for comparison with the push.
void BM_GetUndoVar(benchmark::State& state) {
    DocumentIO::OpenFile(Saved().path);
    size_t size = 0;
    for (auto _ : state) {
        std::string text = DocumentIO::GetUndoVar();
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = double(size);
}

BENCHMARK(BM_OpenFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoPush)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_GetUndoVar)->Unit(benchmark::kMillisecond);

}  // namespace
