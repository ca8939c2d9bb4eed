// The coordinate furniture from GL feedback: grid lines in each dimension, axis ticks, numbers and
// letters by the display flags, and the dashed coordinate box of a picked point.
#include "document/DocumentContainer.h"
#include "scene/AxesDrawing.h"
#include "scene/GLFonts.h"
#include "support/GlFeedback.h"
#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using GlFeedback::Primitive;

// Feedback vertices come back in world coordinates.
class AxesDrawing : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl_.IsValid());
        GLFonts::ForCurrentContext()->Initialize();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-50, 50, -50, 50, -50, 50);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }

    static std::vector<Primitive> Record(void (*draw)()) { return GlFeedback::Record(draw, 1 << 20); }

    static int Count(const std::vector<Primitive>& primitives, GLfloat token) {
        return int(std::count_if(primitives.begin(), primitives.end(), [&](const Primitive& p) {
            return p.token == token || (token == GL_LINE_TOKEN && p.token == GL_LINE_RESET_TOKEN);
        }));
    }

    GlTestContext gl_{100, 100};
};

TEST_F(AxesDrawing, GridIs21By81LinesIn2DAnd21By21In3DInThePlaneZ0) {
    Doc().view.gShowGrid = true;
    struct Case {
        int32_t dimType;
        int lines;
        float reachY;
    };
    for (const Case& c : {Case{1, 21 + 81, 40}, Case{3, 21 + 21, 10}}) {
        Doc().view.gDimType = c.dimType;
        const auto primitives = Record(modInterDraw::DrawGrid);
        EXPECT_EQ(Count(primitives, GL_LINE_TOKEN), c.lines);
        float top = -100;
        for (const Primitive& p : primitives)
            for (const auto& v : p.vertices) {
                EXPECT_NEAR(v[2], 0, 1e-4);
                EXPECT_LE(std::abs(v[0]), 10 + 1e-4);
                top = std::max(top, float(v[1]));
            }
        EXPECT_FLOAT_EQ(top, c.reachY);
    }
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    Doc().view.gShowGrid = false;
    EXPECT_TRUE(Record(modInterDraw::DrawGrid).empty());
}

TEST_F(AxesDrawing, AxesAreDrawnOnlyWithTheirFlagAndCarryTicksNumbersAndLetters) {
    Doc().view.gShowAxis = false;
    EXPECT_TRUE(Record(modInterDraw::DrawAxes).empty());
    Doc().view.gShowAxis = true;
    const auto flat = Record(modInterDraw::DrawAxes);
    // x ticks -9..9: short lines up from the x axis.
    int xTicks = 0;
    for (const Primitive& p : flat)
        if (p.token == GL_LINE_TOKEN && std::abs(p.vertices[0][0] - p.vertices[1][0]) < 1e-4 &&
            std::abs(p.vertices[0][1]) < 1e-4 && std::abs(p.vertices[1][1] - 0.2) < 1e-4)
            ++xTicks;
    EXPECT_EQ(xTicks, 19);
    EXPECT_GT(Count(flat, GL_BITMAP_TOKEN), 0);
    Doc().view.gDimType = 3;
    const auto solid = Record(modInterDraw::DrawAxes);
    EXPECT_GT(Count(solid, GL_BITMAP_TOKEN), Count(flat, GL_BITMAP_TOKEN)) << "longer y axis and the z axis";
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING)) << "3D axes end with lighting off";
}

TEST_F(AxesDrawing, CoordinateLinesAreNineDashedEdgesOffTheAxesIn3DOnly) {
    auto& view = Doc().sceneView;
    view.gCoordPoint->SetCoordinates(2, 3, 4);
    view.gShowPointCoord = true;
    Doc().view.gDimType = 1;
    EXPECT_TRUE(Record(modInterDraw::DrawCoordLines).empty());
    Doc().view.gDimType = 3;
    const auto lines = Record(modInterDraw::DrawCoordLines);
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
    EXPECT_TRUE(Record(modInterDraw::DrawCoordLines).empty());
}

}  // namespace
