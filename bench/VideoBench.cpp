// The video export at 800 x 600: capturing a frame of a drawn scene (drawn, read back, written as a
// BMP file), and writing 100 such frames into an AVI file with each of full frames, Motion JPEG and
// MPEG-4 (each frame read from its file, converted, encoded and stored).
// Run with a display: xvfb-run -a build/release/bench/nelvora_bench --benchmark_filter=Video
#include "BenchGlCanvas.h"
#include "document/DocumentContainer.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"
#include "scene/SceneView.h"
#include "video/AviWriter.h"
#include "video/BitmapFile.h"
#include "video/FrameStore.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kFrames = 100;

// A 2D document of 200 points and 200 segments, axes and grid shown.
void MakeFramesDocument() {
    Doc().Reset();
    Doc().view.gShowAxis = true;
    Doc().view.gShowGrid = true;
    Doc().sceneView->NewDocument2D();
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(-5, 5);
    std::string previous;
    for (int i = 0; i < 200; ++i) {
        const std::string a = Doc().TakeNextID("PT");
        Doc().gPoints.Add(a, coordinate(random), coordinate(random), 0, PointKind::Free, "", "", 0, a)->SetDrawMode(DrawMode::Own);
        if (!previous.empty()) {
            const std::string line = Doc().TakeNextID("LN");
            Doc().gLines.Add(line, 1, 1, 1, 0, Position::FigurePoint(previous), Position::FigurePoint(a), 0, "", "", line)
                ->SetDrawMode(DrawMode::Own);
        }
        previous = a;
    }
}

void CaptureFrame(benchmark::State& state) {
    BenchGlCanvas* canvas = BenchGlCanvas::For(state);
    if (!canvas) return;
    MakeFramesDocument();
    canvas->display.DrawScene();
    FrameStore frames;
    for (auto _ : state) {
        canvas->display.Display();
        if (!frames.Add(canvas->fbo->toImage())) state.SkipWithError("the frame was not written");
    }
    frames.DeleteWritten();
    state.SetLabel("draw, read back, BMP written (aim 33 ms)");
    BenchGlCanvas::ReportLoad(state);
}

// 100 frame files of the drawn scene with a square moving across it.
void TakeFrames(BenchGlCanvas& canvas, FrameStore& frames) {
    MakeFramesDocument();
    canvas.display.DrawScene();
    canvas.display.Display();
    const QImage scene = canvas.fbo->toImage();
    for (int k = 0; k < kFrames; ++k) {
        QImage frame = scene;
        QPainter(&frame).fillRect(k * 7, 250, 60, 60, QColor(200, 40, 40));
        frames.Add(frame);
    }
}

void ExportFrames(benchmark::State& state) {
    static const char* const kEncoders[] = {"rawvideo", "mjpeg", "mpeg4"};
    BenchGlCanvas* canvas = BenchGlCanvas::For(state);
    if (!canvas) return;
    FrameStore frames;
    TakeFrames(*canvas, frames);
    QTemporaryDir folder;
    CompressionOptions options;
    options.encoder = kEncoders[state.range(0)];
    const std::string file = QDir(folder.path()).filePath("bench.avi").toStdString();
    for (auto _ : state) {
        AviWriter writer;
        BitmapFile frame;
        bool written = writer.Open(file, BenchGlCanvas::kWidth, BenchGlCanvas::kHeight, 25, options);
        for (int k = 1; written && k <= kFrames; ++k)
            written = frame.CreateFromFile(frames.Path(k)) && writer.Write(frame.PointerToBits());
        if (!written || !writer.Finish()) state.SkipWithError("the video was not written");
    }
    frames.DeleteWritten();
    state.SetItemsProcessed(state.iterations() * kFrames);
    state.SetLabel(options.encoder + ", 100 frames (aim 100 frames a second)");
    BenchGlCanvas::ReportLoad(state);
}

}  // namespace

BENCHMARK(CaptureFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExportFrames)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
