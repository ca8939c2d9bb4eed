// Dragging in a 2D document: free, lying, following and constructed points, whole figures, and the
// exact places of everything built on what moved.
#include "SelectTestSupport.h"

#include "figures/CircleKind.h"
#include "figures/LineKind.h"
#include "figures/PointKind.h"
#include "scene/SceneView.h"
#include "support/RecordingUserInterface.h"

#include <cmath>

namespace {

using namespace SelectTest;

class Drag2D : public SelectFixture {};

TEST_F(Drag2D, AFreePointFollowsTheCursorWithoutDriftAndItsSegmentFollows) {
    AddPoint("PT0001", 1, 1);
    AddPoint("PT0002", 5, 1);
    const auto line = AddLine("LN0003", "PT0001", "PT0002");

    Press(1, 1);
    EXPECT_TRUE(state.gMoved);
    EXPECT_FALSE(state.WantsBoxSelection());
    for (float step = 1; step <= 5; ++step) {
        MoveTo(1 + step * 0.5f, 1 - step * 0.25f);
        ExpectAt(*PointWithID("PT0001"), 1 + step * 0.5f, 1 - step * 0.25f);
        ExpectAt(*line->pBegin, 1 + step * 0.5f, 1 - step * 0.25f);
        ExpectAt(*Doc().gSelPoints.Item("PT0001"), 1 + step * 0.5f, 1 - step * 0.25f);
    }
    MoveTo(1, 1);
    Release();
    ExpectAt(*PointWithID("PT0001"), 1, 1);
    ExpectAt(*PointWithID("PT0002"), 5, 1);
    EXPECT_FALSE(state.gMouseDown);
}

TEST_F(Drag2D, ASelectedSegmentMovesBothEndsAndCarriesItsLyingPointAndWhatIsBuiltOnIt) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 4, 0);
    AddLine("LN0003", "PT0001", "PT0002");
    AddOnLine("PT0004", "LN0003", 0.5f);
    AddPoint("PT0005", 2, 5);
    const auto spoke = AddLine("LN0006", "PT0004", "PT0005");

    Drag(1, 0, {{2, 1}, {3, 3}});  // grabbed between the end points

    ExpectAt(*PointWithID("PT0001"), 2, 3);
    ExpectAt(*PointWithID("PT0002"), 6, 3);
    ExpectAt(*PointWithID("PT0004"), 4, 3);
    ExpectAt(*spoke->pBegin, 4, 3);
    ExpectAt(*PointWithID("PT0005"), 2, 5);
}

TEST_F(Drag2D, DraggingAnEndKeepsTheLyingPointAtItsFraction) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 4, 0);
    AddLine("LN0003", "PT0001", "PT0002");
    AddOnLine("PT0004", "LN0003", 0.25f);

    Drag(4, 0, {{8, 4}});

    ExpectAt(*PointWithID("PT0004"), 2, 1);
}

// A point on an object slides along its host: held on a segment, on the circle's outline.
TEST_F(Drag2D, APointOnAnObjectSlidesAlongItsHost) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 4, 0);
    const auto line = AddLine("LN0003", "PT0001", "PT0002");
    AddOnLine("PT0004", "LN0003", 0.5f);
    AddPoint("PT0005", 10, 10);
    AddPoint("PT0006", 13, 10);
    const auto circle = AddCircle("CR0007", "PT0005", "PT0006");
    AddOnCircle("PT0008", "CR0007", 3.1416f);

    Drag(2, 0, {{3, 2}});
    ExpectAt(*PointWithID("PT0004"), 3, 0);
    EXPECT_NEAR(line->StruPercB(1), 0.75f, 1e-5f);
    Drag(3, 0, {{9, 1}});
    ExpectAt(*PointWithID("PT0004"), 4, 0);  // held at the segment's end

    Drag(7, 10, {{10, 20}});
    ExpectAt(*PointWithID("PT0008"), 10, 13);
    EXPECT_NEAR(circle->StruAngle(1), 1.5708f, 1e-3f);
    ExpectAt(*circle->StruP(1), 10, 13);
}

TEST_F(Drag2D, APointWhoseHostIsGoneStaysWhereItIs) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 4, 0);
    AddLine("LN0003", "PT0001", "PT0002");
    AddOnLine("PT0004", "LN0003", 0.5f);
    Doc().gLines.Remove("LN0003");

    Drag(2, 0, {{3, 3}});

    ExpectAt(*PointWithID("PT0004"), 2, 0);
}

// A follower moves by what its leader actually moved, also when the leader is held on a circle,
// and only once when both are selected.
TEST_F(Drag2D, AFollowingPointMovesByItsLeadersActualStepOnce) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 0, -2);
    AddCircle("CR0003", "PT0001", "PT0002");
    const auto leader = AddOnCircle("PT0004", "CR0003", 0);
    auto follower = Doc().gPoints.Add("PT0005", 5, 5, 0, PointKind::Following, "", "", 0, "PT0005");
    follower->AddParent("PT0004");
    leader->AddChild("PT0005");

    Drag(2, 0, {{0, 7}});  // the leader goes to (0, 2)
    ExpectAt(*leader, 0, 2);
    ExpectAt(*follower, 3, 7);

    Press(3, 7);  // select the follower as well; the leader is still selected
    MoveTo(3, 7);
    Release();
    Press(0, 2);
    MoveTo(-2, 0);  // the leader goes back to (-2, 0), a step of (-2, -2)
    Release();
    ExpectAt(*leader, -2, 0);
    ExpectAt(*follower, 1, 5);
}

struct ConstructedCase {
    const char* name;
    int32_t ptype;
    float para1, para2, para3;
    int16_t pos;
    float x, y, z;  // after (4, 2, 6) was dragged to (8, 4, 6)
};

class ConstructedPoints : public SelectFixture, public testing::WithParamInterface<ConstructedCase> {};

// The parents are A (0, 0, 0), B (4, 2, 6) and C (0, 6, 0); B is dragged by (4, 2).
TEST_P(ConstructedPoints, FollowTheirParents) {
    const ConstructedCase& c = GetParam();
    AddPoint("PT0001", 0, 0, 0);
    AddPoint("PT0002", 4, 2, 6);
    AddPoint("PT0003", 0, 6, 0);
    const auto p = AddConstructed("PT0004", c.ptype, "PT0001", "PT0002", "PT0003");
    p->Para1 = c.para1;
    p->Para2 = c.para2;
    p->Para3 = c.para3;
    p->Pos = c.pos;
    p->TransType = c.ptype == PointKind::Image ? 3 : 0;
    if (c.ptype == PointKind::Image) p->LKID = "PT0002";

    Drag(4, 2, {{6, 3}, {8, 4}});

    ExpectAt(*p, c.x, c.y, c.z);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ConstructedPoints,
    testing::Values(ConstructedCase{"Middle", 9, 2, 0, 0, 1, 4, 2, 3},
                    ConstructedCase{"SecondOfThree", 9, 3, 0, 0, 2, 16.f / 3, 8.f / 3, 4},
                    ConstructedCase{"HalfRoundsToEven", 9, 2.5f, 0, 0, 1, 4, 2, 3},
                    ConstructedCase{"Barycentre", 24, 0, 0, 0, 0, 8.f / 3, 10.f / 3, 0},
                    ConstructedCase{"Circumcentre", 21, 0, 0, 0, 0, 3.5f, 3, 0},
                    ConstructedCase{"ScaledImage", 10, 2, 0, 0, 0, 16, 8, 12},
                    ConstructedCase{"InterpolatedByFactor", 6, 2, 2, 1.5f, 0, 12, 6, 9},
                    ConstructedCase{"ExtensionByDistance", 6, 1, 1, 0, 0, 8, 4, 6}),
    [](const testing::TestParamInfo<ConstructedCase>& info) { return info.param.name; });

TEST_F(Drag2D, AConstructedPointWithoutAPlaceStaysWhereItIs) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 4, 0);
    const auto middle = AddConstructed("PT0003", 9, "PT0001", "PT0009");
    middle->Para1 = 2;
    middle->Pos = 1;
    middle->SetCoordinates(7, 7, 0);
    const auto centre = AddConstructed("PT0004", 21, "PT0001", "PT0002", "PT0009");
    centre->SetCoordinates(5, 5, 0);
    const auto noParts = AddConstructed("PT0005", 9, "PT0001", "PT0002");
    noParts->Para1 = 0.4f;  // divides into 0 parts
    noParts->Pos = 1;
    noParts->SetCoordinates(6, 6, 0);
    const auto interpolated = AddConstructed("PT0006", 6, "PT0001", "PT0001");
    interpolated->Para1 = 2;  // by a distance along a way of no length
    interpolated->Para2 = 1;
    interpolated->Para3 = 1;
    interpolated->SetCoordinates(8, 8, 0);

    Drag(4, 0, {{6, 0}});

    ExpectAt(*middle, 7, 7);
    ExpectAt(*centre, 5, 5);
    ExpectAt(*noParts, 6, 6);
    ExpectAt(*interpolated, 8, 8);
}

// Perpendicular (end at the foot), parallel (the parent's segment moved to its begin point) and
// angle bisector (end 100 from the vertex, between the arms) after the parent's end moved.
TEST_F(Drag2D, ConstructedLinesFollowTheirParents) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 4, 0);
    AddLine("LN0003", "PT0001", "PT0002");
    AddPoint("PT0004", 2, 3);
    AddPoint("PT0005", 2, 0);
    const auto perpendicular = AddLine("LN0006", "PT0004", "PT0005");
    perpendicular->LType = LineKind::Perpendicular;
    perpendicular->LKID = "LN0003";
    AddPoint("PT0007", 0, 5);
    AddPoint("PT0008", 4, 5);
    const auto parallel = AddLine("LN0009", "PT0007", "PT0008");
    parallel->LType = LineKind::Parallel;
    parallel->LKID = "LN0003";
    AddPoint("PT0010", -10, -10);
    AddPoint("PT0011", 100, -10);
    const auto bisector = AddLine("LN0012", "PT0010", "PT0011");
    bisector->LType = LineKind::AngleBisector;
    bisector->LKID = "PT0001";
    bisector->LKID2 = "PT0002";

    Drag(4, 0, {{4, 4}});  // the parent now runs from (0, 0) to (4, 4)

    ExpectAt(*PointWithID("PT0005"), 2.5f, 2.5f);
    ExpectAt(*perpendicular->pEnd, 2.5f, 2.5f);
    ExpectAt(*PointWithID("PT0008"), 4, 9);
    ExpectAt(*parallel->pEnd, 4, 9);
    // From (-10, -10) the arms point at 45 degrees, the bisector along them.
    ExpectAt(*PointWithID("PT0011"), -10 + 100 * std::cos(0.7854f), -10 + 100 * std::sin(0.7854f), 0, 0.02f);
}

TEST_F(Drag2D, AScaledCircleCopyFollowsItsSource) {
    AddPoint("PT0001", 1, 1);
    AddPoint("PT0002", 2, 1);
    AddCircle("CR0003", "PT0001", "PT0002");
    AddPoint("PT0004", 0, 0);
    AddPoint("PT0005", 0, 0);
    const auto copy = AddCircle("CR0006", "PT0004", "PT0005");
    copy->CType = CircleKind::Image;
    copy->TransType = 3;
    copy->Para1 = 2;
    copy->LKID = "CR0003";

    Drag(2, 1, {{3, 1}});

    ExpectAt(*PointWithID("PT0004"), 2, 2);
    ExpectAt(*PointWithID("PT0005"), 6, 2);
    ExpectAt(*copy->StoredPCenter(), 2, 2);
    ExpectAt(*copy->PCircleR, 6, 2);
}

// A segment across a circle: its two crossings are shown while on the segment, hidden when not.
TEST_F(Drag2D, LineCircleIntersectionsAreHiddenAndShownAgain) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 5, 0);
    AddCircle("CR0003", "PT0001", "PT0002");
    AddPoint("PT0004", -10, 3);
    AddPoint("PT0005", 10, 3);
    AddLine("LN0006", "PT0004", "PT0005");
    const auto first = AddConstructed("PT0007", 4, "LN0006", "CR0003");
    first->Pos = 1;
    const auto second = AddConstructed("PT0008", 4, "LN0006", "CR0003");
    second->Pos = 2;

    Drag(10, 3, {{10, 4}});  // the line from (-10, 3) to (10, 4): y = 3.5 + x / 20
    ASSERT_FALSE(first->Hide);
    ASSERT_FALSE(second->Hide);
    for (const auto& p : {first, second}) {
        EXPECT_NEAR(p->x * p->x + p->y * p->y, 25, 1e-2f);
        EXPECT_NEAR(p->y, 3.5f + p->x / 20, 1e-3f);
    }
    EXPECT_GT(first->y, second->y);

    Drag(-10, 3, {{0, 3}});  // now the segment starts inside the circle: only one crossing is on it
    EXPECT_FALSE(first->Hide);  // the root with the larger y, on the right
    EXPECT_TRUE(second->Hide);
    EXPECT_NEAR(first->x * first->x + first->y * first->y, 25, 1e-2f);
    EXPECT_GT(first->x, 0);

    Drag(0, 3, {{-10, 3}});
    EXPECT_FALSE(first->Hide);
    EXPECT_FALSE(second->Hide);
    for (const auto& p : {first, second}) EXPECT_NEAR(p->x * p->x + p->y * p->y, 25, 1e-2f);
}

// Two circles pulled apart: both crossings are hidden and stay where they were, with what is built on them.
TEST_F(Drag2D, CircleCrossingsWithoutASolutionStayWhereTheyAre) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 5, 0);
    AddCircle("CR0003", "PT0001", "PT0002");
    AddPoint("PT0004", 6, 0);
    AddPoint("PT0005", 11, 0);
    AddCircle("CR0006", "PT0004", "PT0005");
    const auto upper = AddConstructed("PT0007", 4, "CR0003", "CR0006");
    upper->Pos = 1;
    AddPoint("PT0008", 20, 20);
    const auto spoke = AddLine("LN0009", "PT0007", "PT0008");

    Drag(6, 0, {{6.5f, 0}});  // the second circle now has the radius 4.5
    EXPECT_FALSE(upper->Hide);
    const float x = (25 - 4.5f * 4.5f + 6.5f * 6.5f) / 13;
    ExpectAt(*upper, x, std::sqrt(25 - x * x));
    ExpectAt(*spoke->pBegin, upper->x, upper->y);
    const Position before = *upper;

    Drag(6.5f, 0, {{30, 0}});
    EXPECT_TRUE(upper->Hide);
    ExpectAt(*upper, before.x, before.y);
    ExpectAt(*spoke->pBegin, before.x, before.y);
}

TEST_F(Drag2D, ATangentPointFollowsItsExternalPointAndStaysWhenItIsInside) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 3, 0);
    AddCircle("CR0003", "PT0001", "PT0002");
    AddPoint("PT0004", 6, 0);
    const auto tangent = AddConstructed("PT0005", 5, "PT0004", "CR0003");
    tangent->Pos = 1;

    Drag(6, 0, {{0, 6}});
    // From (0, 6) the tangents touch at y = 1.5, x = +-sqrt(9 - 2.25); the first has the larger y.
    EXPECT_NEAR(tangent->y, 1.5f, 1e-3f);
    EXPECT_NEAR(std::fabs(tangent->x), std::sqrt(6.75f), 1e-3f);
    const Position before = *tangent;

    Drag(0, 6, {{0, 1}});
    ExpectAt(*tangent, before.x, before.y);
}

// A flexible point whose two points differ in height cannot be placed: one message for the drag.
TEST_F(Drag2D, AFlexiblePointThatCannotBePlacedReportsOnceAndStays) {
    RecordingUserInterface ui;
    AddPoint("PT0001", 0, 0, 0);
    AddPoint("PT0002", 4, 0, 1);
    AddPoint("PT0003", 10, 10, 0);
    const auto flexible = AddConstructed("PT0004", 11, "PT0001", "PT0002", "PT0003");
    flexible->Para1 = 0.5f;
    flexible->Para2 = 2;
    flexible->SetCoordinates(1, 1, 0);
    PointWithID("PT0001")->LKID4 = "PT0004";

    Drag(0, 0, {{1, 0}, {2, 0}, {3, 0}});

    EXPECT_EQ(ui.messages.size(), 1u);
    ExpectAt(*flexible, 1, 1);
}

TEST_F(Drag2D, AFlexiblePointIsRebuiltFromItsBasePoint) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 4, 0);
    AddPoint("PT0003", 10, 10);
    const auto flexible = AddConstructed("PT0004", 11, "PT0001", "PT0002", "PT0003");
    flexible->Para1 = 1.5708f;
    flexible->Para2 = 2;
    PointWithID("PT0001")->LKID4 = "PT0004";

    Drag(0, 0, {{1, 1}});  // the ray from (1, 1) towards (4, 0), turned a quarter left

    const float len = std::sqrt(10.f);
    ExpectAt(*flexible, 1 + 2 * 1 / len, 1 + 2 * 3 / len, 0, 2e-3f);
}

TEST_F(Drag2D, APressOnEmptyCanvasDragsNothingAndStretchesTheRubberBand) {
    AddPoint("PT0001", 0, 0);
    Press(0, 0);
    Release();
    Press(5, 5);
    EXPECT_EQ(Doc().gSelPoints.count(), 0);
    EXPECT_TRUE(state.WantsBoxSelection());
    MoveTo(7, 8);
    EXPECT_EQ(Doc().sceneView->gBoxX2, 7);
    EXPECT_EQ(Doc().sceneView->gBoxY2, 8);
    ExpectAt(*PointWithID("PT0001"), 0, 0);
}

TEST_F(Drag2D, AHiddenPointIsNeitherPickedNorDragged) {
    AddPoint("PT0001", 0, 0)->Hide = true;
    AddPoint("PT0002", 0, 0);
    Drag(0, 0, {{3, 0}});
    ExpectAt(*PointWithID("PT0001"), 0, 0);
    ExpectAt(*PointWithID("PT0002"), 3, 0);
}

TEST_F(Drag2D, SelectedTextsAndNotesMoveTogetherInCanvasPercent) {
    Doc().canvas.logicalWidth = 200;
    Doc().canvas.logicalHeight = 100;
    AddPoint("PT0001", 50, 50);
    Doc().gTexts.Add("TT0002", 10, 80, 0, 1, "a", 2, 0, "TT0002");
    Doc().gTexts.Add("TT0003", 40, 40, 0, 1, "b", 2, 0, "TT0003");
    Doc().gTexts.Item(2)->Selected = true;
    // Cursor (30, 18) on a 200 x 100 canvas is at 15 % from the left and 82 % from the bottom.
    CSelect tool(state);
    Cursor press(30, 18);
    tool.LButtonDown(press.posP0, press.posP, press.x, press.y, press.far, press.near);
    EXPECT_TRUE(state.gOverlayPicked);
    Cursor move(50, 28);
    CSelect(state).MouseMove(move.posP0, move.posP, move.x, move.y, move.far, move.near);

    EXPECT_NEAR(Doc().gTexts.Item(1)->PosX, 20, 1e-4f);
    EXPECT_NEAR(Doc().gTexts.Item(1)->PosY, 70, 1e-4f);
    EXPECT_NEAR(Doc().gTexts.Item(2)->PosX, 50, 1e-4f);
    EXPECT_NEAR(Doc().gTexts.Item(2)->PosY, 30, 1e-4f);
    ExpectAt(*PointWithID("PT0001"), 50, 50);
}

}  // namespace
