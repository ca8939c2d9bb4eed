// Two curves shading their integrals in one scene, drawn as the canvas draws it: each area shows in
// its own colour wherever the other does not cover it, whichever curve came first.
#include "document/DocumentContainer.h"
#include "graphs/CFunCurve.h"
#include "scene/SceneDisplay.h"
#include "scene/SceneView.h"
#include "support/GlTestContext.h"
#include "support/RecordingUserInterface.h"
#include "window/FunctionCurveDialog.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

using Rgb = std::array<uint8_t, 3>;

constexpr int kWidth = 400, kHeight = 300;
// Area colours as the dialog takes them (0xBBGGRR) and as the pixels show them.
constexpr int32_t kSquareArea = 0x00C000, kSineArea = 0xC00000;
constexpr Rgb kSquareShown = {0, 192, 0}, kSineShown = {0, 0, 192}, kWhite = {255, 255, 255};

class IntegralShading : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl_.IsValid());
        ASSERT_TRUE(display_.Initialize());
        display_.Resize(kWidth, kHeight, 1);
        Doc().view.gDimType = 2;
        Doc().view.gShowGrid = false;
        Doc().sceneView->NewDocument2D();
    }

    // The curve y(x) over 0..to with its integral over 0..to shaded in the colour, made through the dialog.
    void Curve(const std::string& y, const std::string& to, int32_t colour) {
        FunctionCurveDialog dialog;
        dialog.Form_Load();
        dialog.expression = y;
        dialog.minU = "0";
        dialog.maxU = to;
        dialog.showIntegral = true;
        dialog.integralColour = colour;
        dialog.integralFrom = "0";
        dialog.integralTo = to;
        ASSERT_TRUE(dialog.Ok()) << (ui_.messages.empty() ? "" : ui_.messages.back().prompt);
    }

    // The frame showing 0..3.3 by 0..1.5 at least, as the canvas paints it.
    void Frame() {
        Doc().sceneView->gView.ZoomAll(-0.1f, -0.1f, 0, 3.3f, 1.5f, 0);
        display_.DrawScene();
        display_.Display();
        glFinish();
    }

    Rgb At(double x, double y) const {
        double wx = 0, wy = 0;
        EXPECT_TRUE(Doc().canvas.Project(x, y, 0, wx, wy));
        return gl_.Pixel(int(wx), int(wy));
    }

    RecordingUserInterface ui_;
    GlTestContext gl_{kWidth, kHeight};
    SceneDisplay display_;
};

// y = x^2 over 0..2 or 0..3 and y = sin(x) over 0..pi, each shading its integral, in either order:
// the area under sin above x^2 (x below 0.87) and under sin past the end of x^2 shows sin's colour,
// the area under x^2 above sin shows x^2's, the area above both stays white.
TEST_F(IntegralShading, EachAreaShowsWhereTheOtherDoesNotCoverIt) {
    const struct {
        const char* name;
        const char* squareTo;
        bool sineFirst;
    } rows[] = {
        {"x^2 then sin", "2", false},
        {"sin then x^2", "2", true},
        {"x^2 over 0..3 then sin", "3", false},
        {"sin then x^2 over 0..3", "3", true},
    };
    const double squareEnd[] = {2, 2, 3, 3};
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto& row = rows[i];
        SCOPED_TRACE(row.name);
        Doc().Reset();
        SetUp();
        if (row.sineFirst) Curve("sin(x)", "3.14159", kSineArea);
        Curve("x^2", row.squareTo, kSquareArea);
        if (!row.sineFirst) Curve("sin(x)", "3.14159", kSineArea);
        Frame();
        // Between the curves, half way, where they stand far enough apart.
        for (const double x : {0.3, 0.45, 0.6})
            EXPECT_EQ(At(x, (x * x + std::sin(x)) / 2), kSineShown) << "under sin above x^2 at " << x;
        EXPECT_EQ(At(1.6, 1.8), kSquareShown) << "under x^2 above sin";
        const double pastSquare = squareEnd[i] == 2 ? 2.5 : 3.03;
        EXPECT_EQ(At(pastSquare, std::sin(pastSquare) / 2), kSineShown) << "under sin past x^2 at " << pastSquare;
        EXPECT_EQ(At(0.45, 0.9), kWhite) << "above both";
        EXPECT_EQ(At(3.2, 0.3), kWhite) << "past both";
    }
    EXPECT_TRUE(ui_.messages.empty());
}

}  // namespace
