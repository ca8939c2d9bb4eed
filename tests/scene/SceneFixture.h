// A canvas-sized GL context showing the document through the scene list, as the canvas widget
// does: Initialize, Resize, DrawScene, Display. Helpers add red points and read pixels back.
#pragma once

#include "document/DocumentContainer.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"
#include "scene/SceneDisplay.h"
#include "scene/SceneView.h"
#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SceneTest {

using Rgb = std::array<uint8_t, 3>;

inline constexpr Rgb kRed = {255, 0, 0};
inline constexpr Rgb kBlue = {0, 0, 255};
inline constexpr Rgb kWhite = {255, 255, 255};
inline constexpr Rgb kGrid = {200, 150, 0};

inline int Difference(Rgb a, Rgb b) {
    int most = 0;
    for (size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(int(a[c]) - int(b[c])));
    return most;
}

struct WindowPoint {
    double x = 0, y = 0;
};

class SceneCanvasTest : public testing::Test {
protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;

    void SetUp() override {
        ASSERT_TRUE(gl_.IsValid());
        ASSERT_TRUE(display_.Initialize());
        display_.Resize(kWidth, kHeight, 1);
    }

    // A new document of the dimension, axes on, grid as given.
    static void NewDocument(int32_t dimType, bool grid) {
        Doc().view.gDimType = dimType;
        Doc().view.gShowAxis = true;
        Doc().view.gShowGrid = grid;
        if (dimType == 3)
            Doc().sceneView->NewDocument3D();
        else
            Doc().sceneView->NewDocument2D();
    }

    // A document point in its own colour (red) with a label.
    static std::shared_ptr<Position> AddPoint(float x, float y, float z, const std::string& label = {}) {
        const std::string id = Doc().TakeNextID("PT");
        auto point = Doc().gPoints.Add(id, x, y, z, PointKind::Free, "", "", 0, id);
        point->SetDrawMode(DrawMode::Own);
        point->PLabel = label;
        point->HideLabel = label.empty();
        return point;
    }

    void Frame() {
        display_.DrawScene();
        display_.Display();
        glFinish();
    }

    Rgb Pixel(int x, int y) const { return gl_.Pixel(x, y); }

    // Where the last frame put a scene point, in window pixels.
    static WindowPoint Projected(double x, double y, double z) {
        WindowPoint w;
        EXPECT_TRUE(Doc().canvas.Project(x, y, z, w.x, w.y));
        return w;
    }

    // Window depth (0 near, 1 far) the last frame gives a scene point.
    static double ProjectedDepth(double x, double y, double z) {
        double wx = 0, wy = 0, wz = 0;
        EXPECT_TRUE(Doc().canvas.Project(x, y, z, wx, wy, wz));
        return wz;
    }

    // Smallest depth in the buffer among the pixels of the colour near a window point.
    std::optional<double> InkDepth(WindowPoint w, int radius, Rgb colour) const {
        std::optional<double> nearest;
        for (int y = int(w.y) - radius; y <= int(w.y) + radius; ++y)
            for (int x = int(w.x) - radius; x <= int(w.x) + radius; ++x) {
                if (x < 0 || y < 0 || x >= kWidth || y >= kHeight || Difference(Pixel(x, y), colour) > 40) continue;
                GLfloat depth = 1;
                glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
                if (!nearest || depth < *nearest) nearest = depth;
            }
        return nearest;
    }

    std::vector<uint8_t> ReadAll() const {
        std::vector<uint8_t> rgba(size_t(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }

    // Centre of the pixels within tolerance of the colour, if any.
    std::optional<WindowPoint> Centroid(Rgb colour, int tolerance = 40) const {
        const auto rgba = ReadAll();
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const uint8_t* p = &rgba[(size_t(y) * kWidth + x) * 4];
                if (Difference({p[0], p[1], p[2]}, colour) > tolerance) continue;
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
        if (n == 0) return std::nullopt;
        return WindowPoint{sx / n, sy / n};
    }

    // Inked pixels (every component below 160) within radius of a window point.
    int DarkPixelsNear(WindowPoint w, int radius) const {
        int n = 0;
        for (int y = int(w.y) - radius; y <= int(w.y) + radius; ++y)
            for (int x = int(w.x) - radius; x <= int(w.x) + radius; ++x) {
                if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
                const Rgb p = Pixel(x, y);
                if (p[0] < 160 && p[1] < 160 && p[2] < 160) ++n;
            }
        return n;
    }

    GlTestContext gl_{kWidth, kHeight};
    SceneDisplay display_;
};

}  // namespace SceneTest
