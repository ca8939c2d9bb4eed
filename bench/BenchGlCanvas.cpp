// The shared drawing canvas of the benchmarks.
#include "BenchGlCanvas.h"

#include <GL/gl.h>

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
        display.DrawScene();
        glFinish();
    }
}

void BenchGlCanvas::TimeDisplay(benchmark::State& state) {
    display.DrawScene();
    for (int warmUp = 0; warmUp < 2; ++warmUp) display.Display();
    glFinish();
    for (auto _ : state) {
        display.Display();
        glFinish();
    }
}
