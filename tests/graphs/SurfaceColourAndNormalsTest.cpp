// Colour-map lookup, legend ticks, and the normals of a surface grid with closed seams.
#include "graphs/CSurface.h"
#include "graphs/SurfaceColourMap.h"
#include "graphs/SurfaceNormals.h"
#include "document/DocumentContainer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SurfaceColourMapTest, Lookup) {
    struct Case {
        const char* map;
        float pct;
        float r, g, b;  // 0..255
    };
    const Case cases[] = {
        {"RAINBOW", 10, 76.5f, 51, 255}, {"rainbow", 20, 0, 0, 255},  {"", 0, 153, 102, 255},
        {"@Grey", 50, 125, 125, 125},    {"marine", 100, 255, 255, 128}, {"RAINBOW", 150, 255, 0, 0},
        {"nothing", 50, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto rgb = SurfaceColourMap::Named(c.map).Colour(c.pct, 0, 100);
        EXPECT_NEAR(rgb.red * 255, c.r, 1e-3) << c.map << ' ' << c.pct;
        EXPECT_NEAR(rgb.green * 255, c.g, 1e-3) << c.map << ' ' << c.pct;
        EXPECT_NEAR(rgb.blue * 255, c.b, 1e-3) << c.map << ' ' << c.pct;
    }
}

TEST(SurfaceColourMapTest, NiceTicks) {
    struct Case {
        float lo, hi, step, first, last;
        int16_t count;
    };
    const Case cases[] = {{0, 1, 0.2f, 0, 0.8f, 4}, {0, 10, 2, 0, 10, 5}, {-1, 1, 0.5f, -1, 1, 4},
                          {0, 7, 1, 0, 7, 7},       {3, 3, 0.5f, 0, 3, 6}};
    for (const Case& c : cases) {
        float step = 0, first = 0, last = 0;
        int16_t count = 0;
        ASSERT_TRUE(SurfaceColourMap::NiceTicks(c.lo, c.hi, step, first, last, count)) << c.lo << ".." << c.hi;
        EXPECT_FLOAT_EQ(step, c.step);
        EXPECT_NEAR(first, c.first, 1e-6);
        EXPECT_NEAR(last, c.last, 1e-6) << c.lo << ".." << c.hi;
        EXPECT_EQ(count, c.count) << c.lo << ".." << c.hi;
    }
    float step = 0, first = 0, last = 0;
    int16_t count = 0;
    EXPECT_FALSE(SurfaceColourMap::NiceTicks(2, 1, step, first, last, count)) << "no ticks for a range below 0";
}

class SurfaceNormalsTest : public ::testing::Test {
protected:
    void SetUp() override { Doc().Reset(); }
    void TearDown() override { Doc().Reset(); }
};

TEST_F(SurfaceNormalsTest, FlatRectangleIsOpen) {
    CSurface s = CSurface::Init({"SF0001", "", 2, 3, "x", "y", "0", 3, 2, "0", "3", "0", "2"});
    s.FunForm = 2;
    ASSERT_TRUE(s.GetPoints());
    const SurfaceNormals n(s.Samples(), s.GetBox());
    EXPECT_FALSE(n.ClosedInI());
    EXPECT_FALSE(n.ClosedInJ());
    for (int32_t i = 0; i <= 3; ++i)
        for (int32_t j = 0; j <= 2; ++j) EXPECT_FLOAT_EQ(std::fabs(n.Vertex(i, j).z), 1);
}

TEST_F(SurfaceNormalsTest, CylinderSeamHasNoCrease) {
    CSurface s = CSurface::Init({"SF0001", "", 2, 3, "cos(v)", "sin(v)", "u", 4, 24, "0", "4", "0", "2*PI"});
    s.FunForm = 3;
    ASSERT_TRUE(s.GetPoints());
    const SurfaceNormals n(s.Samples(), s.GetBox());
    ASSERT_TRUE(n.ClosedInJ());
    for (int32_t i = 0; i <= 4; ++i) {
        const auto& a = n.Vertex(i, 0);
        const auto& b = n.Vertex(i, 24);
        EXPECT_FLOAT_EQ(a.x, b.x);
        EXPECT_FLOAT_EQ(a.y, b.y);
        EXPECT_NEAR(std::fabs(a.x), 1, 1e-5) << "the seam's normal points straight out, row " << i;
        EXPECT_NEAR(a.y, 0, 1e-5);
    }
}

}  // namespace
