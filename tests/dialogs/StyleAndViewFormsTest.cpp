// The style dialogs, View Setting, Light Properties and the two axis dialogs driven through their
// widgets.
#include "dialogs/DialogFormTestSupport.h"
#include "document/DocumentHistory.h"
#include "kernel/DocumentTestSupport.h"
#include "scene/SceneView.h"
#include "scene/ui/AxisForm2D.h"
#include "scene/ui/AxisForm3D.h"
#include "scene/ui/LightForm.h"
#include "scene/ui/ViewSettingForm.h"
#include "support/RecordingUserInterface.h"
#include "window/ui/StyleForm.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>

using namespace FormTest;

namespace {

// Checks that settings reach the shared document and its scene view on an accepted OK, and that
// Cancel or a refused OK leaves the checked values alone. Each test shows a form, changes widgets
// found by object name, presses a button and then reads the stored fields directly. Colour choices
// are queued on the recording user interface before the click that asks for them. Where Cancel is
// tried first, a second form is opened afterwards, which also shows that the abandoned edits did
// not carry over.
class StyleAndViewFormsTest : public testing::Test {
protected:
    RecordingUserInterface ui_;
    // Bound when the fixture is constructed, so sceneView has to be set by then and the same
    // object must stay in place throughout the test.
    SceneView& view_ = *Doc().sceneView;
};

TEST_F(StyleAndViewFormsTest, StyleFormsWriteTheSelectionWithOneSnapshot) {
    DocumentContainer& d = Doc();
    auto point = querytest::Add(d.gPoints, "PT0001");
    querytest::Add(d.gSelPoints, "PT0001");
    auto line = querytest::Add(d.gLines, "LN0002");
    querytest::Add(d.gSelLines, "LN0002");
    DocumentIO::ResetUndo();
    // Later checks use the difference from this count, so they do not depend on how many snapshots
    // the history holds after a reset.
    const auto base = d.undo.gUndoNum();

    StyleForm points(StyleForm::Kind::Point);
    Show(points);
    Screenshot(points, "point-style");
    EXPECT_EQ(points.windowTitle(), "Point Properties");
    EXPECT_FALSE(Find<QComboBox>(points, "symbol").isEditable());
    // List positions start at 0 and stored symbols at 1, so position 2 is stored as symbol 3.
    Find<QComboBox>(points, "symbol").setCurrentIndex(2);
    ASSERT_TRUE(PressOk(points));
    EXPECT_EQ(point->Symbol, 3);
    EXPECT_EQ(point->Size, 2);
    EXPECT_EQ(point->ForeColor, 0);

    StyleForm lines(StyleForm::Kind::Line);
    Show(lines);
    Screenshot(lines, "line-style");
    ui_.QueueColour(0xFF0000);
    Click(lines, "colour");
    // Position 5 is width 6, by the same shift of one as the symbols.
    Find<QComboBox>(lines, "width").setCurrentIndex(5);
    ASSERT_TRUE(PressOk(lines));
    EXPECT_EQ(line->ForeColor, 0xFF0000);
    EXPECT_EQ(line->GELineWidth(), 6);
    // One snapshot for the points and one for the lines.
    EXPECT_EQ(d.undo.gUndoNum() - base, 2u);

    StyleForm regions(StyleForm::Kind::Region);
    Show(regions);
    Screenshot(regions, "region-style");
    EXPECT_EQ(Find<QComboBox>(regions, "alpha").currentText(), "0.3");
    Click(regions, "cancel");
    EXPECT_EQ(d.undo.gUndoNum() - base, 2u);
}

TEST_F(StyleAndViewFormsTest, ViewSettingValidatesBeforeApplying) {
    ViewSettingForm form;
    Show(form);
    Screenshot(form, "view-setting");
    EXPECT_EQ(TextOf(form, "minX"), "-500");
    // The projection and maxX edits are valid in themselves; they stand beside a bad minX to show
    // that one bad field holds back the whole form.
    Click(form, "perspective");
    SetText(form, "minX", "x");
    SetText(form, "maxX", "250");
    EXPECT_FALSE(PressOk(form));
    EXPECT_EQ(view_.gView.ProjectType, 1);
    EXPECT_FLOAT_EQ(view_.gMaxX, 500);
    // A decimal comma is accepted: "-2,5" is stored as -2.5. Only this field is corrected, since
    // the refused OK keeps the other edits in the form, and they are applied now.
    SetText(form, "minX", "-2,5");
    ASSERT_TRUE(PressOk(form));
    EXPECT_EQ(view_.gView.ProjectType, 2);
    EXPECT_FLOAT_EQ(view_.gMinX, -2.5f);
    EXPECT_FLOAT_EQ(view_.gMaxX, 250);
}

TEST_F(StyleAndViewFormsTest, LightFormAppliesOnOkAndNotOnCancel) {
    {
        // The inner scope destroys the cancelled form before a new one is built from the stored
        // light.
        LightForm form;
        Show(form);
        Screenshot(form, "light-properties");
        Click(form, "lighting");
        SetText(form, "positionW", "0");
        Click(form, "cancel");
        EXPECT_TRUE(view_.gLight.Enabled);
    }
    LightForm form;
    Show(form);
    EXPECT_EQ(TextOf(form, "positionX"), "100");
    Click(form, "twoSides");
    SetText(form, "positionW", "0");
    SetText(form, "diffuseR", "0.5");
    // A word in a number field makes OK fail, and the form stays usable for the correction below.
    SetText(form, "specularR", "bright");
    EXPECT_FALSE(PressOk(form));
    SetText(form, "specularR", "1");
    ASSERT_TRUE(PressOk(form));
    EXPECT_EQ(view_.gLight.TwoSides, 0);
    // Position[3] is the W component, after X, Y and Z at 0 to 2.
    EXPECT_EQ(view_.gLight.Position[3], 0);
    EXPECT_FLOAT_EQ(view_.gLight.Diffuse[0], 0.5f);
}

TEST_F(StyleAndViewFormsTest, Axis2DFormWritesOnOkOnly) {
    {
        AxisForm2D form;
        Show(form);
        ui_.QueueColour(0x0000FF);
        Click(form, "primaryGridColour");
        Click(form, "cancel");
        // The picked colour lived only in the form, so the stored grid colour is still the default
        // green.
        EXPECT_EQ(view_.gAxis.PriGridColor, AxisStyle::kGreen);
        EXPECT_FALSE(view_.gAxisDlgOK);
    }
    AxisForm2D form;
    Show(form);
    Screenshot(form, "axis-2d");
    // The ratio fields are locked until the custom scale is chosen, which is stored as scale type
    // 3.
    EXPECT_FALSE(Find<QLineEdit>(form, "ratioX").isEnabled());
    EXPECT_TRUE(Find<QToolButton>(form, "style2").isChecked());
    Click(form, "custom");
    EXPECT_TRUE(Find<QLineEdit>(form, "ratioX").isEnabled());
    SetText(form, "ratioX", "2");
    // An empty ratio is refused just as a word would be, so OK fails until a number is entered.
    SetText(form, "ratioY", "");
    EXPECT_FALSE(PressOk(form));
    SetText(form, "ratioY", "0.5");
    Click(form, "style7");
    Screenshot(form, "axis-2d-background");
    Find<QComboBox>(form, "axisWidth").setCurrentText("3");
    Click(form, "showLegend");
    ASSERT_TRUE(PressOk(form));
    EXPECT_TRUE(view_.gAxisDlgOK);
    EXPECT_EQ(view_.gScaleType, 3);
    EXPECT_FLOAT_EQ(view_.gScaleRatioX, 2);
    EXPECT_FLOAT_EQ(view_.gScaleRatioY, 0.5f);
    EXPECT_EQ(view_.gAxis.BackStyle, 7);
    EXPECT_EQ(view_.gAxis.AxisWidth, 3);
    // The legend flag is kept in the document's view settings, not in the scene view that holds
    // the axis fields.
    EXPECT_TRUE(Doc().view.gShowLegend);
}

TEST_F(StyleAndViewFormsTest, Axis3DFormBuffersEveryChangeUntilOk) {
    {
        AxisForm3D form;
        Show(form);
        Click(form, "showAxis");
        ui_.QueueColour(0x0000FF);
        Click(form, "xyGridColour");
        Click(form, "cancel");
        EXPECT_TRUE(view_.gAxis.Show);
        EXPECT_EQ(view_.gAxis.XYGridColor, AxisStyle::kPanelGridColor);
    }
    AxisForm3D form;
    Show(form);
    Screenshot(form, "axis-3d");
    EXPECT_EQ(Find<QComboBox>(form, "xyMaterial").currentText(), "Metal");
    // The material list follows its panel's check box: it shows a value while the panel is off but
    // cannot be changed.
    EXPECT_FALSE(Find<QComboBox>(form, "xyMaterial").isEnabled());
    Click(form, "showXYPanel");
    EXPECT_TRUE(Find<QComboBox>(form, "xyMaterial").isEnabled());
    // Position 12 is stored as material 13, since stored materials count from 1.
    Find<QComboBox>(form, "xyMaterial").setCurrentIndex(12);
    SetText(form, "intervalsX", "3.5");
    SetText(form, "titleX", "Width");
    SetText(form, "intervalsY", "many");
    EXPECT_FALSE(PressOk(form));
    SetText(form, "intervalsY", "2");
    ASSERT_TRUE(PressOk(form));
    EXPECT_TRUE(view_.gAxis.ShowXYPanel);
    EXPECT_EQ(view_.gAxis.XYPanelMaterial, 13);
    // "3.5" is accepted and stored as 4, so a fractional interval count is rounded to a whole
    // number, not cut to 3 or refused.
    EXPECT_EQ(view_.gAxis.LabelNumX, 4);
    EXPECT_EQ(view_.gAxis.TitleX, "Width");
    EXPECT_TRUE(view_.gAxisDlgOK);
}

}  // namespace
