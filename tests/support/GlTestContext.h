// A real compatibility-profile OpenGL context drawing into an offscreen framebuffer, for tests.
#pragma once

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <array>
#include <cstdint>
#include <memory>

class GlTestContext {
public:
    // Makes the context current with a width x height framebuffer bound and an identity projection.
    GlTestContext(int width = 64, int height = 64);
    ~GlTestContext();

    bool IsValid() const { return fbo_ != nullptr; }

    // Clears to the given colour (0..1) and the depth buffer.
    void Clear(float red = 1, float green = 1, float blue = 1);

    // Colour of one pixel, window coordinates with the origin at the bottom left.
    std::array<uint8_t, 3> Pixel(int x, int y) const;

    // Number of pixels whose colour is within tolerance of the given one.
    int CountPixels(std::array<uint8_t, 3> colour, int tolerance = 8) const;

    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_;
    int height_;
    QOffscreenSurface surface_;
    QOpenGLContext context_;
    std::unique_ptr<QOpenGLFramebufferObject> fbo_;
};
