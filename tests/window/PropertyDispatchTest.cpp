// The double click: the search order over the kinds, the edit protocol it sets and the dialog of
// each kind, and the other openers.
#include "document/ToolMode.h"
#include "kernel/DocumentTestSupport.h"
#include "scene/SceneView.h"
#include "support/RecordingUserInterface.h"
#include "tools/ToolTestSupport.h"
#include "window/DialogOpeners.h"
#include "window/PropertyDispatch.h"

#include <gtest/gtest.h>

using namespace ToolTest;

namespace {

// Follows a double click from the canvas to the dialog it opens. picDraw_DblClick searches for an
// object under the pointer, and ShowPropertiesOf chooses the dialog for an ID and sets the edit
// mode and ID. Figures are found by drawing coordinates; texts, notes, buttons and players are
// found by percent of the canvas. The recording interface opens no window but notes each dialog's
// name, whether it is modal, and the edit state at that moment.
class PropertyDispatchTest : public testing::Test {
protected:
    // Figures are searched with the cursor's position and its far and near points, overlay objects
    // with the two percentages. The default of 50 and 50 is the middle of the canvas.
    void DoubleClick(float x, float y, float xPercent = 50, float yPercent = 50) {
        Cursor c(x, y);
        PropertyDispatch::picDraw_DblClick(c.posP, c.far, c.near, xPercent, yPercent);
    }

    RecordingUserInterface ui_;
};

TEST_F(PropertyDispatchTest, APointOnALineWinsOverTheLine) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 4, 0);
    AddLine("LN0003", "PT0001", "PT0002");
    AddPoint("PT0004", 2, 0);
    // (2, 0) is on both the point PT0004 and the line, so this click tests the order of the
    // search.
    DoubleClick(2, 0);
    ASSERT_EQ(ui_.dialogs.size(), 1u);
    EXPECT_EQ(ui_.dialogs[0].name, "PointPropertiesDialog");
    EXPECT_TRUE(ui_.dialogs[0].modal);
    EXPECT_EQ(ui_.dialogs[0].editMode, 1);
    EXPECT_EQ(ui_.dialogs[0].editID, "PT0004");

    // One unit from the nearest point but 0.05 from the line, so the line alone is within reach.
    DoubleClick(3, 0.05f);
    ASSERT_EQ(ui_.dialogs.size(), 2u);
    EXPECT_EQ(ui_.dialogs[1].name, "LinePropertiesDialog");
    EXPECT_EQ(ui_.dialogs[1].editID, "LN0003");
}

// The polygon's plane comes from all its vertices: the first three may lie on one line.
TEST_F(PropertyDispatchTest, APolygonWhoseFirstThreeVerticesAreCollinearOpensItsDialog) {
    AddPoint("PT0001", 1, 1);
    AddPoint("PT0002", 2, 1);
    AddPoint("PT0003", 3, 1);
    AddPoint("PT0004", 1, 3);
    AddRegion("RG0005", {"PT0001", "PT0002", "PT0003", "PT0004"});
    // Inside the polygon, half a unit from its nearest edges, so that no vertex is hit first. The
    // edges between the first three vertices are parallel and their cross product is zero, which
    // gives no plane normal.
    DoubleClick(1.5f, 1.5f);
    ASSERT_EQ(ui_.dialogs.size(), 1u);
    EXPECT_EQ(ui_.dialogs[0].name, "PolygonPropertiesDialog");
    EXPECT_EQ(ui_.dialogs[0].editID, "RG0005");
}

TEST_F(PropertyDispatchTest, EmptyCanvasAndOtherToolsOpenNothing) {
    AddPoint("PT0001", 0, 0);
    // A marker value: if a click that finds nothing touched the edit ID, the last check would show
    // it.
    Doc().gEditID = "LN0009";
    DoubleClick(50, 50);
    // The second click is exactly on PT0001, so what keeps the dialog shut is the tool, not a
    // miss.
    Doc().gCommandType = ToolMode::Point;
    DoubleClick(0, 0);
    EXPECT_TRUE(ui_.dialogs.empty());
    EXPECT_EQ(Doc().gEditMode, 0);
    EXPECT_EQ(Doc().gEditID, "LN0009");
}

TEST_F(PropertyDispatchTest, EachKindOpensItsDialog) {
    struct Case {
        const char* id;
        const char* dialog;
        bool modal;
    };
    const Case cases[] = {
        {"PT0001", "PointPropertiesDialog", true},   {"LN0001", "LinePropertiesDialog", true},
        {"AR0001", "ArcPropertiesDialog", true},     {"CR0001", "CirclePropertiesDialog", true},
        {"RG0001", "PolygonPropertiesDialog", true}, {"C20001", "FunctionCurveDialog", false},
        {"SF0001", "FunctionSurfaceDialog", false},  {"SR0001", "RotationSurfaceDialog", false},
        {"SS0001", "ExtrusionSurfaceDialog", false}, {"TT0001", "TextDialog", true},
        {"AC0001", "PlayerSettingsDialog", true},
    };
    // None of these objects was added, so the dialog must follow from the first two characters of
    // the ID alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ui_.dialogs.clear();
        PropertyDispatch::ShowPropertiesOf(c.id);
        ASSERT_EQ(ui_.dialogs.size(), 1u);
        EXPECT_EQ(ui_.dialogs[0].name, c.dialog);
        EXPECT_EQ(ui_.dialogs[0].modal, c.modal);
    }
    ui_.dialogs.clear();
    // A scaling animation, and one of a kind without a dialog.
    querytest::Add(Doc().gPlayers, "AC0001",
                   {querytest::NewAnimation("AN0002", 3), querytest::NewAnimation("AN0003", 9)});
    // An animation's ID does not tell its kind, so the object is looked up. Kind 3 opens the
    // scaling dialog and kind 9 nothing, which leaves one dialog after two calls.
    PropertyDispatch::ShowPropertiesOf("AN0002");
    PropertyDispatch::ShowPropertiesOf("AN0003");
    ASSERT_EQ(ui_.dialogs.size(), 1u);
    EXPECT_EQ(ui_.dialogs[0].name, "ScalingAnimationDialog");
    EXPECT_FALSE(ui_.dialogs[0].modal);
    ui_.dialogs.clear();
    PropertyDispatch::ShowPropertiesOf("NT0001");
    EXPECT_TRUE(ui_.dialogs.empty());
    EXPECT_EQ(Doc().gEditMode, 0) << "a note opens nothing, so the edit protocol must not stay on";

    // A button opens the window of its kind.
    for (const auto& [kind, form] : std::initializer_list<std::pair<int16_t, const char*>>{
             {1, "ButtonDialog"}, {3, "ButtonDialog"}, {4, "ScrollButtonDialog"}, {5, "CommandButtonDialog"}}) {
        const std::string id = Doc().TakeNextID("BT");
        Doc().gButtons.Add(id, kind, 5, 90, false, {}, "B", 1, "", id);
        PropertyDispatch::ShowPropertiesOf(id);
        ASSERT_FALSE(ui_.dialogs.empty());
        EXPECT_EQ(ui_.dialogs.back().name, form);
        // The list is not cleared between buttons, so the new ID of each round proves that the
        // last entry belongs to this button.
        EXPECT_EQ(ui_.dialogs.back().editID, id);
    }
}

TEST_F(PropertyDispatchTest, OverlayObjectsAreHitInPercentOfTheCanvas) {
    querytest::Add(Doc().gTexts, "TT0001");  // at (5, 5) from the bottom left
    // The pointer's y counts from the top and the text's from the bottom: 93 from the top is 7
    // from the bottom, just above the text's position at 5. The empty positions serve as the
    // figure arguments, since the document holds no figures here.
    EXPECT_EQ(PropertyDispatch::ObjectAt(Position(), Position(), Position(), 10, 93), "TT0001");
    EXPECT_EQ(PropertyDispatch::ObjectAt(Position(), Position(), Position(), 10, 50), "");
    Doc().gTexts.Item("TT0001")->Hide = true;
    EXPECT_EQ(PropertyDispatch::ObjectAt(Position(), Position(), Position(), 10, 93), "");

    // A note's box and a button's handle; hidden ones are not there.
    const auto note = Doc().gNotes.Add("NT0002", 5, 50, 2, "VAR01", 1, "", "", "", "NT0002");
    // The button starts at x 5 and y 20 from the bottom. A pointer y of 77.5 is 22.5 from the
    // bottom; x 5.4 is on the handle at the left edge, x 8 on the body.
    const auto button = Doc().gButtons.Add("BT0003", 1, 5, 20, false, {}, "SHOW", 1, "", "BT0003");
    EXPECT_EQ(PropertyDispatch::ObjectAt(Position(), Position(), Position(), 10, 48.5f), "NT0002");
    EXPECT_EQ(PropertyDispatch::ObjectAt(Position(), Position(), Position(), 5.4f, 77.5f), "BT0003");
    EXPECT_EQ(PropertyDispatch::ObjectAt(Position(), Position(), Position(), 8, 77.5f), "") << "the body edits nothing";
    note->Hide = button->Hide = true;
    EXPECT_EQ(PropertyDispatch::ObjectAt(Position(), Position(), Position(), 10, 48.5f), "");
    EXPECT_EQ(PropertyDispatch::ObjectAt(Position(), Position(), Position(), 5.4f, 77.5f), "");
}

TEST_F(PropertyDispatchTest, APlayersPanelAndItsCaptionRowsAreHitAndARowOpensItsKindsDialog) {
    // The player at (10, 10), its rotation's caption row at (10, 7); y below from the top.
    const auto player = querytest::Add(Doc().gPlayers, "AC0001", {querytest::NewAnimation("AN0002", 2)});
    player->anis(1)->PosX = 10;
    player->anis(1)->PosY = 7;
    // 88.5 from the top is 11.5 from the bottom, level with the player's panel at 10; 92 is 8 from
    // the bottom, on the caption row at 7.
    const auto at = [](float x, float y) { return PropertyDispatch::ObjectAt(Position(), Position(), Position(), x, y); };
    EXPECT_EQ(at(15, 88.5f), "AC0001");
    EXPECT_EQ(at(11, 88.5f), "") << "the play button is no place to edit";
    EXPECT_EQ(at(12.3f, 88.5f), "") << "nor the knob";
    EXPECT_EQ(at(15, 92), "AN0002");
    PropertyDispatch::ShowPropertiesOf("AN0002");
    ASSERT_EQ(ui_.dialogs.size(), 1u);
    EXPECT_EQ(ui_.dialogs[0].name, "RotationAnimationDialog");
    // The 2 is the kind given to the animation above, which the dispatch leaves in the document
    // for the dialog.
    EXPECT_EQ(Doc().gAniType, 2) << "a click on a player then names it in this dialog";
}

TEST_F(PropertyDispatchTest, AxisDialogFollowsTheDimensionAndRedrawsAfterOk) {
    // The handler runs in place of the 2D dialog and sets the flag that OK sets.
    ui_.OnDialog("Axis2DDialog", [] {
        Doc().sceneView->gAxisDlgOK = true;
        return true;
    });
    DialogOpeners::AxisProperties();
    EXPECT_EQ(ui_.redraws, 1);
    // The flag is cleared after use; left on, it would make the next axis dialog redraw even when
    // cancelled.
    EXPECT_FALSE(Doc().sceneView->gAxisDlgOK);
    Doc().view.gDimType = 3;
    DialogOpeners::AxisProperties();
    // The 3D dialog has no handler, so the flag stays off and the count remains at 1.
    EXPECT_EQ(ui_.redraws, 1);
    ASSERT_EQ(ui_.dialogs.size(), 2u);
    EXPECT_EQ(ui_.dialogs[1].name, "Axis3DDialog");
}

}  // namespace
