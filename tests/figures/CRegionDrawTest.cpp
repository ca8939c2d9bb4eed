// Drawing a polygon in a real GL context: the translucent fill by draw mode, depth behaviour of Draw
// and Draw2, concave outlines, and the GL state left behind.
#include "document/DocumentContainer.h"
#include "figures/CRegion.h"
#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Rgb = std::array<uint8_t, 3>;
using Xyz = std::array<float, 3>;

constexpr int kPixels = 64;
constexpr Rgb kWhite = {255, 255, 255};
constexpr Rgb kGrey = {100, 100, 100};

// Puts the corners at positions 1 to n after setting their number. Colours keep red in the lowest
// byte, so the default 0x0000FF is red, and the default mode 1 draws with the region's own colour
// and alpha.
CRegion Polygon(const std::vector<Xyz>& corners, int32_t drawMode = 1, int32_t colour = 0x0000FF, float alpha = 1) {
    CRegion region;
    region.SetPTNum(static_cast<int32_t>(corners.size()));
    for (size_t i = 0; i < corners.size(); ++i) {
        auto v = std::make_shared<Position>();
        v->x = corners[i][0];
        v->y = corners[i][1];
        v->z = corners[i][2];
        region.SetPoints(static_cast<int32_t>(i) + 1, v);
    }
    region.DrawMode = drawMode;
    region.ForeColor = colour;
    region.Alpha = alpha;
    return region;
}

// Two units on a side, 32 x 32 pixels in the middle of the canvas, which leaves a white margin for
// checks outside the shape.
std::vector<Xyz> Square(float z = 0) { return {{-1, -1, z}, {1, -1, z}, {1, 1, z}, {-1, 1, z}}; }

// A 64 x 64 canvas showing -2..2 in x and y (16 pixels a unit) and -10..10 in depth (larger z is
// nearer), white, with the depth test on as the scene leaves it.
class RegionDrawing : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the test framework skip the test body, so no drawing is
        // tried without a valid context.
        ASSERT_TRUE(gl_.IsValid());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-2, 2, -2, 2, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        gl_.Clear();
    }

    Rgb At(double x, double y) const {
        // Shifts -2..2 to 0..4 and scales it to 64 pixels: 0 becomes pixel 32 and 1.5 becomes 56.
        // A coordinate of exactly 2 would give 64, one past the last pixel.
        return gl_.Pixel(int(std::floor((x + 2) / 4 * kPixels)), int(std::floor((y + 2) / 4 * kPixels)));
    }

    // An opaque grey square over the whole canvas at height z, depth-tested.
    static void GreyBackdrop(float z) {
        // The backdrop is also drawn after a region, and Draw leaves lighting on. With lighting
        // on, glColor would not set the visible colour directly, so the needed state is set here
        // each time.
        glDisable(GL_LIGHTING);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glColor3ub(kGrey[0], kGrey[1], kGrey[2]);
        glBegin(GL_QUADS);
        glVertex3f(-2, -2, z);
        glVertex3f(2, -2, z);
        glVertex3f(2, 2, z);
        glVertex3f(-2, 2, z);
        glEnd();
    }

    // Compares channel by channel. The tolerance absorbs rounding in the blend, where half of 255
    // is 127.5 and may be stored as 127 or 128.
    static testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance = 2) {
        for (int c = 0; c < 3; ++c)
            if (std::abs(actual[c] - expected[c]) > tolerance)
                return testing::AssertionFailure() << "(" << int(actual[0]) << ", " << int(actual[1]) << ", "
                                                   << int(actual[2]) << ") is not (" << int(expected[0]) << ", "
                                                   << int(expected[1]) << ", " << int(expected[2]) << ")";
        return testing::AssertionSuccess();
    }

    // The framework builds a new fixture for each test, so each one gets its own context, created
    // before SetUp runs.
    GlTestContext gl_{kPixels, kPixels};
};

}  // namespace

TEST_F(RegionDrawing, FillColourAndOpacityComeFromTheDrawMode) {
    // A colour other than the white the canvas is cleared to, so that erasing can be told from
    // drawing nothing: half yellow over white gives (255, 255, 128).
    Doc().canvas.gBackColor = 0x00FFFF;  // yellow
    // The result is alpha * colour + (1 - alpha) * white. Half red keeps red at 255 and brings
    // green and blue to 127.5, about 128. Modes 2 to 4 use their own colour at half opacity and
    // ignore the region's red and its alpha of 1.
    const struct {
        const char* name;
        int32_t drawMode;
        int32_t colour;
        float alpha;
        Rgb inside;
    } cases[] = {
        {"own colour, opaque", 1, 0x0000FF, 1, {255, 0, 0}},
        {"own colour, half", 1, 0x0000FF, 0.5f, {255, 128, 128}},
        {"own colour, transparent", 1, 0x0000FF, 0, kWhite},
        {"selected: half blue", 2, 0x0000FF, 1, {128, 128, 255}},
        {"erase: half the canvas colour", 3, 0x0000FF, 1, {255, 255, 128}},
        {"hover: half green", 4, 0x0000FF, 1, {128, 255, 128}},
        {"mode 0: transparent", 0, 0x0000FF, 1, kWhite},
        {"unknown mode: transparent", 7, 0x0000FF, 1, kWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool second : {false, true}) {
            gl_.Clear();
            const CRegion region = Polygon(Square(), c.drawMode, c.colour, c.alpha);
            second ? region.Draw2() : region.Draw();
            EXPECT_TRUE(Near(At(0, 0), c.inside)) << (second ? "Draw2" : "Draw");
            EXPECT_TRUE(Near(At(0.9, -0.9), c.inside)) << (second ? "Draw2" : "Draw");
            EXPECT_TRUE(Near(At(1.5, 0), kWhite)) << (second ? "Draw2" : "Draw");
            EXPECT_TRUE(Near(At(0, -1.5), kWhite)) << (second ? "Draw2" : "Draw");
        }
    }
}

TEST_F(RegionDrawing, DrawIgnoresAndWritesNoDepthWhileDraw2IsDepthTested) {
    const CRegion far = Polygon(Square(-5), 1, 0x0000FF, 1);
    const CRegion nearHalf = Polygon(Square(5), 1, 0x0000FF, 0.5f);
    // Half of red (255, 0, 0) plus half of grey 100 gives 177.5, 50 and 50.
    const Rgb halfOverGrey = {178, 50, 50};

    GreyBackdrop(5);
    // The red square at z = -5 lies behind the grey at 5 and still covers it, as Draw makes no
    // depth test. Draw2 in the same place is hidden.
    far.Draw();
    EXPECT_TRUE(Near(At(0, 0), {255, 0, 0})) << "Draw behind an object";
    gl_.Clear();
    GreyBackdrop(5);
    far.Draw2();
    EXPECT_TRUE(Near(At(0, 0), kGrey)) << "Draw2 behind an object";

    gl_.Clear();
    // Draw leaves no depth behind, so grey drawn later at z = -5 paints over the polygon at z = 5.
    // What is drawn after Draw can cover it, whatever its distance.
    nearHalf.Draw();
    GreyBackdrop(-5);
    EXPECT_TRUE(Near(At(0, 0), kGrey)) << "an object behind after Draw";
    gl_.Clear();
    GreyBackdrop(-9);
    // Draw2 blends with the grey at -9 and stores its own depth. The later grey at -5 is farther
    // away and is rejected, so the blended colour stays.
    nearHalf.Draw2();
    GreyBackdrop(-5);
    EXPECT_TRUE(Near(At(0, 0), halfOverGrey)) << "an object behind after Draw2";
}

TEST_F(RegionDrawing, ConcaveOutlinesKeepTheirNotchesAndTheFillIsEven) {
    // One square unit is 16 * 16 = 256 pixels. The arrowhead is a triangle of 4.5 units less a
    // notch of 2.25, and 2.25 * 256 = 576. The L is a 3 x 3 square less a 1.5 x 1.5 corner, and
    // 6.75 * 256 = 1728.
    const struct {
        const char* name;
        std::vector<Xyz> corners;
        std::vector<std::array<double, 2>> filled, empty;
        int area;  // in pixels
    } cases[] = {
        {"arrowhead", {{-1.5f, -1.5f, 0}, {1.5f, 0, 0}, {-1.5f, 1.5f, 0}, {0, 0, 0}},
         {{0.75, 0}, {-1, -1.15}, {-1, 1.15}}, {{-1, 0}, {-0.3, 0.1}, {-1.4, -0.3}, {1.6, 0}}, 576},
        {"L", {{1.5f, -1.5f, 0}, {1.5f, 0, 0}, {0, 0, 0}, {0, 1.5f, 0}, {-1.5f, 1.5f, 0}, {-1.5f, -1.5f, 0}},
         {{-0.75, 0.75}, {0.75, -0.75}, {-0.75, -0.75}}, {{0.75, 0.75}, {0.2, 0.3}, {1.4, 1.4}}, 1728},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gl_.Clear();
        Polygon(c.corners, 1, 0x0000FF, 0.5f).Draw();
        for (const auto& p : c.filled) EXPECT_TRUE(Near(At(p[0], p[1]), {255, 128, 128})) << p[0] << ", " << p[1];
        for (const auto& p : c.empty) EXPECT_TRUE(Near(At(p[0], p[1]), kWhite)) << p[0] << ", " << p[1];
        // One layer everywhere: no pixel blended twice.
        const int half = gl_.CountPixels({255, 128, 128}, 3);
        // Allows 5 percent for pixels cut by slanted or bordering edges, which is 28 pixels for
        // the arrowhead and 86 for the L.
        EXPECT_NEAR(half, c.area, c.area / 20);
        // Every pixel has to be white or blended exactly once. A second layer would give about
        // (255, 64, 64), which neither count includes, so the sum would fall short of 4096.
        EXPECT_EQ(half + gl_.CountPixels(kWhite, 3), kPixels * kPixels);
    }
}

TEST_F(RegionDrawing, APolygonInADisplayListDrawsTheSame) {
    const CRegion region = Polygon({{-1.5f, -1.5f, 0}, {1.5f, 0, 0}, {-1.5f, 1.5f, 0}, {0, 0, 0}}, 4);
    const GLuint list = glGenLists(1);
    // GL_COMPILE records the commands without running them. The corners and colours are fixed at
    // that moment, so a list has to be built again after its region changes.
    glNewList(list, GL_COMPILE);
    region.Draw();
    glEndList();
    EXPECT_TRUE(Near(At(0.75, 0), kWhite)) << "nothing drawn while compiling";
    glCallList(list);
    glDeleteLists(list, 1);
    EXPECT_TRUE(Near(At(0.75, 0), {128, 255, 128}));
    EXPECT_TRUE(Near(At(-1, 0), kWhite));
}

TEST_F(RegionDrawing, DegeneratePolygonsDrawNothing) {
    // Three corners on one line enclose no area, two cannot form a polygon, and a new region has
    // no corners set. None of them may colour a pixel or leave a GL error.
    Polygon({{-1, -1, 0}, {0, 0, 0}, {1, 1, 0}}).Draw();
    Polygon({{-1, -1, 0}, {1, 1, 0}}).Draw();
    CRegion().Draw();
    EXPECT_EQ(gl_.CountPixels(kWhite, 0), kPixels * kPixels);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(RegionDrawing, StateLeftBehind) {
    // Packs the state into five characters: lighting, blending and depth test as 0 or 1, then F or
    // L for the polygon mode of front and back faces.
    const auto state = [] {
        GLint modes[2] = {};
        glGetIntegerv(GL_POLYGON_MODE, modes);
        return std::to_string(glIsEnabled(GL_LIGHTING)) + std::to_string(glIsEnabled(GL_BLEND)) +
               std::to_string(glIsEnabled(GL_DEPTH_TEST)) + (modes[0] == GL_FILL ? "F" : "L") +
               (modes[1] == GL_FILL ? "F" : "L");
    };
    // Sets lighting, blending and polygon mode to the opposite of what Draw leaves, so that each
    // change shows. The depth test is a parameter because Draw2 keeps whatever it finds.
    const auto prepare = [](bool depth) {
        glDisable(GL_LIGHTING);
        glEnable(GL_BLEND);
        depth ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    };
    CRegion region = Polygon(Square());

    region.Hide = true;
    prepare(false);
    // A hidden region has to return before its first state change, not just skip its vertices.
    region.Draw();
    EXPECT_EQ(state(), "010LL") << "hidden: untouched";
    region.Draw2();
    EXPECT_EQ(state(), "010LL") << "hidden: untouched";
    EXPECT_EQ(gl_.CountPixels(kWhite, 0), kPixels * kPixels);

    region.Hide = false;
    prepare(false);
    // Draw does not restore the caller's state. It turns the depth test on and sets filled
    // polygons even where the caller had the test off and lines chosen, so code that needs another
    // state must set it again afterwards.
    region.Draw();
    EXPECT_EQ(state(), "101FF") << "Draw: lighting on, blending off, depth test on, filled";
    prepare(false);
    // Draw2 also ends with lighting on and blending off, but the depth test stays off here and on
    // in the next round, and the line mode is kept.
    region.Draw2();
    EXPECT_EQ(state(), "100LL") << "Draw2: depth test and polygon mode as they were";
    prepare(true);
    region.Draw2();
    EXPECT_EQ(state(), "101LL");
}

TEST_F(RegionDrawing, TheWorkPlaneLeavesNoColour) {
    Doc().gWorkPlane->Draw2();
    // Tolerance 0 means that even one slightly tinted pixel would be noticed.
    EXPECT_EQ(gl_.CountPixels(kWhite, 0), kPixels * kPixels);
}
