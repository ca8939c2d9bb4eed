// The selection tool's press and hover: which object a press takes, toggling, clearing, the view
// drag gate, and the hover look of what lies under the cursor.
#include "SelectTestSupport.h"

#include "figures/DrawMode.h"
#include "tools/CanvasTools.h"

namespace {

using namespace SelectTest;

// Presses and hovers over small documents and checks three things together: which objects are in
// the gSel collections, which DrawMode they show, and what the shared state says about a drag. The
// events of a test build on each other, because the selection outlives a release and grows with
// further presses until a press on empty canvas clears it.
class SelectPick : public SelectFixture {};

TEST_F(SelectPick, APressTakesThePointBeforeTheLineThroughIt) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 4, 0);
    const auto line = AddLine("LN0003", "PT0001", "PT0002");

    Press(0, 0);
    EXPECT_TRUE(Doc().gSelPoints.Contains("PT0001"));
    EXPECT_FALSE(Doc().gSelLines.Contains("LN0003"));
    EXPECT_EQ(state.gCoordPointID, "PT0001");

    Press(2, 0);
    EXPECT_TRUE(Doc().gSelLines.Contains("LN0003"));
    EXPECT_EQ(line->DrawMode, DrawMode::Selected);
    EXPECT_TRUE(state.gCoordPointID.empty());
}

TEST_F(SelectPick, TwoPointsUnderTheCursorSelectOnlyTheFirst) {
    AddPoint("PT0001", 1, 1);
    AddPoint("PT0002", 1.05f, 1);
    Press(1, 1);
    EXPECT_EQ(Doc().gSelPoints.count(), 1);
    EXPECT_TRUE(Doc().gSelPoints.Contains("PT0001"));
    // The second press passes over the point already selected and takes the next one within reach,
    // 0.05 away, while the first stays selected. Repeated presses thus work down through stacked
    // points.
    Press(1, 1);
    EXPECT_EQ(Doc().gSelPoints.count(), 2);
}

TEST_F(SelectPick, ASelectedPolygonIsDeselectedByAPressAndTheDragStillRuns) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 4, 0);
    AddPoint("PT0003", 0, 4);
    const auto region = AddRegion("RG0004", {"PT0001", "PT0002", "PT0003"});
    Press(1, 1);
    ASSERT_TRUE(Doc().gSelRegions.Contains("RG0004"));
    Release();
    // A polygon is toggled off by the second press, unlike a point, which stays selected. gMoved
    // is set all the same, so a drag can follow.
    Press(1, 1);
    EXPECT_FALSE(Doc().gSelRegions.Contains("RG0004"));
    EXPECT_EQ(region->DrawMode, DrawMode::Own);
    EXPECT_TRUE(state.gMoved);
}

TEST_F(SelectPick, APressOnEmptyCanvasClearsTheSelectionUnlessAViewDragIsArmed) {
    AddPoint("PT0001", 0, 0);
    Press(0, 0);
    state.viewDragArmed = true;
    Press(5, 5);
    EXPECT_EQ(Doc().gSelPoints.count(), 1);
    // While the view drag is armed, even a press right on a point leaves gMoved false, so no
    // figure drag starts.
    Press(0, 0);
    EXPECT_FALSE(state.gMoved);
    state.viewDragArmed = false;
    Press(5, 5);
    EXPECT_EQ(Doc().gSelPoints.count(), 0);
}

TEST_F(SelectPick, HiddenObjectsAreNotPickedAndDoNotHideWhatLiesUnderThem) {
    AddPoint("PT0001", 0, 0)->Hide = true;
    AddPoint("PT0002", 4, 0);
    const auto line = AddLine("LN0003", "PT0001", "PT0002");
    Press(0, 0);
    EXPECT_EQ(Doc().gSelPoints.count(), 0);
    EXPECT_TRUE(Doc().gSelLines.Contains("LN0003"));
    line->Hide = true;
    // With the line hidden too, nothing is left to pick here, so the press counts as one on empty
    // canvas and drops the line selected before.
    Press(2, 0);
    EXPECT_FALSE(state.gMoved);
    EXPECT_EQ(Doc().gSelLines.count(), 0);
}

TEST_F(SelectPick, HoverHighlightsThePointOverTheLineAndResetsTheRest) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 4, 0);
    const auto line = AddLine("LN0003", "PT0001", "PT0002");
    // A constructed point goes back to DrawMode::Constructed, not Own, when the hover ends. Its
    // place is set by hand, as a line crossed with itself yields none.
    const auto intersection = AddConstructed("PT0004", 4, "LN0003", "LN0003");
    intersection->SetCoordinates(9, 9, 0);

    MoveTo(2, 0);
    EXPECT_EQ(line->DrawMode, DrawMode::Hover);
    MoveTo(0, 0);
    EXPECT_EQ(PointWithID("PT0001")->DrawMode, DrawMode::Hover);
    EXPECT_EQ(line->DrawMode, DrawMode::Own);
    MoveTo(20, 20);
    EXPECT_EQ(PointWithID("PT0001")->DrawMode, DrawMode::Own);
    EXPECT_EQ(intersection->DrawMode, DrawMode::Constructed);

    Press(2, 0);
    Release();
    MoveTo(20, 20);
    EXPECT_EQ(line->DrawMode, DrawMode::Selected);
}

// The polygon's plane comes from all its vertices: the first three may lie on one line.
TEST_F(SelectPick, APolygonWhoseFirstThreeVerticesAreCollinearIsHoveredAndPicked) {
    AddPoint("PT0001", 1, 1);
    AddPoint("PT0002", 2, 1);
    AddPoint("PT0003", 3, 1);
    AddPoint("PT0004", 1, 3);
    const auto region = AddRegion("RG0005", {"PT0001", "PT0002", "PT0003", "PT0004"});
    MoveTo(1.5f, 1.5f);
    EXPECT_EQ(region->DrawMode, DrawMode::Hover);
    // The outline is the triangle (1, 1), (3, 1), (1, 3), whose slanted side is x + y = 4. This
    // place has the sum 5 and is outside, though still within the bounding box; (1.5, 1.5) has the
    // sum 3 and is inside.
    MoveTo(2.5f, 2.5f);  // beside it
    EXPECT_EQ(region->DrawMode, DrawMode::Own);
    Press(1.5f, 1.5f);
    EXPECT_TRUE(Doc().gSelRegions.Contains("RG0005"));
}

TEST_F(SelectPick, HoverMovingFromAPolygonOntoAPointLeavesOneObjectHighlighted) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 4, 0);
    AddPoint("PT0003", 0, 4);
    const auto region = AddRegion("RG0004", {"PT0001", "PT0002", "PT0003"});
    // Inside the triangle, since 1 + 2.5 is less than 4, so a hover here can fall through to the
    // polygon.
    AddPoint("PT0005", 1, 2.5f)->Hide = true;

    MoveTo(1, 1);
    EXPECT_EQ(region->DrawMode, DrawMode::Hover);
    MoveTo(4, 0);
    EXPECT_EQ(PointWithID("PT0002")->DrawMode, DrawMode::Hover);
    EXPECT_EQ(region->DrawMode, DrawMode::Own);
    MoveTo(1, 2.5f);  // only the hidden point is there: the polygon under it is highlighted
    EXPECT_EQ(region->DrawMode, DrawMode::Hover);
    EXPECT_NE(PointWithID("PT0005")->DrawMode, DrawMode::Hover);
}

TEST_F(SelectPick, TheCanvasToolsMakeASelectionToolPerEventOnOneState) {
    // The constructor needs a text prompt; this one declines, as no text is entered in this test.
    class NoPrompt : public TextPrompt {
    public:
        bool Show(TextDialog&) override { return false; }
    } prompt;
    CanvasTools tools(prompt);
    AddPoint("PT0001", 0, 0);
    Cursor press(0, 0), move(3, 4);
    tools.LButtonDown(press.posP0, press.posP, press.x, press.y, press.far, press.near);
    EXPECT_TRUE(tools.selectState.gMoved);
    // This call can drag the point only because the press left its state in tools.selectState. The
    // right button then ends the drag, and the point keeps its new place.
    tools.MouseMove(move.posP0, move.posP, move.x, move.y, move.far, move.near);
    tools.RButtonDown(move.posP0, move.posP, move.x, move.y, move.far, move.near);
    ExpectAt(*PointWithID("PT0001"), 3, 4);
    EXPECT_FALSE(tools.selectState.gMouseDown);
}

}  // namespace
