// The shared drawing canvas of the benchmarks.
#include "BenchGlCanvas.h"

#include "document/DocumentContainer.h"
#include "scene/SceneView.h"

#include <GL/gl.h>

#include <QFile>

#include <algorithm>
#include <chrono>
#include <vector>

// Sets up the GL canvas that the drawing benchmarks share and times frames on it. The constructor
// returns before it makes the framebuffer when the context can't be created or made current, so a
// null fbo is the sign by which For() skips a benchmark. Timed work ends in glFinish, because GL
// calls may return before the drawing is done. Results go into the state's counters once the
// timing loop is over.
BenchGlCanvas::BenchGlCanvas() {
    QSurfaceFormat format;
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);
    surface.setFormat(format);
    surface.create();
    context.setFormat(format);
    if (!context.create() || !context.makeCurrent(&surface)) return;
    QOpenGLFramebufferObjectFormat fboFormat;
    fboFormat.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    fbo = std::make_unique<QOpenGLFramebufferObject>(kWidth, kHeight, fboFormat);
    fbo->bind();
    display.Initialize();
    display.Resize(kWidth, kHeight, 1);
}

BenchGlCanvas& BenchGlCanvas::Get() {
    static BenchGlCanvas canvas;
    return canvas;
}

BenchGlCanvas* BenchGlCanvas::For(benchmark::State& state) {
    BenchGlCanvas& canvas = Get();
    if (canvas.fbo) return &canvas;
    state.SkipWithError("no GL context");
    return nullptr;
}

void BenchGlCanvas::TimeRebuild(benchmark::State& state) {
    for (auto _ : state) {
        display.RebuildScene();
        glFinish();
    }
    ReportLoad(state);
}

void BenchGlCanvas::TimeDisplay(benchmark::State& state) {
    // The scene is brought up to date once, outside the loop, so that the iterations measure
    // Display() alone.
    display.DrawScene();
    for (int warmUp = 0; warmUp < 2; ++warmUp) display.Display();
    glFinish();
    for (auto _ : state) {
        display.Display();
        glFinish();
    }
    ReportFloor(state);
}

double BenchGlCanvas::FloorMilliseconds() {
    auto& view = *Doc().sceneView;
    std::vector<double> times;
    for (int frame = 0; frame < 7; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        view.gLight.SetLight();
        glShadeModel(GL_SMOOTH);
        view.gView.Projection(0, 0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The push and pop keep the world rotation from piling up over the seven frames.
        glPushMatrix();
        glMultMatrixf(view.gRotMatrix.data());
        display.Arrays().DrawArrays();
        glPopMatrix();
        glFinish();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Puts the fourth smallest of seven times at index 3: 5, 9, 4, 30, 6, 5, 7 gives 6, so one
    // slow frame doesn't shift the figure.
    std::nth_element(times.begin(), times.begin() + 3, times.end());
    return times[3];
}

void BenchGlCanvas::ReportFloor(benchmark::State& state) {
    state.counters["floor_ms"] = FloorMilliseconds();
    ReportLoad(state);
}

void BenchGlCanvas::ReportLoad(benchmark::State& state) {
    QFile file("/proc/loadavg");
    // Without the file the counter is left out rather than reported as zero.
    if (!file.open(QIODevice::ReadOnly)) return;
    state.counters["load"] = file.readLine().split(' ').value(0).toDouble();
}
