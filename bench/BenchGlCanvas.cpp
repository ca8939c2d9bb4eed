// The shared drawing canvas of the benchmarks.
#include "BenchGlCanvas.h"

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
