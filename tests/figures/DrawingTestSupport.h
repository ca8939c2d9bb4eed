// Shared pieces of the figure drawing tests: comparing pixel colours, and a square canvas in an
// orthographic view.
#pragma once

#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace DrawingTest {

using Rgb = std::array<uint8_t, 3>;

// Largest difference of one colour component between two pixels.
inline int Difference(Rgb a, Rgb b) {
    int most = 0;
    for (size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(int(a[c]) - int(b[c])));
    return most;
}

// Sum of the differences of the colour components.
inline int Distance(Rgb a, Rgb b) { return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]); }

// A 128 x 128 canvas showing -h..h in x and y (and -10..10 in depth), cleared to a dark grey.
class SquareCanvas : public testing::Test {
protected:
    static constexpr int kPixels = 128;
    static constexpr Rgb kBackground = {51, 51, 51};

    void SetUp() override {
        ASSERT_TRUE(gl_.IsValid());
        View(2);
    }

    void View(double half) {
        half_ = half;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-half, half, -half, half, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        Clear();
    }

    void Clear() { gl_.Clear(kBackground[0] / 255.0f, kBackground[1] / 255.0f, kBackground[2] / 255.0f); }

    int PixelOf(double coordinate) const { return int(std::floor((coordinate + half_) / (2 * half_) * kPixels)); }
    Rgb At(double x, double y) const { return gl_.Pixel(PixelOf(x), PixelOf(y)); }

    GlTestContext gl_{kPixels, kPixels};
    double half_ = 2;
};

}  // namespace DrawingTest
