// The point property dialog: opening with a point's values, the checks of OK, applying an edit with
// everything built on the point following it, creating a point, and the snapshot of OK.
#include "document/DocumentHistory.h"
#include "figures/PointKind.h"
#include "support/RecordingUserInterface.h"
#include "tools/ToolTestSupport.h"
#include "window/PointPropertiesDialog.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ToolTest;

namespace {

// Checks how the point dialog turns text fields into a changed or new point, and how objects built
// on that point follow. The fixture holds A at (1, 2), B at (4, 6) and a line between them. Open
// sets the edit mode and ID and loads the dialog; the test then changes fields, calls Ok and reads
// the points, their dependents, the messages and the snapshot count. With gEditMode at 0, Ok
// creates a point instead of editing one.
class PointDialogTest : public testing::Test {
protected:
    void SetUp() override {
        a_ = AddPoint("PT0001", 1, 2, 0, "A");
        b_ = AddPoint("PT0002", 4, 6, 0, "B");
        line_ = AddLine("LN0003", "PT0001", "PT0002");
        // Comes last so that the fixture's own objects do not count as snapshots.
        DocumentIO::ResetUndo();
    }

    // The mode and ID are set before Form_Load, which takes the point to show from them.
    PointPropertiesDialog Open(const std::string& id) {
        Doc().gEditMode = 1;
        Doc().gEditID = id;
        PointPropertiesDialog dialog;
        dialog.Form_Load();
        return dialog;
    }

    RecordingUserInterface ui_;
    std::shared_ptr<Position> a_, b_;
    std::shared_ptr<CLine> line_;
};

TEST_F(PointDialogTest, OpensWithThePointsValuesInTheShownForm) {
    // Coordinates are shown with seven significant digits: 1.41421356 becomes 1.414214, and
    // 12345678 changes to exponent form, 1.234568E+07.
    a_->SetCoordinates(1.41421356f, -0.5f, 12345678);
    a_->Symbol = 3;
    a_->Size = 5;
    a_->ForeColor = 0x00FF00;
    a_->HideLabel = true;
    const PointPropertiesDialog dialog = Open("PT0001");
    EXPECT_EQ(dialog.Label, "A");
    EXPECT_EQ(dialog.XText, "1.414214");
    EXPECT_EQ(dialog.YText, "-0.5");
    EXPECT_EQ(dialog.ZText, "1.234568E+07");
    // The symbol is stored counting from 1 and its list index counts from 0, so 3 is shown as 2.
    EXPECT_EQ(dialog.SymbolIndex, 2);
    EXPECT_EQ(dialog.SizeText, "5");
    EXPECT_EQ(dialog.SwatchColour, 0x00FF00);
    EXPECT_TRUE(dialog.HideLabel);
    EXPECT_FALSE(dialog.Hide);
    EXPECT_TRUE(dialog.CoordinatesEnabled);
}

TEST_F(PointDialogTest, MovingThePointMovesTheLineBuiltOnItAndPushesOneSnapshot) {
    PointPropertiesDialog dialog = Open("PT0001");
    dialog.XText = "10";
    // A decimal comma is accepted. Ok writes the number it read back into the box, which then
    // shows "1.5".
    dialog.YText = "1,5";
    dialog.Label = "P";
    ASSERT_TRUE(dialog.Ok());
    EXPECT_FLOAT_EQ(a_->x, 10);
    EXPECT_FLOAT_EQ(a_->y, 1.5f);
    EXPECT_EQ(a_->PLabel, "P");
    EXPECT_EQ(dialog.YText, "1.5");
    EXPECT_FLOAT_EQ(line_->pBegin->x, 10);
    EXPECT_FLOAT_EQ(line_->pBegin->y, 1.5f);
    // The other end belongs to B and must stay where it was.
    EXPECT_FLOAT_EQ(line_->pEnd->x, 4);
    EXPECT_EQ(Snapshots(), 1u);
    EXPECT_EQ(Doc().gEditMode, 0);
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(PointDialogTest, TheCircleAndPolygonBuiltOnThePointFollowIt) {
    AddPoint("PT0004", 0, 6);
    const auto circle = AddCircle("CR0005", "PT0001", "PT0002");
    const auto region = AddRegion("RG0006", {"PT0001", "PT0002", "PT0004"});
    PointPropertiesDialog dialog = Open("PT0001");
    dialog.XText = "-1";
    dialog.ZText = "2";
    ASSERT_TRUE(dialog.Ok());
    EXPECT_FLOAT_EQ(circle->PCenter()->x, -1);
    EXPECT_FLOAT_EQ(circle->PCenter()->z, 2);
    // The first vertex stands at index 1, so PT0001 is [1] and PT0002, still at x 4, is [2].
    EXPECT_FLOAT_EQ(region->Vertices()[1]->x, -1);
    EXPECT_FLOAT_EQ(region->Vertices()[1]->z, 2);
    EXPECT_FLOAT_EQ(region->Vertices()[2]->x, 4);
}

TEST_F(PointDialogTest, OkWithoutChangesPushesNothing) {
    PointPropertiesDialog dialog = Open("PT0002");
    ASSERT_TRUE(dialog.Ok());
    EXPECT_EQ(Snapshots(), 0u);
    EXPECT_FLOAT_EQ(b_->x, 4);
}

TEST_F(PointDialogTest, BadFieldsAreRefusedWithNothingChanged) {
    struct Case {
        const char* name;
        const char* x;
        const char* y;
        const char* size;
        const char* field;  // the second line of "Illegal data exist."
    };
    // 1E+39 is well formed but beyond the largest float, about 3.4E+38, and gets the same message
    // as text that is no number. The bad y row has a valid new x of 3, so it also shows that no
    // field is stored before all of them pass.
    const Case cases[] = {
        {"letters", "abc", "2", "2", "\"X\" is not a number."},
        {"an operation", "1+2", "2", "2", "\"X\" is not a number."},
        {"a refused character", "1#", "2", "2", "\"X\" is not a number."},
        {"a bad y", "3", "y", "2", "\"Y\" is not a number."},
        {"an empty x", " ", "2", "2", "\"X\" is empty."},
        {"an overflowing number", "1E+39", "2", "2", "\"X\" is not a number."},
        {"a size of no number", "1", "2", "big", "\"Size\" is not a number."},
        {"an empty size", "1", "2", "", "\"Size\" is empty."},
        {"a negative size", "1", "2", "-1", "\"Size\" must be a whole number from 0 to 32767."},
        {"a size past 16 bits", "1", "2", "40000", "\"Size\" must be a whole number from 0 to 32767."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointPropertiesDialog dialog = Open("PT0001");
        dialog.XText = c.x;
        dialog.YText = c.y;
        dialog.SizeText = c.size;
        ui_.messages.clear();
        EXPECT_FALSE(dialog.Ok());
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(ui_.messages[0].prompt, std::string("Illegal data exist.\n") + c.field);
        EXPECT_EQ(ui_.messages[0].title, "Error");
        EXPECT_EQ(ui_.messages[0].style, UserInterface::Exclamation);
        EXPECT_FLOAT_EQ(a_->x, 1);
        EXPECT_FLOAT_EQ(a_->y, 2);
        EXPECT_EQ(Snapshots(), 0u);
        // A refused Ok leaves the edit mode on, so the user can correct the field and try again.
        EXPECT_EQ(Doc().gEditMode, 1);
    }
}

// Blanks inside a number are dropped (an empty box is refused: see above).
TEST_F(PointDialogTest, BlanksInsideANumberAreDropped) {
    PointPropertiesDialog dialog = Open("PT0001");
    dialog.XText = " 5 ";
    dialog.YText = "1 000";
    ASSERT_TRUE(dialog.Ok());
    EXPECT_EQ(dialog.XText, "5");
    EXPECT_FLOAT_EQ(a_->x, 5);
    EXPECT_FLOAT_EQ(a_->y, 1000);
}

// 1.00000012f is the next float above 1 and would be shown as "1" in seven digits. Storing the
// shown text back would therefore shift the point off its construction. The comparison uses
// EXPECT_EQ because EXPECT_FLOAT_EQ would accept such a small shift.
TEST_F(PointDialogTest, AConstructedPointKeepsItsExactPlace) {
    a_->ptype = PointKind::LineEnd;
    a_->SetCoordinates(1.00000012f, 2.1234567f, 0);
    const Position before = *a_;
    PointPropertiesDialog dialog = Open("PT0001");
    EXPECT_FALSE(dialog.CoordinatesEnabled);
    // This text would be refused if it were parsed. Ok succeeds because disabled coordinate boxes
    // are skipped, while Hide is still applied.
    dialog.XText = "not read";
    dialog.Hide = true;
    ASSERT_TRUE(dialog.Ok());
    EXPECT_EQ(a_->x, before.x);
    EXPECT_EQ(a_->y, before.y);
    EXPECT_TRUE(a_->Hide);
}

TEST_F(PointDialogTest, TheSelectionCopyTakesTheSameFields) {
    // A separate object under the same ID, so an edit of the document's point does not reach it by
    // itself; Ok has to write the fields to both.
    auto copy = std::make_shared<Position>(*a_);
    Doc().gSelPoints.KeyedCollection<Position>::Add(copy, a_->ID);
    PointPropertiesDialog dialog = Open("PT0001");
    dialog.XText = "7";
    // Index 5 is stored as symbol 6, the reverse of the step made on loading.
    dialog.SymbolIndex = 5;
    dialog.SwatchColour = 0x123456;
    ASSERT_TRUE(dialog.Ok());
    EXPECT_FLOAT_EQ(copy->x, 7);
    EXPECT_EQ(copy->Symbol, 6);
    EXPECT_EQ(copy->ForeColor, 0x123456);
}

// A goes from (1, 2) to (3, -1), a change of (2, -3). The follower keeps its offset and goes from
// (5, 5) to (7, 2). It is found through A's list of children.
TEST_F(PointDialogTest, AFollowingPointMovesByTheSameChange) {
    auto follower = AddPoint("PT0004", 5, 5);
    follower->ptype = PointKind::Following;
    a_->AddChild("PT0004");
    PointPropertiesDialog dialog = Open("PT0001");
    dialog.XText = "3";
    dialog.YText = "-1";
    ASSERT_TRUE(dialog.Ok());
    EXPECT_FLOAT_EQ(follower->x, 7);
    EXPECT_FLOAT_EQ(follower->y, 2);
}

TEST_F(PointDialogTest, AFlexiblePointIsPlacedAgainFromItsBasePoints) {
    auto flexible = AddPoint("PT0004", 0, 0);
    auto partner = AddPoint("PT0005", 0, 0);
    // The flexible point names its base points A and B in LKID and LKID2 and its helper in LKID3;
    // A names it in turn in LKID4, so that moving A reaches it. With Para1 at 0, Para2 is the
    // distance from A towards B. The length of (4, 6) is √52, about 7.211, which gives x = 8 /
    // 7.211 ≈ 1.109 and y = 12 / 7.211 ≈ 1.664.
    flexible->ptype = PointKind::Flexible;
    flexible->LKID = "PT0001";
    flexible->LKID2 = "PT0002";
    flexible->LKID3 = "PT0005";
    flexible->Para1 = 0;
    flexible->Para2 = 2;
    a_->LKID4 = "PT0004";
    PointPropertiesDialog dialog = Open("PT0001");
    dialog.XText = "0";
    dialog.YText = "0";
    ASSERT_TRUE(dialog.Ok());
    // Two along the direction from A (0, 0) to B (4, 6).
    EXPECT_NEAR(flexible->x, 2 * 4 / std::sqrt(52.0), 1e-5);
    EXPECT_NEAR(flexible->y, 2 * 6 / std::sqrt(52.0), 1e-5);
}

// The dialog places a flexible point as a drag does: without its helper point too, keeping its z,
// and not at all, with one message, when its base points stand at two heights.
TEST_F(PointDialogTest, AFlexiblePointIsPlacedAsADragPlacesIt) {
    // baseZ is the height typed for A. B stays at 0, so a value of 1 puts the two base points at
    // different heights.
    const struct {
        const char* name;
        float baseZ;
        bool withHelper;
        bool placed;
    } cases[] = {
        {"with its helper", 0, true, true},
        {"without its helper", 0, false, true},
        {"base points at two heights", 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework runs SetUp once per test, so each case empties the document and calls it
        // by hand. This also points a_, b_ and line_ at the new objects.
        Doc().Reset();
        SetUp();
        // A recorder of its own for each case receives the messages, so the count below starts
        // from 0.
        RecordingUserInterface ui;
        auto flexible = AddPoint("PT0004", 9, 9, 5);
        // Without this point, LKID3 below names an object that does not exist.
        if (c.withHelper) AddPoint("PT0005", 0, 0, 7);
        flexible->ptype = PointKind::Flexible;
        flexible->LKID = "PT0001";
        flexible->LKID2 = "PT0002";
        flexible->LKID3 = "PT0005";
        flexible->Para2 = 2;
        a_->LKID4 = "PT0004";
        PointPropertiesDialog dialog = Open("PT0001");
        dialog.XText = "0";
        dialog.YText = "0";
        dialog.ZText = std::to_string(c.baseZ);
        // Ok succeeds in the unplaced case too: the edit of A stands and the flexible point stays
        // at x 9.
        ASSERT_TRUE(dialog.Ok());
        EXPECT_FLOAT_EQ(flexible->x, c.placed ? float(2 * 4 / std::sqrt(52.0)) : 9);
        EXPECT_FLOAT_EQ(flexible->z, 5);
        if (c.withHelper) {
            EXPECT_FLOAT_EQ(Doc().gPoints.Item("PT0005")->z, 7);
        }
        EXPECT_EQ(ui.messages.size(), c.placed ? 0u : 1u);
    }
}

TEST_F(PointDialogTest, AGonePointClosesTheDialogWithTheMessageAndMakesNothing) {
    PointPropertiesDialog dialog = Open("PT0001");
    Doc().gEditID = "PT0099";
    // Ok returns true although nothing was stored, as there is no point left to correct.
    EXPECT_TRUE(dialog.Ok());
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].prompt, "The selected object is not exist.");
    EXPECT_EQ(ui_.messages[0].style, UserInterface::OkOnly);
    // Still A and B: a missing point in edit mode must not lead to the branch that creates one.
    EXPECT_EQ(Doc().gPoints.count(), 2);
    EXPECT_EQ(Doc().gEditMode, 0);
    EXPECT_EQ(Snapshots(), 0u);
}

TEST_F(PointDialogTest, WithoutAnEditedPointOkMakesAFreePoint) {
    Doc().gEditMode = 0;
    // The last label given moves on from "B" to "C" even though the user typed "Q" for this point.
    Doc().gLastLabel = "B";
    PointPropertiesDialog dialog;
    dialog.Form_Load();
    dialog.Label = "Q";
    dialog.XText = "3";
    ASSERT_TRUE(dialog.Ok());
    // Item counts from 1, so count() is the index of the newest point. Its ID is PT0004 because
    // the points and the line share one counter.
    const auto point = Doc().gPoints.Item(Doc().gPoints.count());
    EXPECT_EQ(point->ID, "PT0004");
    EXPECT_EQ(point->PLabel, "Q");
    EXPECT_EQ(point->ptype, 1);
    EXPECT_FLOAT_EQ(point->x, 3);
    EXPECT_EQ(Doc().gLastLabel, "C");
    EXPECT_EQ(Snapshots(), 1u);
}

}  // namespace
