// The axes style record: what a new instance holds and what SetDefault restores or keeps.
#include "document/DocumentContainer.h"
#include "scene/AxisStyle.h"
#include "scene/SceneView.h"

#include <gtest/gtest.h>

namespace {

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
    EXPECT_EQ(style.XYPanelColor, 204 + 204 * 256 + 204 * 65536);
}

TEST(AxesStyle, NewDocumentsResetTheAnglesAndIn3DTheLightAndStyle) {
    auto& view = *Doc().sceneView;
    EXPECT_TRUE(view.gAxis.Show);
    view.gAxis.BackColor = 7;
    view.gAxis.TitleY = "v";
    view.gLight.Position = {1, 2, 3, 1};
    view.NewDocument3D();
    EXPECT_EQ(view.gScene.RotRoll, 111);
    EXPECT_EQ(view.gScene.RotPitch, -41);
    EXPECT_EQ(view.gScene.RotYaw, 60);
    EXPECT_EQ(view.gLight.Position, (std::array<float, 4>{100, 100, 3, 1}));
    EXPECT_TRUE(view.gAxis.BetterFonts);
    EXPECT_EQ(view.gAxis.TitleY, "Y");
    EXPECT_EQ(view.gAxis.BackColor, 7);
    view.gAxis.TitleY = "v";
    view.NewDocument2D();
    EXPECT_EQ(view.gScene.RotRoll, 0);
    EXPECT_FALSE(view.gAxis.BetterFonts);
    EXPECT_EQ(view.gAxis.TitleY, "v");
}

}  // namespace
