// The coordinate furniture from GL feedback: grid lines in each dimension, axis ticks, numbers and
// letters by the display flags, the labels of the pi ticks, and the dashed coordinate box of a
// picked point.
#include "document/DocumentContainer.h"
#include "scene/AxesDrawing.h"
#include "scene/GLFonts.h"
#include "scene/GLText.h"
#include "scene/SceneView.h"
#include "support/GlFeedback.h"
#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>

namespace {

using GlFeedback::Primitive;

// Feedback vertices come back in world coordinates.
class AxesDrawingTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl_.IsValid());
        GLFonts::ForCurrentContext()->Initialize();
        GlFeedback::UseWorldView(50);
    }

    static std::vector<Primitive> Record(void (*draw)()) { return GlFeedback::Record(draw, 1 << 20); }

    static int Count(const std::vector<Primitive>& primitives, GLfloat token) {
        return int(std::count_if(primitives.begin(), primitives.end(), [&](const Primitive& p) {
            return p.token == token || (token == GL_LINE_TOKEN && p.token == GL_LINE_RESET_TOKEN);
        }));
    }

    GlTestContext gl_{100, 100};
};

TEST(GridLines, Are21By81In2DAnd21By21In3D) {
    struct Case {
        bool flat;
        size_t lines;
        float reachY;
    };
    for (const Case& c : {Case{true, 21 + 81, 40}, Case{false, 21 + 21, 10}}) {
        const auto lines = AxesDrawing::GridLines(c.flat);
        ASSERT_EQ(lines.size(), c.lines);
        for (int k = 0; k < 21; ++k) {  // constant x, the full height
            const auto& l = lines[size_t(k)];
            EXPECT_EQ(std::make_tuple(l.x1, l.x2, l.y1, l.y2),
                      std::make_tuple(k - 10.f, k - 10.f, -c.reachY, c.reachY));
        }
        for (size_t k = 21; k < c.lines; ++k) {  // constant y, x -10..10
            const auto& l = lines[k];
            EXPECT_EQ(std::make_tuple(l.y1, l.y2, l.x1, l.x2),
                      std::make_tuple(float(k) - 21 - c.reachY, float(k) - 21 - c.reachY, -10.f, 10.f));
        }
    }
}

// The grid's lines are drawn in its colour within x -10..10 only when shown, and leave the state as
// they found it (lighting on, no blending, filled polygons without offset, edges flagged).
TEST_F(AxesDrawingTest, TheGridDrawsItsLinesOnlyWhenShownAndRestoresTheState) {
    // The grid's colour, smoothed into the white in 3D: much red and green, less blue.
    const auto inked = [&](int fromX, int toX) {
        int n = 0;
        for (int x = fromX; x < toX; ++x)
            for (int y = 0; y < 100; ++y) {
                const auto p = gl_.Pixel(x, y);
                n += p[2] + 30 < p[1] && p[1] < p[0] ? 1 : 0;
            }
        return n;
    };
    for (const int32_t dimType : {1, 3}) {
        Doc().view.gDimType = dimType;
        for (const bool shown : {false, true}) {
            Doc().view.gShowGrid = shown;
            gl_.Clear();
            AxesDrawing::DrawGrid();
            EXPECT_EQ(inked(40, 61) > 100, shown) << dimType;  // x -10..10
            EXPECT_EQ(inked(0, 39) + inked(62, 100), 0) << dimType;
        }
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        EXPECT_FALSE(glIsEnabled(GL_POLYGON_OFFSET_LINE));
        GLint modes[2] = {};
        glGetIntegerv(GL_POLYGON_MODE, modes);
        EXPECT_EQ(modes[0], GL_FILL);
        GLboolean edge = GL_FALSE;
        glGetBooleanv(GL_EDGE_FLAG, &edge);
        EXPECT_EQ(edge, GL_TRUE);
    }
}

TEST_F(AxesDrawingTest, AxesAreDrawnOnlyWithTheirFlagAndCarryTicksNumbersAndLetters) {
    Doc().view.gShowAxis = false;
    EXPECT_TRUE(Record(AxesDrawing::DrawAxes).empty());
    Doc().view.gShowAxis = true;
    const auto flat = Record(AxesDrawing::DrawAxes);
    // x ticks -9..9: short lines up from the x axis.
    int xTicks = 0;
    for (const Primitive& p : flat)
        if (p.token == GL_LINE_TOKEN && std::abs(p.vertices[0][0] - p.vertices[1][0]) < 1e-4 &&
            std::abs(p.vertices[0][1]) < 1e-4 && std::abs(p.vertices[1][1] - 0.2) < 1e-4)
            ++xTicks;
    EXPECT_EQ(xTicks, 19);
    EXPECT_GT(Count(flat, GL_BITMAP_TOKEN), 0);
    Doc().view.gDimType = 3;
    const auto solid = Record(AxesDrawing::DrawAxes);
    EXPECT_GT(Count(solid, GL_BITMAP_TOKEN), Count(flat, GL_BITMAP_TOKEN)) << "longer y axis and the z axis";
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING)) << "3D axes end with lighting off";
}

// The glyphs of the 2D x axis's labels: wide enough (20 pixels a unit) that the labels at the pi
// ticks lie apart; the glyphs of one text follow each other by their advances.
class PiLabelsTest : public testing::Test {
protected:
    static constexpr double kLabelY = -0.4;

    void SetUp() override {
        ASSERT_TRUE(gl_.IsValid());
        GLFonts::ForCurrentContext()->Initialize();
        GlFeedback::UseWorldView(10);
    }

    // The x of each glyph drawn on the labels' row within [from, to), in drawing order.
    static std::vector<double> GlyphsOnTheRow(const std::vector<Primitive>& primitives, double from, double to) {
        std::vector<double> xs;
        for (const Primitive& p : primitives) {
            const auto& at = p.vertices[0];
            if (p.token == GL_BITMAP_TOKEN && std::abs(at[1] - kLabelY) < 0.01 && at[0] >= from && at[0] < to)
                xs.push_back(at[0]);
        }
        return xs;
    }

    GlTestContext gl_{400, 100};
};

// Each whole multiple of pi is labelled with its own multiple: "π" at π, "2π" at 2π, and so on;
// the labels' glyphs are those of the text drawn alone at the label's place.
TEST_F(PiLabelsTest, EachPiTickIsLabelledWithItsMultiple) {
    Doc().view.gDimType = 1;
    Doc().view.gShowAxis = true;
    Doc().sceneView->gAxis.ShowPI = true;
    const auto axes = GlFeedback::Record(AxesDrawing::DrawAxes, 1 << 20);
    const std::string pi = "\xCF\x80";
    const struct {
        int multiple;
        std::string text;
    } labels[] = {{-2, "-2" + pi}, {-1, "-" + pi}, {1, pi}, {2, "2" + pi}};
    for (const auto& label : labels) {
        SCOPED_TRACE(label.text);
        const double at = label.multiple * std::numbers::pi;
        const auto alone = GlFeedback::Record(
            [&] { GlText::DrawGLTextBlack(float(at - 0.2), float(kLabelY), 0, label.text); }, 1 << 12);
        const std::vector<double> expected = GlyphsOnTheRow(alone, at - 1, at + 1.5);
        ASSERT_EQ(expected.size(), label.text.size() - 1) << "one glyph a character, pi of two bytes";
        const std::vector<double> drawn = GlyphsOnTheRow(axes, at - 1, at + 1.5);
        ASSERT_EQ(drawn.size(), expected.size());
        for (size_t i = 0; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i], expected[i], 1e-3) << i;
    }
}

TEST_F(AxesDrawingTest, CoordinateLinesAreNineDashedEdgesOffTheAxesIn3DOnly) {
    auto& view = *Doc().sceneView;
    view.gCoordPoint->SetCoordinates(2, 3, 4);
    view.gShowPointCoord = true;
    Doc().view.gDimType = 1;
    EXPECT_TRUE(Record(AxesDrawing::DrawCoordLines).empty());
    Doc().view.gDimType = 3;
    const auto lines = Record(AxesDrawing::DrawCoordLines);
    ASSERT_EQ(Count(lines, GL_LINE_TOKEN), 9);
    for (const Primitive& p : lines) {
        // An edge on an axis would have two of its coordinates 0 at both ends.
        int zeroAtBoth = 0;
        for (size_t axis = 0; axis < 3; ++axis)
            zeroAtBoth += std::abs(p.vertices[0][axis]) < 1e-4 && std::abs(p.vertices[1][axis]) < 1e-4;
        EXPECT_LT(zeroAtBoth, 2);
    }
    EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
    view.gShowPointCoord = false;
    EXPECT_TRUE(Record(AxesDrawing::DrawCoordLines).empty());
}

}  // namespace
