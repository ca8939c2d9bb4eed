// The View Setting, Light Properties and axis dialogs' logic: opening with the current values, the
// checks of OK before anything is written, and Cancel writing nothing.
#include "document/DocumentContainer.h"
#include "scene/Axis2DDialog.h"
#include "scene/Axis3DDialog.h"
#include "scene/LightDialog.h"
#include "scene/SceneView.h"
#include "scene/ViewSettingDialog.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>

namespace {

class ViewDialogsTest : public testing::Test {
protected:
    void SetUp() override { Doc().Reset(); }

    void ExpectOneIllegalData() {
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(ui_.messages[0].prompt, "Illegal data exist.");
        EXPECT_EQ(ui_.messages[0].title, "Error");
        EXPECT_EQ(ui_.messages[0].style, UserInterface::Exclamation);
        ui_.messages.clear();
    }

    SceneView& View() { return *Doc().sceneView; }

    RecordingUserInterface ui_;
};

TEST_F(ViewDialogsTest, ViewSettingShowsAndAppliesTheIntervals) {
    View().gMinX = -2.5f;
    ViewSettingDialog dialog;
    dialog.Form_Load();
    EXPECT_EQ(dialog.Text[0], "-2.5");
    EXPECT_EQ(dialog.Text[5], "500");
    EXPECT_EQ(dialog.Projection, 1);
    dialog.Text[1] = "1,5";
    dialog.Text[4] = " -7 ";
    dialog.Projection = 2;
    ASSERT_TRUE(dialog.Command1_Click());
    EXPECT_FLOAT_EQ(View().gMaxX, 1.5f);
    EXPECT_FLOAT_EQ(View().gMinZ, -7);
    EXPECT_EQ(dialog.Text[1], "1.5");
    EXPECT_EQ(View().gView.ProjectType, 2);
}

TEST_F(ViewDialogsTest, ViewSettingTakesBackTheExponentFormItShows) {
    View().gMaxY = 1e8f;
    ViewSettingDialog dialog;
    dialog.Form_Load();
    EXPECT_EQ(dialog.Text[3], "1E+08");
    ASSERT_TRUE(dialog.Command1_Click());
    EXPECT_FLOAT_EQ(View().gMaxY, 1e8f);
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(ViewDialogsTest, ViewSettingValidatesBeforeApplyingAnything) {
    for (const char* bad : {"abc", "1-2", "E", "1E+40"}) {
        SCOPED_TRACE(bad);
        ViewSettingDialog dialog;
        dialog.Form_Load();
        dialog.Projection = 2;
        dialog.Text[0] = bad;
        dialog.Text[3] = "9";
        EXPECT_FALSE(dialog.Command1_Click());
        ExpectOneIllegalData();
        EXPECT_EQ(View().gView.ProjectType, 1);
        EXPECT_FLOAT_EQ(View().gMaxY, 500);
    }
}

TEST_F(ViewDialogsTest, LightShowsAndAppliesEveryField) {
    LightDialog dialog;
    dialog.Form_Load();
    EXPECT_TRUE(dialog.Check1);
    EXPECT_EQ(dialog.Text[0], "100");
    EXPECT_EQ(dialog.Text[3], "1");
    dialog.Check1 = false;
    dialog.Check2 = false;
    dialog.Text[3] = "0";
    dialog.Text[5] = "0.25";
    dialog.Text[15] = "2";
    ASSERT_TRUE(dialog.Command1_Click());
    const Lighting& light = View().gLight;
    EXPECT_FALSE(light.Enabled);
    EXPECT_EQ(light.TwoSides, 0);
    EXPECT_EQ(light.GlobalAmbient, 1);
    EXPECT_EQ(light.Position[3], 0);
    EXPECT_FLOAT_EQ(light.Diffuse[1], 0.25f);
    EXPECT_FLOAT_EQ(light.Specular[3], 2);
}

TEST_F(ViewDialogsTest, LightRefusesABoxThatIsNoNumber) {
    LightDialog dialog;
    dialog.Form_Load();
    dialog.Check1 = false;
    dialog.Text[7] = "red";
    EXPECT_FALSE(dialog.Command1_Click());
    ExpectOneIllegalData();
    EXPECT_TRUE(View().gLight.Enabled);
}

TEST_F(ViewDialogsTest, Axis2DWritesEveryChoiceOnOkOnly) {
    Axis2DDialog dialog;
    dialog.Form_Load();
    EXPECT_EQ(dialog.SelStyle, 2);
    EXPECT_FALSE(dialog.RatiosEnabled());
    dialog.ScaleType = 3;
    dialog.Text1 = "2";
    dialog.Text2 = "0,5";
    dialog.Combo1Text = "4.5";
    dialog.Colour[1] = 0xFF;
    dialog.SelStyle = 7;
    dialog.Check9 = false;
    dialog.Command2_Click();
    EXPECT_EQ(View().gScaleType, 1);
    ASSERT_TRUE(dialog.Command1_Click());
    EXPECT_TRUE(View().gAxisDlgOK);
    EXPECT_EQ(View().gScaleType, 3);
    EXPECT_FLOAT_EQ(View().gScaleRatioY, 0.5f);
    EXPECT_EQ(View().gAxis.AxisWidth, 4);
    EXPECT_EQ(View().gAxis.PriGridColor, 0xFF);
    EXPECT_EQ(View().gAxis.BackStyle, 7);
    EXPECT_FALSE(Doc().view.gShowLegend);

    Axis2DDialog again;
    again.Form_Load();
    EXPECT_EQ(again.Text1, "2");
    EXPECT_EQ(again.Text2, "0.5");
    EXPECT_TRUE(again.RatiosEnabled());
}

TEST_F(ViewDialogsTest, Axis2DRefusesBadWidthsAndRatios) {
    struct Case {
        const char* width;
        int scale;
        const char* ratio;
    };
    for (const Case c : {Case{"6", 1, "1"}, Case{"0", 1, "1"}, Case{"wide", 1, "1"}, Case{"2", 3, ""},
                         Case{"2", 3, "0"}, Case{"2", 3, "1E+39"}}) {
        SCOPED_TRACE(c.width + std::string(" ") + c.ratio);
        Axis2DDialog dialog;
        dialog.Form_Load();
        dialog.Combo1Text = c.width;
        dialog.ScaleType = c.scale;
        dialog.Text1 = c.ratio;
        dialog.Check1 = false;
        EXPECT_FALSE(dialog.Command1_Click());
        ExpectOneIllegalData();
        EXPECT_TRUE(View().gAxis.Show);
        EXPECT_FALSE(View().gAxisDlgOK);
    }
    // A ratio box is not read without "Custom".
    Axis2DDialog dialog;
    dialog.Form_Load();
    dialog.Text1 = "junk";
    EXPECT_TRUE(dialog.Command1_Click());
}

TEST_F(ViewDialogsTest, Axis3DTakesPanelChoicesOnlyInPanelStyleWithTheAxesShown) {
    for (const bool lineStyle : {true, false}) {
        SCOPED_TRACE(lineStyle);
        Doc().Reset();
        Axis3DDialog dialog;
        dialog.Form_Load();
        EXPECT_EQ(dialog.PanelMaterial[0], 3);
        dialog.AxisStyle = lineStyle ? 2 : 1;
        dialog.Intervals[0] = "2.5";
        dialog.Intervals[1] = "3.5";
        dialog.Titles[2] = "";
        dialog.PanelMaterial[2] = 12;
        dialog.PanelColour[1] = 0xFF;
        ASSERT_TRUE(dialog.Command1_Click());
        const AxisStyle& axis = View().gAxis;
        EXPECT_EQ(axis.AxisStyle, lineStyle ? 2 : 1);
        // Colours are kept in either style.
        EXPECT_EQ(axis.XZPanelColor, 0xFF);
        EXPECT_EQ(axis.LabelNumX, 2);
        EXPECT_EQ(axis.LabelNumY, lineStyle ? 2 : 4);
        EXPECT_EQ(axis.TitleZ, lineStyle ? "Z" : "");
        EXPECT_EQ(axis.YZPanelMaterial, lineStyle ? 4 : 13);
    }
}

TEST_F(ViewDialogsTest, Axis3DCancelKeepsTheShownSwitchAndColours) {
    Axis3DDialog dialog;
    dialog.Form_Load();
    dialog.Check1 = false;
    dialog.GridColour[0] = 0xFF;
    dialog.Command2_Click();
    EXPECT_TRUE(View().gAxis.Show);
    EXPECT_EQ(View().gAxis.XYGridColor, AxisStyle::kPanelGridColor);
    EXPECT_FALSE(View().gAxisDlgOK);
}

TEST_F(ViewDialogsTest, Axis3DRefusesBadCountsAndRatios) {
    Axis3DDialog dialog;
    dialog.Form_Load();
    dialog.Intervals[2] = "many";
    dialog.Check11 = false;
    EXPECT_FALSE(dialog.Command1_Click());
    ExpectOneIllegalData();
    dialog.Intervals[2] = "3";
    dialog.ScaleType = 3;
    dialog.Ratio = {"1", "2", "x"};
    EXPECT_FALSE(dialog.Command1_Click());
    ExpectOneIllegalData();
    EXPECT_EQ(View().gScaleType, 1);
    dialog.Ratio = {"1", "2", "3"};
    ASSERT_TRUE(dialog.Command1_Click());
    EXPECT_FLOAT_EQ(View().gScaleRatioZ, 3);
    EXPECT_EQ(View().gAxis.LabelNumZ, 3);
}

}  // namespace
