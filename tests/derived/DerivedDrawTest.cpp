// What sectors, ribbons, spheres and intersecting lines draw, read from pixels: the blend of a
// translucent sector over a polygon, the colours by draw mode, the GL state each leaves, blue
// segments where two polygons cross, and the scene's kept arrays after a move.
#include "derived/CSectorSurface.h"
#include "derived/CIntersectionLine.h"
#include "derived/CRibbonSurface.h"
#include "derived/CSphere.h"
#include "derived/DerivedTestSupport.h"
#include "scene/SceneArrays.h"
#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace DerivedTest;

// The tests clear the canvas to this colour and compare with zero tolerance, so a count of 64 * 64
// means that nothing at all was drawn.
constexpr std::array<uint8_t, 3> kWhite{255, 255, 255};

// Tests share the one document behind Doc(), so it is reset both before and after each of them.
// The GL context is a member, and gtest builds a new fixture for each test, so no GL state carries
// over from one test to the next.
class DerivedDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test reads pixels without
        // a context.
        ASSERT_TRUE(gl_.IsValid());
        Doc().Reset();
        gl_.Clear();
        // as a frame's opening leaves them
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_LIGHTING);
        glDisable(GL_BLEND);
    }
    void TearDown() override { Doc().Reset(); }

    // A square from -0.8 to 0.8 in the plane z = 0 (the canvas shows -1..1).
    void Square(const std::string& id, int first) {
        // Takes the four point numbers from first to first + 3, so callers must keep these free:
        // Square(id, 10) uses 10 to 13. On the 64-pixel canvas the edges fall at (-0.8 + 1) / 2 *
        // 64 = 6.4 and 57.6.
        std::vector<std::string> ids;
        const float corners[4][2] = {{-0.8f, -0.8f}, {0.8f, -0.8f}, {0.8f, 0.8f}, {-0.8f, 0.8f}};
        for (int k = 0; k < 4; ++k) {
            ids.push_back(DocumentContainer::FormatID("PT", first + k));
            AddPoint(ids.back(), corners[k][0], corners[k][1]);
        }
        AddRegion(id, ids);
    }

    // The tolerance absorbs rounding in the blend: 0.7 * 255 is 178.5, which may be stored as 178
    // or 179.
    static bool Close(std::array<uint8_t, 3> pixel, std::array<int, 3> expected, int tolerance = 3) {
        for (int k = 0; k < 3; ++k)
            if (std::abs(int(pixel[k]) - expected[k]) > tolerance) return false;
        return true;
    }

    GlTestContext gl_{64, 64};
};

// Black at alpha 0.3 keeps 0.7 of what lies below it: 255 * 0.7 is about 179, in the red channel
// alone over the polygon and in all three over the white canvas. Both figures lie in z = 0, so the
// blend must come out right at equal depth.
TEST_F(DerivedDrawTest, BlackSectorAtThreeTenthsOverARedPolygon) {
    Square("RG0010", 1);
    const auto red = Doc().gRegions.Item("RG0010");
    // Colours hold red in the low byte, so 0x0000FF is red and 0xFF0000 is blue.
    red->ForeColor = 0x0000FF;
    red->Alpha = 1;
    red->DrawMode = 1;
    // a sector over a hidden triangle whose first corner is the apex: the triangle itself
    AddPoint("PT0020", -1, 0);
    AddPoint("PT0021", 1, -1);
    AddPoint("PT0022", 1, 1);
    AddRegion("RG0026", {"PT0020", "PT0021", "PT0022"});
    Doc().gRegions.Item("RG0026")->Hide = true;
    auto fan = Doc().gSectorSurfaces.Add("FA0030", 0, 0.3f, "PT0020", "RG0026", "FA0030");
    fan->InitPos();
    SceneArrays::DrawAll();
    // Column 45 is x = 0.42, inside both figures. Column 60 is x = 0.89, past the square's edge at
    // 0.8 but still in the triangle. Pixel (10, 50) is near (-0.67, 0.58), where the triangle is
    // only about 0.16 high to either side of y = 0, so the square shows alone.
    const auto overRed = gl_.Pixel(45, 32), overWhite = gl_.Pixel(60, 32), redAlone = gl_.Pixel(10, 50);
    EXPECT_TRUE(Close(redAlone, {255, 0, 0})) << int(redAlone[0]) << ' ' << int(redAlone[1]);
    EXPECT_TRUE(Close(overRed, {179, 0, 0})) << int(overRed[0]) << ' ' << int(overRed[1]) << ' ' << int(overRed[2]);
    EXPECT_TRUE(Close(overWhite, {179, 179, 179})) << int(overWhite[0]);
}

// The sector's own colour 0x00FFFF is yellow and appears in mode 1. Mode 0 gives black, mode 2 the
// complement (blue), mode 3 the canvas's background colour and mode 4 green. The five results all
// differ, so no mode can pass for another.
TEST_F(DerivedDrawTest, ColoursByDrawMode) {
    AddPoint("PT0001", 0, 0);
    Square("RG0002", 10);
    Doc().gRegions.Item("RG0002")->Hide = true;
    auto fan = Doc().gSectorSurfaces.Add("FA0003", 0x00FFFF, 1, "PT0001", "RG0002", "FA0003");
    fan->InitPos();
    // A grey that no other mode yields, so mode 3 must really read it from the canvas.
    Doc().canvas.gBackColor = 0x808080;
    struct Case {
        int32_t mode;
        std::array<int, 3> rgb;
    };
    const Case cases[] = {{0, {0, 0, 0}}, {1, {255, 255, 0}}, {2, {0, 0, 255}}, {3, {128, 128, 128}}, {4, {0, 255, 0}}};
    for (const Case& c : cases) {
        gl_.Clear();
        // The mode is changed after InitPos and the sector is not rebuilt: Draw has to read it
        // afresh.
        fan->DrawMode = c.mode;
        fan->Draw();
        EXPECT_TRUE(Close(gl_.Pixel(32, 20), c.rgb)) << "draw mode " << c.mode;
    }
    fan->Hide = true;
    gl_.Clear();
    fan->Draw();
    EXPECT_EQ(gl_.CountPixels(kWhite, 0), 64 * 64) << "hidden";
}

// Alpha 0.3 makes all three objects translucent, so blending that a draw turned on and did not
// turn off again would be seen here.
TEST_F(DerivedDrawTest, EachDrawLeavesLightingOnBlendingOffAndTheDepthTestOn) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 0.5f, 0, 0.5f);
    Square("RG0003", 10);
    AddCircle("CR0004", "PT0001", "PT0002");
    auto fan = Doc().gSectorSurfaces.Add("FA0005", 0, 0.3f, "PT0001", "RG0003", "FA0005");
    fan->InitPos();
    auto ribbon = Doc().gRibbonSurfaces.Add("RB0006", 0, 0.3f, "CR0004", "RG0003", "RB0006");
    ribbon->InitPos();
    CSphere s;
    s.ID = "SP0007";
    // Nearly 2 pi and pi, the full ranges of the two angles, give a whole sphere.
    s.AngleATo = 6.2832f;
    s.AngleBTo = 3.1416f;
    s.Alpha = 0.3f;
    s.LKID = "PT0001";
    s.LKID2 = "PT0002";
    auto sphere = Doc().gSpheres.Add(s, s.ID);
    sphere->InitPos();
    // The lambdas have different types, so std::function wraps them to let one loop run the same
    // checks on each.
    for (const auto& draw : std::initializer_list<std::function<void()>>{
             [&] { fan->Draw(); }, [&] { ribbon->Draw(); }, [&] { sphere->Draw(); }}) {
        gl_.Clear();
        draw();
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
        // Without this, a Draw that returned early would pass the state checks without having been
        // tested.
        EXPECT_LT(gl_.CountPixels(kWhite, 0), 64 * 64) << "something was drawn";
    }
}

TEST_F(DerivedDrawTest, BlueSegmentsWhereTwoPolygonsCross) {
    Square("RG0010", 1);
    // a square standing in the plane y = 0.2, crossing the first along a line of x
    AddPoint("PT0011", -0.5f, 0.2f, -0.5f);
    AddPoint("PT0012", 0.5f, 0.2f, -0.5f);
    AddPoint("PT0013", 0.5f, 0.2f, 0.5f);
    AddPoint("PT0014", -0.5f, 0.2f, 0.5f);
    AddRegion("RG0015", {"PT0011", "PT0012", "PT0013", "PT0014"});
    auto line = Doc().gIntersectionLines.Add("IL0020", 0xFF0000, "RG0010", "RG0015", "IL0020");
    line->DrawMode = 1;
    line->InitLines();
    ASSERT_GE(line->LineNum(), 1);
    SceneArrays::DrawAll();
    // (0.2 + 1) / 2 * 64 = 38.4, so the crossing lies in row 38.
    const int row = int((0.2f + 1) / 2 * 64);
    const auto bluish = [&](int x, int y) {
        const auto p = gl_.Pixel(x, y);
        return p[2] > 200 && p[0] < 140 && p[1] < 140;
    };
    // inside the line's smoothed ends, every column but one at each of the two joins of its segments
    int columns = 0;
    std::string missing;
    // The upright square spans x = -0.5 to 0.5, columns 16 to 48. The loop leaves out two at
    // either end and visits 28, so a count of 26 allows for the two joins.
    for (int x = 18; x < 46; ++x) {
        // Smoothing may spread the line into a neighbouring row, so one blue pixel among three
        // rows is enough.
        const bool blue = bluish(x, row - 1) || bluish(x, row) || bluish(x, row + 1);
        columns += blue;
        if (!blue) missing += std::to_string(x) + " ";
    }
    EXPECT_GE(columns, 26) << "a blue line along the crossing; missing " << missing;
    // Column 52 is x = 0.64: still on the flat square, which ends at 57.6, but beyond the upright
    // one, so a line drawn too long would show here.
    EXPECT_FALSE(bluish(52, row) || bluish(52, row + 1)) << "nothing beyond the upright square";
}

// One SceneArrays is built before the move and then updated, another is built afterwards from the
// same document, and both must draw the same pixels.
TEST_F(DerivedDrawTest, KeptArraysFollowAMoveAsArraysBuiltFromNothing) {
    AddPoint("PT0001", -0.5f, 0);
    AddPoint("PT0002", 0.3f, 0, 0.3f);
    Square("RG0003", 10);
    auto fan = Doc().gSectorSurfaces.Add("FA0005", 0xFF00FF, 0.5f, "PT0001", "RG0003", "FA0005");
    fan->InitPos();
    CSphere s;
    s.ID = "SP0007";
    s.AngleATo = 6.2832f;
    s.AngleBTo = 3.1416f;
    s.Alpha = 0.4f;
    s.LKID = "PT0001";
    s.LKID2 = "PT0002";
    auto sphere = Doc().gSpheres.Add(s, s.ID);
    sphere->InitPos();
    SceneArrays kept;
    kept.Rebuild();
    // PT0001 is the sector's apex and also one of the sphere's two points. Only the sphere is
    // rebuilt by hand below, yet the sector must be emitted again too.
    PointWithID("PT0001")->SetCoordinates(0.4f, 0.1f, 0);
    sphere->InitPos();
    kept.Update();
    // Three also means that PT0002, the square's corners and the region, none of which moved, are
    // not emitted again.
    EXPECT_EQ(kept.Emitted(), 3u) << "the apex point, the sector and the sphere";
    const auto pixels = [&](const SceneArrays& arrays) {
        gl_.Clear();
        arrays.Draw();
        std::vector<std::array<uint8_t, 3>> all;
        // Every second pixel in both directions gives 32 * 32 = 1024 samples, compared exactly
        // because both sets of arrays draw in the same context.
        for (int y = 0; y < 64; y += 2)
            for (int x = 0; x < 64; x += 2) all.push_back(gl_.Pixel(x, y));
        return all;
    };
    SceneArrays built;
    built.Rebuild();
    EXPECT_EQ(pixels(kept), pixels(built));
}

}  // namespace
