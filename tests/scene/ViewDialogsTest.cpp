// The View Setting, Light Properties and axis dialogs' logic: opening with the current values, the
// checks of OK before anything is written, Cancel writing nothing, and what new intervals resample.
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentWriter.h"
#include "figures/PointKind.h"
#include "graphs/CurveTestSupport.h"
#include "graphs/CSurface.h"
#include "scene/Axis2DDialog.h"
#include "scene/Axis3DDialog.h"
#include "scene/LightDialog.h"
#include "scene/SceneView.h"
#include "scene/ViewSettingDialog.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

class ViewDialogsTest : public testing::Test {
protected:
    // The document is shared by all the tests. Reset restores the defaults they count on, such as
    // bounds of -500 to 500 and projection 1.
    void SetUp() override { Doc().Reset(); }

    // "Illegal data exist." and, on a second line, the field and what is wrong with it.
    void ExpectOneIllegalData(const std::string& field) {
        // A failed ASSERT leaves only this helper and the calling test goes on. The messages are
        // cleared at the end so that one test can check several refusals in turn.
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(ui_.messages[0].prompt, "Illegal data exist.\n" + field);
        EXPECT_EQ(ui_.messages[0].title, "Error");
        EXPECT_EQ(ui_.messages[0].style, UserInterface::Exclamation);
        ui_.messages.clear();
    }

    SceneView& View() { return *Doc().sceneView; }

    // No dialog is handed this object, yet their messages arrive here, so it has to exist before
    // the first Ok.
    RecordingUserInterface ui_;
};

TEST_F(ViewDialogsTest, ViewSettingShowsAndAppliesTheIntervals) {
    // Set before Form_Load, because that is when the dialog copies the view's values into its text
    // boxes.
    View().gMinX = -2.5f;
    ViewSettingDialog dialog;
    dialog.Form_Load();
    // The boxes go in pairs, minimum then maximum, for x, y and z: index 0 is min x, 3 is max y
    // and 5 is max z.
    EXPECT_EQ(dialog.Bounds[0], "-2.5");
    EXPECT_EQ(dialog.Bounds[5], "500");
    EXPECT_EQ(dialog.Projection, 1);
    // A decimal comma and blanks around a number are accepted. Ok then rewrites the box in the
    // standard form, so "1,5" reads "1.5" afterwards.
    dialog.Bounds[1] = "1,5";
    dialog.Bounds[4] = " -7 ";
    dialog.Projection = 2;
    ASSERT_TRUE(dialog.Ok());
    EXPECT_FLOAT_EQ(View().gMaxX, 1.5f);
    EXPECT_FLOAT_EQ(View().gMinZ, -7);
    EXPECT_EQ(dialog.Bounds[1], "1.5");
    EXPECT_EQ(View().gView.ProjectType, 2);
}

TEST_F(ViewDialogsTest, ViewSettingTakesBackTheExponentFormItShows) {
    View().gMaxY = 1e8f;
    ViewSettingDialog dialog;
    dialog.Form_Load();
    // A large value is shown with an exponent and a plus sign. The parser must take that form, or
    // pressing OK on an untouched dialog would be refused.
    EXPECT_EQ(dialog.Bounds[3], "1E+08");
    ASSERT_TRUE(dialog.Ok());
    EXPECT_FLOAT_EQ(View().gMaxY, 1e8f);
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(ViewDialogsTest, ViewSettingValidatesBeforeApplyingAnything) {
    // "1-2" has a sign in the wrong place, "E" has no digits, and "1E+40" is a number but exceeds
    // the float range, which ends near 3.4E+38. A lone blank counts as empty and gets the other
    // message.
    for (const char* bad : {"abc", "1-2", "E", "1E+40", " "}) {
        SCOPED_TRACE(bad);
        ViewSettingDialog dialog;
        dialog.Form_Load();
        // The projection and max y are valid changes made beside the bad box; finding both
        // unwritten shows that checking finishes before writing starts.
        dialog.Projection = 2;
        dialog.Bounds[0] = bad;
        dialog.Bounds[3] = "9";
        EXPECT_FALSE(dialog.Ok());
        // The cast to std::string makes this compare text; two plain literals would be compared by
        // address.
        ExpectOneIllegalData(bad == std::string(" ") ? "\"Min x\" is empty." : "\"Min x\" is not a number.");
        EXPECT_EQ(View().gView.ProjectType, 1);
        EXPECT_FLOAT_EQ(View().gMaxY, 500);
    }
}

// Sampling keeps what lies within each interval: a minimum not below its maximum would hide every
// curve, in this document and those opened later.
TEST_F(ViewDialogsTest, ViewSettingRefusesAMinimumNotBelowItsMaximum) {
    const char* axes[] = {"x", "y", "z"};
    // 600 lies above the maximum and 500 equals it; both are refused, so an interval can never be
    // empty or a single value.
    for (size_t axis = 0; axis < 3; ++axis)
        for (const char* minimum : {"600", "500"}) {
            SCOPED_TRACE(std::string(axes[axis]) + " from " + minimum);
            ViewSettingDialog dialog;
            dialog.Form_Load();
            dialog.Projection = 2;
            dialog.Bounds[2 * axis] = minimum;
            dialog.Bounds[2 * axis + 1] = "500";
            EXPECT_FALSE(dialog.Ok());
            ExpectOneIllegalData("\"Min " + std::string(axes[axis]) + "\" must be less than \"Max " + axes[axis] +
                                 "\".");
            EXPECT_EQ(View().gView.ProjectType, 1);
            EXPECT_FLOAT_EQ(View().gMinX, -500);
            EXPECT_FLOAT_EQ(View().gMaxZ, 500);
        }
    ViewSettingDialog dialog;
    dialog.Form_Load();
    // Half a unit below the maximum is enough, as no least width is asked for.
    dialog.Bounds[0] = "499.5";
    EXPECT_TRUE(dialog.Ok());
    EXPECT_FLOAT_EQ(View().gMinX, 499.5f);
}

// The graphs shown are sampled within the intervals that hold, as opening the document samples them:
// a sample the new intervals leave outside is marked at once, not at the graph's next change.
TEST_F(ViewDialogsTest, ViewSettingResamplesTheGraphsWithinTheNewIntervals) {
    // The box is an index into the dialog's Bounds and the bound is the text typed there. Each
    // bound is chosen to leave some samples inside and some outside.
    struct Case {
        const char* name;
        int32_t kind;  // 1 a space curve, 2 a surface
        const char *x, *y, *z;
        size_t box;
        const char* bound;
    };
    const Case cases[] = {
        {"a surface z=x*y under a lower max z", 2, "", "", "x*y", 5, "1"},
        {"a surface z=x*y above a higher min y", 2, "", "", "x*y", 2, "0.001"},
        {"a space curve right of a higher min x", 1, "u", "u", "u", 0, "0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case changed the intervals and added a graph, and both would otherwise
        // carry over into this one.
        Doc().Reset();
        // The parameters run over 0 to 2 and 0 to 1, so x*y reaches 2 and a max z of 1 cuts part
        // of the surface. Since the ranges begin at 0, a min y of 0.001 or a min x of 0.5 cuts the
        // samples at the start.
        CSurface made = CSurface::Init({"SF0001", "", c.kind, 3, c.x, c.y, c.z, 4, 2, "0", "2", "0", "1"});
        made.FunForm = c.kind == 2 ? 2 : 3;
        const auto graph = Doc().gSurfaces.Add(made, made.ID);
        // Sampled once under the old intervals, so that there are earlier samples which Ok has to
        // replace.
        ASSERT_TRUE(graph->GetPoints());
        ViewSettingDialog dialog;
        dialog.Form_Load();
        dialog.Bounds[c.box] = c.bound;
        ASSERT_TRUE(dialog.Ok());

        // A copy sampled afresh under the new intervals gives the reference, while the live graph
        // is read exactly as Ok left it.
        CSurface opened = *graph;
        ASSERT_TRUE(opened.GetPoints());
        // A surface keeps its samples in the grid and a space curve in the curve list.
        const auto& live = c.kind == 2 ? graph->Samples().grid : graph->Samples().curve;
        const auto& again = c.kind == 2 ? opened.Samples().grid : opened.Samples().curve;
        ASSERT_EQ(live.size(), again.size());
        size_t marked = 0;
        for (size_t k = 0; k < live.size(); ++k) {
            // Exact equality is right here, since both sides come from the same calculation with
            // the same inputs.
            EXPECT_EQ(live[k].x, again[k].x) << k;
            EXPECT_EQ(live[k].y, again[k].y) << k;
            EXPECT_EQ(live[k].z, again[k].z) << k;
            // 0.12345 is the value stored in place of a coordinate that is not to be shown. The
            // count is of coordinates, not samples.
            for (const float v : {again[k].x, again[k].y, again[k].z}) marked += v == 0.12345f;
        }
        // Without a marked sample the comparison would also pass for a bound that cuts nothing.
        EXPECT_GT(marked, 0u);
    }
}

// P lies on y = x/2 over -4..4 at (3, 1.5); a max x of 2.4 cuts the curve short there: P goes to its
// end, where the document's text read back places it.
TEST_F(ViewDialogsTest, ViewSettingPlacesWhatLiesOnTheCurvesItCutsShort) {
    const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "x/2", "-4", "4", 16));
    const auto p = Doc().gPoints.Add("PT0002", 3, 1.5f, 0, PointKind::OnObject, "", "", 0, "PT0002");
    // The link is made in both directions: the point names the curve as its parent and the curve
    // lists the point. The points were added by hand, so the ID counter is set by hand too.
    p->AddParent(curve->ID);
    curve->StruP.push_back(p);
    Doc().gIDNum = 2;
    DocumentIO::PushUndo();
    ViewSettingDialog dialog;
    dialog.Form_Load();
    dialog.Bounds[1] = "2.4";
    ASSERT_TRUE(dialog.Ok());

    // Copied before the text is opened, because opening rebuilds the document and the point has to
    // be looked up again by its ID.
    const std::array<float, 3> live{p->x, p->y, p->z};
    // The new end of the curve is at x = 2.4, where y = x/2 = 1.2.
    EXPECT_NEAR(live[0], 2.4f, 1e-4f);
    EXPECT_NEAR(live[1], 1.2f, 1e-4f);
    ASSERT_TRUE(DocumentIO::OpenUnRe(DocumentIO::GetUndoVar()));
    const auto read = Doc().gPoints.Item("PT0002");
    // No tolerance is allowed: reading the text back must not shift the point from where the
    // dialog put it.
    EXPECT_EQ((std::array<float, 3>{read->x, read->y, read->z}), live);
}

TEST_F(ViewDialogsTest, LightShowsAndAppliesEveryField) {
    LightDialog dialog;
    dialog.Form_Load();
    EXPECT_TRUE(dialog.Enabled);
    EXPECT_EQ(dialog.Values[0], "100");
    EXPECT_EQ(dialog.Values[3], "1");
    dialog.Enabled = false;
    dialog.TwoSides = false;
    // The number boxes run in groups of four: 3 is the last entry of the position, 5 the second of
    // the diffuse colour and 15 the last of the specular colour. The 2 shows that colour values
    // above 1 are stored unclamped.
    dialog.Values[3] = "0";
    dialog.Values[5] = "0.25";
    dialog.Values[15] = "2";
    ASSERT_TRUE(dialog.Ok());
    const Lighting& light = View().gLight;
    EXPECT_FALSE(light.Enabled);
    EXPECT_EQ(light.TwoSides, 0);
    // Not changed in the dialog, so it must come through Ok with its old value.
    EXPECT_EQ(light.GlobalAmbient, 1);
    EXPECT_EQ(light.Position[3], 0);
    EXPECT_FLOAT_EQ(light.Diffuse[1], 0.25f);
    EXPECT_FLOAT_EQ(light.Specular[3], 2);
}

TEST_F(ViewDialogsTest, LightRefusesABoxThatIsNoNumber) {
    LightDialog dialog;
    dialog.Form_Load();
    // A valid change beside the bad box, which must not reach the view either.
    dialog.Enabled = false;
    dialog.Values[7] = "red";
    EXPECT_FALSE(dialog.Ok());
    ExpectOneIllegalData("\"Diffuse light color A\" is not a number.");
    EXPECT_TRUE(View().gLight.Enabled);
}

TEST_F(ViewDialogsTest, Axis2DWritesEveryChoiceOnOkOnly) {
    Axis2DDialog dialog;
    dialog.Form_Load();
    EXPECT_EQ(dialog.SelStyle, 2);
    // The ratio boxes are enabled only for the custom scale, type 3; the document starts with type
    // 1.
    EXPECT_FALSE(dialog.RatiosEnabled());
    dialog.ScaleType = 3;
    dialog.RatioX = "2";
    dialog.RatioY = "0,5";
    // The width is stored as a whole number, and 4.5 becomes 4.
    dialog.AxisWidth = "4.5";
    dialog.Colour[1] = 0xFF;
    dialog.SelStyle = 7;
    dialog.ShowLegend = false;
    // Cancel writes nothing to the view but keeps the dialog's own fields, so the Ok below still
    // applies the same choices.
    dialog.Cancel();
    EXPECT_EQ(View().gScaleType, 1);
    ASSERT_TRUE(dialog.Ok());
    EXPECT_TRUE(View().gAxisDlgOK);
    EXPECT_EQ(View().gScaleType, 3);
    EXPECT_FLOAT_EQ(View().gScaleRatioY, 0.5f);
    EXPECT_EQ(View().gAxis.AxisWidth, 4);
    EXPECT_EQ(View().gAxis.PriGridColor, 0xFF);
    EXPECT_EQ(View().gAxis.BackStyle, 7);
    // The legend switch belongs to the document's view flags, unlike the axis settings, which
    // belong to the scene view.
    EXPECT_FALSE(Doc().view.gShowLegend);

    // A second dialog reads the stored values, so the ratio typed as "0,5" now shows with a point.
    Axis2DDialog again;
    again.Form_Load();
    EXPECT_EQ(again.RatioX, "2");
    EXPECT_EQ(again.RatioY, "0.5");
    EXPECT_TRUE(again.RatiosEnabled());
}

TEST_F(ViewDialogsTest, Axis2DRefusesBadWidthsAndRatios) {
    struct Case {
        const char* width;
        int scale;
        const char* ratio;
        const char* field;
    };
    const char* kWidthRange = "\"Width\" must be a whole number from 1 to 5.";
    // 0 and 6 are the nearest whole numbers outside the allowed widths. The ratio 1E+39 is too
    // large for a float and is reported as no number, while 0 is a number but not a usable ratio.
    for (const Case c : {Case{"6", 1, "1", kWidthRange}, Case{"0", 1, "1", kWidthRange},
                         Case{"wide", 1, "1", "\"Width\" is not a number."}, Case{"", 1, "1", "\"Width\" is empty."},
                         Case{"2", 3, "", "\"Ratio x\" is empty."}, Case{"2", 3, "0", "\"Ratio x\" must be above 0."},
                         Case{"2", 3, "1E+39", "\"Ratio x\" is not a number."}}) {
        SCOPED_TRACE(c.width + std::string(" ") + c.ratio);
        Axis2DDialog dialog;
        dialog.Form_Load();
        dialog.AxisWidth = c.width;
        dialog.ScaleType = c.scale;
        dialog.RatioX = c.ratio;
        // Changed together with the bad box to show that a refusal leaves the axis switch and the
        // OK flag alone.
        dialog.ShowAxis = false;
        EXPECT_FALSE(dialog.Ok());
        ExpectOneIllegalData(c.field);
        EXPECT_TRUE(View().gAxis.Show);
        EXPECT_FALSE(View().gAxisDlgOK);
    }
    // A ratio box is not read without "Custom".
    Axis2DDialog dialog;
    dialog.Form_Load();
    dialog.RatioX = "junk";
    EXPECT_TRUE(dialog.Ok());
}

// " Show Axis" of both dialogs is the document's axis flag that the toolbar's button toggles: it opens
// showing the flag, and OK sets the flag and the style together; Cancel sets neither.
TEST_F(ViewDialogsTest, ShowAxisOfBothDialogsIsTheAxisButtonsState) {
    // The two dialogs are driven through functions, so the same steps run on both without a common
    // base class.
    struct Dialog {
        const char* name;
        std::function<bool()> loaded;                 // Form_Load, then what " Show Axis" shows
        std::function<bool(bool show, bool ok)> end;  // sets the box, presses OK or Cancel
    };
    // Both objects live through all rounds, so Form_Load has to refresh the box from the document
    // each time.
    Axis2DDialog flat;
    Axis3DDialog solid;
    // Cancel gives no result to pass on, so the comma expression reports true for it.
    const Dialog dialogs[] = {
        {"2D", [&] { flat.Form_Load(); return flat.ShowAxis; },
         [&](bool show, bool ok) { flat.ShowAxis = show; return ok ? flat.Ok() : (flat.Cancel(), true); }},
        {"3D", [&] { solid.Form_Load(); return solid.ShowAxis; },
         [&](bool show, bool ok) { solid.ShowAxis = show; return ok ? solid.Ok() : (solid.Cancel(), true); }},
    };
    for (const Dialog& dialog : dialogs) {
        SCOPED_TRACE(dialog.name);
        for (const bool shown : {false, true}) {
            Doc().view.gShowAxis = shown;
            // Set to true even when the document's flag is false, so the box can match only if it
            // is read from the document's flag.
            View().gAxis.Show = true;
            EXPECT_EQ(dialog.loaded(), shown);
            ASSERT_TRUE(dialog.end(!shown, false));
            EXPECT_EQ(Doc().view.gShowAxis, shown) << "Cancel";
            // Loading again discards the choice left in the box by the cancelled round.
            dialog.loaded();
            ASSERT_TRUE(dialog.end(!shown, true));
            EXPECT_EQ(Doc().view.gShowAxis, !shown);
            EXPECT_EQ(View().gAxis.Show, !shown);
        }
    }
}

TEST_F(ViewDialogsTest, Axis3DTakesPanelChoicesOnlyInPanelStyleWithTheAxesShown) {
    for (const bool lineStyle : {true, false}) {
        SCOPED_TRACE(lineStyle);
        Doc().Reset();
        Axis3DDialog dialog;
        dialog.Form_Load();
        // The list index starts at 0 and the stored material at 1: index 3 stands for material 4,
        // and index 12 below is stored as 13.
        EXPECT_EQ(dialog.PanelMaterial[0], 3);
        // Style 2 draws lines and style 1 panels. The same choices are made in both, so any
        // difference afterwards is due to the style.
        dialog.AxisStyle = lineStyle ? 2 : 1;
        dialog.Intervals[0] = "2.5";
        dialog.Intervals[1] = "3.5";
        dialog.Titles[2] = "";
        dialog.PanelMaterial[2] = 12;
        dialog.PanelColour[1] = 0xFF;
        ASSERT_TRUE(dialog.Ok());
        const AxisStyle& axis = View().gAxis;
        EXPECT_EQ(axis.AxisStyle, lineStyle ? 2 : 1);
        // Colours are kept in either style.
        EXPECT_EQ(axis.XZPanelColor, 0xFF);
        EXPECT_EQ(axis.LabelNumX, 2);
        // Halves go to the even number, so 2.5 gives 2 and 3.5 gives 4. In line style the count
        // keeps its old value of 2, so only the Y count tells the two styles apart.
        EXPECT_EQ(axis.LabelNumY, lineStyle ? 2 : 4);
        // An empty title is a valid choice in panel style; in line style the old "Z" stays.
        EXPECT_EQ(axis.TitleZ, lineStyle ? "Z" : "");
        EXPECT_EQ(axis.YZPanelMaterial, lineStyle ? 4 : 13);
    }
}

TEST_F(ViewDialogsTest, Axis3DCancelKeepsTheShownSwitchAndColours) {
    Axis3DDialog dialog;
    dialog.Form_Load();
    dialog.ShowAxis = false;
    dialog.GridColour[0] = 0xFF;
    dialog.Cancel();
    EXPECT_TRUE(View().gAxis.Show);
    // The grid colour was changed only in the dialog, so the view still has the default.
    EXPECT_EQ(View().gAxis.XYGridColor, AxisStyle::kPanelGridColor);
    EXPECT_FALSE(View().gAxisDlgOK);
}

TEST_F(ViewDialogsTest, Axis3DRefusesBadCountsAndRatios) {
    Axis3DDialog dialog;
    dialog.Form_Load();
    dialog.Intervals[2] = "many";
    dialog.ShowLegend = false;
    EXPECT_FALSE(dialog.Ok());
    ExpectOneIllegalData("\"Z Axis Intervals\" is not a number.");
    // The dialog stays usable after a refusal: correcting the box is enough, and the next bad
    // entry is reported alone.
    dialog.Intervals[2] = "3";
    // Type 3 is what makes the ratios count; the refusal that follows must leave the stored type
    // at 1.
    dialog.ScaleType = 3;
    dialog.Ratio = {"1", "2", "x"};
    EXPECT_FALSE(dialog.Ok());
    ExpectOneIllegalData("\"Ratio Z\" is not a number.");
    EXPECT_EQ(View().gScaleType, 1);
    dialog.Ratio = {"1", "2", "3"};
    // With every box valid, the same dialog finally writes the ratio and the interval count
    // together.
    ASSERT_TRUE(dialog.Ok());
    EXPECT_FLOAT_EQ(View().gScaleRatioZ, 3);
    EXPECT_EQ(View().gAxis.LabelNumZ, 3);
}

}  // namespace
