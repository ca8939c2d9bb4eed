// Offscreen GL context for tests that read back what was drawn.
#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <QSurfaceFormat>

#include <cstdlib>
#include <vector>

// If the context cannot be created or made current, fbo_ stays null, which is what IsValid()
// reports; no GL call is made in that case.
GlTestContext::GlTestContext(int width, int height) : width_(width), height_(height) {
    QSurfaceFormat format;
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);
    surface_.setFormat(format);
    surface_.create();
    context_.setFormat(format);
    if (!context_.create() || !context_.makeCurrent(&surface_)) return;
    QOpenGLFramebufferObjectFormat fboFormat;
    // Without this attachment the framebuffer would hold colour only, and depth testing would have
    // no effect.
    fboFormat.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    fbo_ = std::make_unique<QOpenGLFramebufferObject>(width, height, fboFormat);
    fbo_->bind();
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// The framebuffer is freed by hand while the context is still current, because members are
// destroyed only after this body, when doneCurrent() has already run.
GlTestContext::~GlTestContext() {
    if (fbo_) {
        fbo_->release();
        fbo_.reset();
    }
    context_.doneCurrent();
}

void GlTestContext::Clear(float red, float green, float blue) {
    glClearColor(red, green, blue, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

std::array<uint8_t, 3> GlTestContext::Pixel(int x, int y) const {
    uint8_t rgba[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2]};
}

// Each channel is compared on its own and alpha is ignored: with tolerance 8, a red of 250 matches
// 255 (5 apart) but 240 does not (15 apart). Four bytes a pixel keep every row a multiple of four,
// so GL's default packing adds no padding.
int GlTestContext::CountPixels(std::array<uint8_t, 3> colour, int tolerance) const {
    std::vector<uint8_t> rgba(static_cast<size_t>(width_) * height_ * 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    int count = 0;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        bool near = true;
        for (int c = 0; c < 3; ++c) near = near && std::abs(int(rgba[i + c]) - int(colour[c])) <= tolerance;
        count += near ? 1 : 0;
    }
    return count;
}
