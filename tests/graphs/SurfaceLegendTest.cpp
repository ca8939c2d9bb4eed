// The colour legend read from pixels: the bar shades from the second colour to the first, or through
// the colour map, and nothing is drawn for a single colour, a space curve or an empty range.
#include "document/DocumentContainer.h"
#include "graphs/CSurface.h"
#include "graphs/SurfaceLegend.h"
#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

class SurfaceLegendTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl_.IsValid());
        Doc().Reset();
        gl_.Clear();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, 100, 0, 100, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    void TearDown() override { Doc().Reset(); }

    static CSurface Graph(int32_t kind, int32_t fill) {
        CSurface g = CSurface::Init({"SF0001", "", kind, 3, "x", "y", "x", 2, 2, "0", "1", "0", "1", fill, 0x0000FF,
                                     0xFF0000});
        g.ColorName = "Rainbow";
        return g;
    }
    // The bar's middle column, near its bottom and near its top (x 83.5, y 32 and 68 of 100).
    std::array<uint8_t, 3> Bottom() const { return gl_.Pixel(53, 20); }
    std::array<uint8_t, 3> Top() const { return gl_.Pixel(53, 43); }

    GlTestContext gl_{64, 64};
    const BoundingBox box_{-1, 1, -2, 2, 0, 10};
};

TEST_F(SurfaceLegendTest, TheBarShadesAsTheFaces) {
    SurfaceLegend::Draw(Graph(2, 1), box_);
    EXPECT_GT(Bottom()[2], 200) << "the second colour (blue) at the bottom";
    EXPECT_LT(Bottom()[0], 60);
    EXPECT_GT(Top()[0], 200) << "the first colour (red) at the top";
    EXPECT_LT(Top()[2], 60);

    gl_.Clear();
    SurfaceLegend::Draw(Graph(2, 5), box_);
    EXPECT_GT(Bottom()[2], 200) << "the map's purple-blue low end";
    EXPECT_GT(Top()[0], 200) << "its orange-red high end";
    EXPECT_LT(Top()[2], 60);
    EXPECT_GT(gl_.CountPixels({0, 0, 0}, 60), 20) << "outline and ticks";
}

TEST_F(SurfaceLegendTest, NothingForASingleColourACurveOrAnEmptyRange) {
    SurfaceLegend::Draw(Graph(2, 4), box_);
    SurfaceLegend::Draw(Graph(1, 1), box_);
    SurfaceLegend::Draw(Graph(2, 1), BoundingBox{1, 1, 0, 0, 0, 0});
    EXPECT_EQ(gl_.CountPixels({255, 255, 255}, 0), 64 * 64);
}

}  // namespace
