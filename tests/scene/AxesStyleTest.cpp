// The axes style record: what a new instance holds and what SetDefault restores or keeps, its tick
// steps, its background directions and its text form.
#include "document/DocumentContainer.h"
#include "scene/AxisStyle.h"
#include "scene/SceneView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace {

// The assigned values all differ from what SetDefault restores, so a field that is reset can be
// told from one that is kept. AxisStyle, BackColor and ShowPI must survive the call. Show and
// BetterFonts start false in a new instance and become true.
TEST(AxesStyle, SetDefaultRestoresThe3DChoicesAndKeepsThe2DOnes) {
    AxisStyle style;
    EXPECT_FALSE(style.Show);
    EXPECT_FALSE(style.BetterFonts);
    style.ShowXYPanel = true;
    style.TitleX = "Time";
    style.XZPanelMaterial = 9;
    style.AxisWidth = 3;
    style.AxisStyle = 2;
    style.BackColor = 0x123456;
    style.ShowPI = true;
    style.SetDefault();
    EXPECT_TRUE(style.Show);
    EXPECT_FALSE(style.ShowXYPanel);
    EXPECT_EQ(style.TitleX, "X");
    EXPECT_EQ(style.XZPanelMaterial, 4);
    EXPECT_EQ(style.AxisWidth, 1);
    EXPECT_TRUE(style.BetterFonts);
    EXPECT_EQ(style.AxisStyle, 2);
    EXPECT_EQ(style.BackColor, 0x123456);
    EXPECT_TRUE(style.ShowPI);
    // 204 in each of the three low bytes makes 13421772, the same number that Save writes for the
    // panel colours.
    EXPECT_EQ(style.XYPanelColor, 204 + 204 * 256 + 204 * 65536);
}

TEST(AxesStyle, NewDocumentsResetTheAnglesAndIn3DTheLightAndStyle) {
    auto& view = *Doc().sceneView;
    // A bare AxisStyle starts with Show false, so the style held by the document's view is not in
    // that bare state.
    EXPECT_TRUE(view.gAxis.Show);
    view.gAxis.BackColor = 7;
    view.gAxis.TitleY = "v";
    // Only x and y of the light go back to 100. The z of 3 and the w of 1 set here have to come
    // through the new 3D document unchanged.
    view.gLight.Position = {1, 2, 3, 1};
    view.NewDocument3D();
    EXPECT_EQ(view.gScene.RotRoll, 111);
    EXPECT_EQ(view.gScene.RotPitch, -41);
    EXPECT_EQ(view.gScene.RotYaw, 60);
    EXPECT_EQ(view.gLight.Position, (std::array<float, 4>{100, 100, 3, 1}));
    EXPECT_TRUE(view.gAxis.BetterFonts);
    EXPECT_EQ(view.gAxis.TitleY, "Y");
    EXPECT_EQ(view.gAxis.BackColor, 7);
    // The title is changed again because the 3D document has just reset it to "Y". The 2D document
    // must leave "v" in place while it turns BetterFonts off.
    view.gAxis.TitleY = "v";
    view.NewDocument2D();
    EXPECT_EQ(view.gScene.RotRoll, 0);
    EXPECT_FALSE(view.gAxis.BetterFonts);
    EXPECT_EQ(view.gAxis.TitleY, "v");
}

// Steps 0.2, 0.5 or 1 times the power of ten by the range's leading digits; lower and upper the
// multiples at or above the ends.
TEST(AxesStyle, CoordPicksRoundStepsAndTheMultiplesAtOrAboveTheEnds) {
    struct Case {
        double vmin, vmax, step, lower, upper;
        int32_t k;
    };
    // k counts the steps from lower to upper, so there are k + 1 ticks. For -0.013 to 0.027 the
    // range is 0.04, leading digit 4, which gives a step of 0.005. The ends move up to -0.01 and
    // 0.03, and 0.04 / 0.005 is 8.
    const Case cases[] = {
        {-10, 10, 5, -10, 10, 4},            // leading 2
        {-8, 8, 2, -8, 8, 8},                // leading 1.6
        {-6, 6, 2, -6, 6, 6},
        {0.3, 7.1, 1, 1, 8, 7},              // leading 6.8; upper above vmax
        {0, 1, 0.2, 0, 1, 5},                // a range of exactly a power of ten
        {0, 1000, 200, 0, 1000, 5},
        {-1000, 1000, 500, -1000, 1000, 4},
        {-0.013, 0.027, 0.005, -0.01, 0.03, 8},
        {1e6, 1e6 + 3, 0.5, 1e6, 1e6 + 3, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vmin << ".." << c.vmax);
        double step = 0, lower = 0, upper = 0;
        int32_t k = 0;
        ASSERT_TRUE(AxisStyle::Coord(c.vmin, c.vmax, step, lower, upper, k));
        // The tolerance scales with the step, so a step of 0.005 is checked as strictly as one of
        // 500. Exact equality would fail on steps such as 0.2 that have no exact binary form.
        EXPECT_NEAR(step, c.step, c.step * 1e-9);
        EXPECT_NEAR(lower, c.lower, c.step * 1e-9);
        EXPECT_NEAR(upper, c.upper, c.step * 1e-9);
        EXPECT_EQ(k, c.k);
    }
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    // Equal ends, reversed ends, NaN and infinite ends have no usable range, so Coord returns
    // false for them.
    const std::pair<double, double> refused[] = {{1, 1}, {2, 1}, {nan, 1}, {0, inf}, {-inf, inf}};
    for (const auto& [vmin, vmax] : refused) {
        double step = 7, lower = 7, upper = 7;
        int32_t k = 7;
        EXPECT_FALSE(AxisStyle::Coord(vmin, vmax, step, lower, upper, k)) << vmin << ".." << vmax;
        // A refused call must leave its outputs alone: four untouched sevens add up to 28.
        EXPECT_EQ(step + lower + upper + k, 28);
    }
}

TEST(AxesStyle, BackgroundStylesRunInEighteenDirectionsAfterTheFlatOne) {
    struct Case {
        int32_t style;
        bool twoColours;
        float dx, dy;
    };
    // Styles 2 to 19 turn by 20 degrees each, and dy is the negative sine. Style 3 is at 20
    // degrees (0.9397, -0.3420), style 11 at 180, and style 19 at 340, where dy is positive again.
    // Styles 0, 1 and 20 lie outside that run and count as flat.
    const Case cases[] = {{1, false, 0, 0},   {0, false, 0, 0},  {20, false, 0, 0}, {2, true, 1, 0},
                          {11, true, -1, 0},  {19, true, 0.9397f, 0.3420f}, {3, true, 0.9397f, -0.3420f}};
    for (const Case& c : cases) {
        float dx = 0, dy = 0;
        EXPECT_EQ(AxisStyle::BackgroundDirection(c.style, dx, dy), c.twoColours) << c.style;
        if (!c.twoColours) continue;
        EXPECT_NEAR(dx, c.dx, 1e-4) << c.style;
        EXPECT_NEAR(dy, c.dy, 1e-4) << c.style;
    }
}

TEST(AxesStyle, SaveWritesTheFieldsInOrderWithoutTheAxisStyle) {
    AxisStyle style;
    EXPECT_EQ(style.Save(),
              "0 0 0 0 1 1 1 2 2 2 @X@ @Y@ @Z@ 1 1 1 13421772 13421772 13421772 10066329 10066329 10066329 "
              "4 4 4 0 1 0 0 0 0 2 65280 16777215 65280 65280 0 1 0");
    // Of the four changes below, three reach the text: the second title, the tenth value and the
    // last one. The titles stand between @ signs, which keeps one with spaces recognisable as a
    // single field.
    style.AxisStyle = 2;
    style.TitleY = "v in m/s";
    style.ShowPI = true;
    style.LabelNumZ = -3;
    EXPECT_EQ(style.Save(),
              "0 0 0 0 1 1 1 2 2 -3 @X@ @v in m/s@ @Z@ 1 1 1 13421772 13421772 13421772 10066329 10066329 "
              "10066329 4 4 4 0 1 0 0 0 0 2 65280 16777215 65280 65280 0 1 1");
}

}  // namespace
