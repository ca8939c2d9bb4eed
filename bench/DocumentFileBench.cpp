// Opening, saving and undo pushes of documents of labelled points and segments between them (half
// points, half segments, each segment linked to its two points), and pushes in such a document with a
// player and points lying on a function curve. Aims: open and save together of 20,000 objects under
// 100 ms; an undo push after a drag step under 2 ms at 20,000 objects and under 10 ms at 100,000; a
// push with nothing changed costing what the players collect, not what the document holds. Each
// figure carries the machine's load average in its label. Run a Release build.
#include "DependantsDocument.h"
#include "DragCursor.h"
#include "MachineLoad.h"
#include "animation/CPlayer.h"
#include "document/DerivationOrder.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "document/DocumentWriter.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"
#include "graphs/CFunCurve.h"
#include "scene/SceneView.h"
#include "tools/CSelect.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int kDocumentObjects = 20'000;
constexpr int kCurvePoints = 100;

// objects / 2 labelled points and as many segments joining each point to the next, in a ring.
void BuildRingDocument(int objects) {
    DocumentContainer& doc = Doc();
    doc.Reset();
    doc.sceneView->NewDocument2D();
    const int points = objects / 2;
    for (int i = 1; i <= points; ++i) {
        const std::string id = doc.TakeNextID("PT");
        auto point = doc.gPoints.Add(id, 0.37f * float(i), float(i % 97) * 1.3f, 0, PointKind::Free, "", "", 0, id);
        point->PLabel = "P" + std::to_string(i);
        point->SetDrawMode(DrawMode::Own);
    }
    for (int i = 1; i <= points; ++i) {
        const std::string id = doc.TakeNextID("LN");
        const std::string from = DocumentContainer::FormatID("PT", i);
        const std::string to = DocumentContainer::FormatID("PT", i % points + 1);
        doc.gLines.Add(id, 1, 2, 1, 0, Position::FigurePoint(from), Position::FigurePoint(to), 0, "", "", id)
            ->SetDrawMode(DrawMode::Own);
        DependantsDocument::LinkToLine(*doc.gPoints.Item(from), id, 1);
        DependantsDocument::LinkToLine(*doc.gPoints.Item(to), id, 2);
    }
    DocumentIO::ResetUndo();
}

// The ring document with the curve y = sin(x) over [-6, 6], kCurvePoints points lying on it, and a
// stopped player of 40 steps translating the ring's first point, as opening it leaves it.
void BuildRingWithPlayer(int objects) {
    BuildRingDocument(objects);
    DocumentContainer& doc = Doc();
    const auto added = DependantsDocument::AddSineCurve();
    for (int i = 0; i < kCurvePoints; ++i) {
        const float x = -5 + 10 * float(i) / float(kCurvePoints);
        const std::string id = doc.TakeNextID("PT");
        auto point = doc.gPoints.Add(id, x, std::sin(x), 0, PointKind::OnObject, "", "", 0, id);
        point->AddParent(added->ID);
        point->SetDrawMode(DrawMode::Own);
        added->StruP.push_back(point);
    }
    DependantsDocument::AddTranslationPlayer(DocumentContainer::FormatID("PT", 1), PlayerStatus::Stopped,
                                             static_cast<int32_t>(RunMode::Normal));
    DerivationOrder::OfDocument().RederiveAll(false);
    DocumentIO::ResetUndo();
}

// Resident memory of the process in MB.
double ResidentMB() {
    std::ifstream file("/proc/self/statm");
    double size = 0, resident = 0;
    file >> size >> resident;
    return resident * 4096.0 / (1 << 20);
}

struct SavedDocument {
    SavedDocument() {
        BuildRingDocument(kDocumentObjects);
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
    state.SetLabel(MachineLoad());
}

void BM_SaveFile(benchmark::State& state) {
    const std::string path = Saved().path;
    DocumentIO::OpenFile(path);
    for (auto _ : state) benchmark::DoNotOptimize(DocumentIO::SaveFile(path));
    state.SetLabel(MachineLoad());
}

void BM_OpenAndSave(benchmark::State& state) {
    const std::string path = Saved().path;
    for (auto _ : state) {
        DocumentIO::OpenFile(path);
        benchmark::DoNotOptimize(DocumentIO::SaveFile(path));
    }
    state.SetLabel(MachineLoad());
}

// A push with nothing changed since the last one.
void BM_UndoPush(benchmark::State& state) {
    BuildRingDocument(int(state.range(0)));
    DocumentIO::PushUndo();  // the first push records every object built
    for (auto _ : state) DocumentIO::PushUndo();
    state.SetLabel(MachineLoad());
}

// A push with nothing changed since the last one, in the ring document with a player at step 0 and
// points lying on a curve: the player's animation collects its points again.
void BM_UndoPushWithPlayer(benchmark::State& state) {
    BuildRingWithPlayer(int(state.range(0)));
    DocumentIO::PushUndo();
    for (auto _ : state) DocumentIO::PushUndo();
    state.SetLabel(MachineLoad());
}

// The selection tool presses on the first point; each round drags it one step on a small circle
// (untimed) and pushes as the release does (timed). The counter gives the memory the undo stack
// grows by per push.
void BM_UndoPushAfterDrag(benchmark::State& state) {
    BuildRingDocument(int(state.range(0)));
    SelectState select;
    const Position first = *Doc().gPoints.Item(1);
    DragCursor press(first.x, first.y);
    CSelect(select).LButtonDown(press.posP0, press.posP, 400, 300, press.far, press.near);
    if (!select.gMoved) {
        state.SkipWithError("the press grabbed nothing");
        return;
    }
    DocumentIO::PushUndo();
    malloc_trim(0);  // freed memory goes back first, so that what the pushes keep shows
    const double residentBefore = ResidentMB();
    int step = 0;
    for (auto _ : state) {
        const float angle = 0.1f * float(step++ % 63);
        DragCursor move(first.x + 0.5f * std::cos(angle), first.y + 0.5f * std::sin(angle));
        CSelect(select).MouseMove(move.posP0, move.posP, 400, 300, move.far, move.near);
        const auto start = std::chrono::steady_clock::now();
        DocumentIO::PushUndo();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["MB_per_push"] = (ResidentMB() - residentBefore) / double(step);
    state.SetLabel(std::to_string(state.range(0)) + " objects, " + MachineLoad());
}

// The first push after an undo: each round drags the first point one step and pushes, undoes that
// (untimed) and pushes again (timed). The undo read the document anew, so every record is written.
void BM_UndoPushAfterUndo(benchmark::State& state) {
    BuildRingDocument(int(state.range(0)));
    const Position first = *Doc().gPoints.Item(1);
    int step = 0;
    for (auto _ : state) {
        SelectState select;
        DragCursor press(first.x, first.y);
        CSelect(select).LButtonDown(press.posP0, press.posP, 400, 300, press.far, press.near);
        DragCursor move(first.x + 0.01f * float(++step), first.y);
        CSelect(select).MouseMove(move.posP0, move.posP, 400, 300, move.far, move.near);
        DocumentIO::PushUndo();
        DocumentIO::Undo();
        const auto start = std::chrono::steady_clock::now();
        DocumentIO::PushUndo();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetLabel(MachineLoad());
}

// The writer alone, for comparison with the push.
void BM_GetUndoVar(benchmark::State& state) {
    BuildRingDocument(int(state.range(0)));
    size_t size = 0;
    for (auto _ : state) {
        std::string text = DocumentIO::GetUndoVar();
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = double(size);
    state.SetLabel(MachineLoad());
}

BENCHMARK(BM_OpenFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoPush)->Arg(kDocumentObjects)->Unit(benchmark::kMillisecond)->Iterations(5000);
BENCHMARK(BM_UndoPushWithPlayer)->Arg(kDocumentObjects)->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(BM_UndoPushAfterDrag)->Arg(kDocumentObjects)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseManualTime()
    ->Iterations(100);
BENCHMARK(BM_UndoPushAfterUndo)->Arg(kDocumentObjects)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_GetUndoVar)->Arg(kDocumentObjects)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
