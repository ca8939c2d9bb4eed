// The circle tool: centre and point with their placements, the rubber band, the cancel, and the
// circle's own points.
#include "ToolTestSupport.h"

#include "document/DocumentContainer.h"
#include "figures/CircleKind.h"
#include "figures/DrawMode.h"
#include "tools/CCreateCircle.h"

#include <gtest/gtest.h>

namespace {

using namespace ToolTest;

class CircleTool : public testing::Test {
protected:
    std::shared_ptr<CCircle> Circle() const { return Doc().gCircles.Item(Doc().gCircles.count()); }

    ToolSettings settings;
    CCreateCircle tool{settings};
};

TEST_F(CircleTool, TwoPressesOnEmptyCanvasMakeTheCircleAndItsTwoPoints) {
    Press(tool, 1, 1);
    Move(tool, 4, 5);
    Press(tool, 4, 5);

    const auto circle = Doc().gCircles.Item("CR0001");
    EXPECT_EQ(circle->CType, CircleKind::CentreAndPoint);
    EXPECT_EQ(circle->StoredPCenter()->ID, "PT0002");
    EXPECT_EQ(circle->PCircleR->ID, "PT0003");
    EXPECT_EQ(circle->CLabel, "A");
    EXPECT_FLOAT_EQ(circle->R(), 5);
    const auto centre = PointWithID("PT0002")->LinkObjs(1);
    const auto on = PointWithID("PT0003")->LinkObjs(1);
    EXPECT_EQ(std::make_tuple(centre->ID, centre->GEType, centre->Pos, centre->CType),
              std::make_tuple(std::string("CR0001"), int16_t(3), int16_t(2), 1));
    EXPECT_EQ(std::make_tuple(on->ID, on->GEType, on->Pos, on->CType),
              std::make_tuple(std::string("CR0001"), int16_t(3), int16_t(1), 1));
    EXPECT_EQ(Snapshots(), 1u);
    EXPECT_EQ(tool.ClickNum(), 0);
}

TEST_F(CircleTool, TheCircleHoldsPointsOfItsOwnThatFollowTheDocumentPoints) {
    AddPoint("PT0001", 0, 0, 0, "A");
    Press(tool, 0, 0);
    Move(tool, 3, 4);
    Press(tool, 3, 4);
    const auto circle = Circle();
    for (const auto& own : {circle->StoredPCenter(), circle->PCircleR}) {
        const auto document = PointWithID(own->ID);
        EXPECT_NE(own, document);
        EXPECT_EQ(own->ptype, document->ptype);
        EXPECT_EQ(std::make_tuple(own->x, own->y), std::make_tuple(document->x, document->y));
    }
    const auto on = PointWithID(circle->PCircleR->ID);
    on->SetCoordinates(6, 8, 0);
    on->UpdateLinked(3, 4, 0, 0);
    EXPECT_FLOAT_EQ(circle->R(), 10);
}

TEST_F(CircleTool, AnExistingPointIsTakenOnThePickRayOrWithinOneHundredthOfTheCursor) {
    Doc().view.gDimType = 3;
    AddPoint("PT0001", 2, 2, 1, "A");
    Press(tool, 2.005f, 2, 1);
    EXPECT_EQ(Doc().gPoints.count(), 1);
    EXPECT_EQ(Doc().gIDNum, 2);
    EXPECT_EQ(PointWithID("PT0001")->LinkObjs(1)->Pos, 2);
    RightPress(tool);

    Press(tool, 2.1f, 2, -3);  // the scene point lies behind, but the ray passes by A
    EXPECT_EQ(Doc().gPoints.count(), 1);
    EXPECT_EQ(Circle()->StoredPCenter()->ID, "PT0001");
    RightPress(tool);

    Press(tool, 2.3f, 2, 1);  // beyond the ray's reach
    EXPECT_EQ(Doc().gPoints.count(), 2);
}

// A press on a polygon's vertex, where two sides meet, takes the vertex and puts no new point on a
// side, for the centre and for the point on the circle alike.
TEST_F(CircleTool, AVertexUnderThePointerWinsOverTheSides) {
    AddPoint("PT0001", 0, 0, 0, "A");
    AddPoint("PT0002", 6, 0, 0, "B");
    AddPoint("PT0003", 0, 6, 0, "C");
    AddLine("LN0004", "PT0001", "PT0002");
    AddLine("LN0005", "PT0002", "PT0003");
    AddLine("LN0006", "PT0003", "PT0001");
    AddRegion("RG0007", {"PT0001", "PT0002", "PT0003"});
    Press(tool, 0.05f, 0);  // the depth read under the pointer lies a little off A, on side AB
    Move(tool, 6.04f, 0.03f);
    Press(tool, 6.04f, 0.03f);
    EXPECT_EQ(Doc().gPoints.count(), 3);
    EXPECT_EQ(Circle()->StoredPCenter()->ID, "PT0001");
    EXPECT_EQ(Circle()->PCircleR->ID, "PT0002");
    EXPECT_EQ(Doc().gLines.Item("LN0004")->StruPNum, 0);
    EXPECT_EQ(Doc().gRegions.Item("RG0007")->StruPNum, 0);
}

TEST_F(CircleTool, SnappingRoundsFreePointsButNotPointsOnFigures) {
    Doc().view.gSnap = true;
    Press(tool, 2.5f, 3.5f);
    const auto centre = PointWithID(Circle()->StoredPCenter()->ID);
    EXPECT_EQ(std::make_tuple(centre->x, centre->y, centre->z), std::make_tuple(2.0f, 4.0f, 0.0f));
    RightPress(tool);

    AddPoint("PT0010", 0, 10);
    AddPoint("PT0011", 10, 10);
    AddLine("LN0012", "PT0010", "PT0011");
    Press(tool, 2.5f, 10.05f);
    const auto onLine = PointWithID(Circle()->StoredPCenter()->ID);
    EXPECT_EQ(onLine->ptype, 7);
    EXPECT_FLOAT_EQ(onLine->x, 2.5f);
}

TEST_F(CircleTool, TheSecondPressOnTheCentre) {
    // A centre the first press made is no candidate: a second point at the same place.
    Press(tool, 1, 1);
    Press(tool, 1, 1);
    EXPECT_EQ(Doc().gPoints.count(), 2);
    EXPECT_FLOAT_EQ(Circle()->R(), 0);

    // An existing centre is taken again and holds both records.
    AddPoint("PT0010", 5, 5);
    Press(tool, 5, 5);
    Press(tool, 5, 5);
    EXPECT_EQ(Doc().gPoints.count(), 3);
    const auto point = PointWithID("PT0010");
    ASSERT_EQ(point->LinkNum, 2);
    EXPECT_EQ(point->LinkObjs(1)->Pos, 2);
    EXPECT_EQ(point->LinkObjs(2)->Pos, 1);
}

TEST_F(CircleTool, ThePointOnTheCircleIsTakenWhereTheLastMoveLeftIt) {
    AddPoint("PT0001", 6, 0, 0, "P");
    Press(tool, 0, 0);
    Move(tool, 6, 0);
    Press(tool, 6.5f, 0);  // the press itself lies 0.5 away from P
    EXPECT_EQ(Circle()->PCircleR->ID, "PT0001");
}

TEST_F(CircleTool, TheCircleInProgressIsNeverItsOwnHostButOtherCirclesAre) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 5, 0);
    const auto other = AddCircle("CR0003", "PT0001", "PT0002");
    Press(tool, 0, 5.05f);  // on the other circle
    EXPECT_EQ(PointWithID(Circle()->StoredPCenter()->ID)->Parent(1), "CR0003");
    EXPECT_EQ(other->StruPNum, 1);
    EXPECT_NEAR(other->StruAngle(1), 1.5708, 1e-3);

    const auto drawing = Circle();
    Move(tool, 3, 0);
    drawing->RecordOutline();
    Press(tool, 3, 0);  // on the circle being drawn, away from the other one
    const auto on = PointWithID(drawing->PCircleR->ID);
    EXPECT_EQ(on->ptype, 1);
}

TEST_F(CircleTool, MovesCarryThePointButNotOverAnArcAndSkipTheCircleInProgress) {
    AddPoint("PT0001", 0, 10);
    AddPoint("PT0002", 5, 10);
    AddPoint("PT0003", 0, 15);
    AddArc("AR0004", "PT0001", "PT0002", "PT0003");
    Press(tool, 0, 0);
    const auto circle = Circle();
    Move(tool, 3, 4);
    EXPECT_FLOAT_EQ(circle->R(), 5);
    circle->RecordOutline();
    circle->DrawMode = DrawMode::Own;
    Move(tool, 3, 4);  // over its own outline: not highlighted
    EXPECT_EQ(circle->DrawMode, DrawMode::Own);
    Move(tool, 3.5355f, 13.5355f);
    EXPECT_FLOAT_EQ(circle->R(), 5);
}

TEST_F(CircleTool, ARightPressCancelsOnlyTheCircleInProgress) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 5, 0);
    AddCircle("CR0003", "PT0001", "PT0002");
    RightPress(tool);  // idle: the newest circle stays
    EXPECT_EQ(Doc().gCircles.count(), 1);

    Press(tool, 20, 20);
    RightPress(tool);
    EXPECT_EQ(Doc().gCircles.count(), 1);
    EXPECT_EQ(Doc().gPoints.count(), 2);
    EXPECT_EQ(tool.ClickNum(), 0);
    EXPECT_EQ(Snapshots(), 0u);

    Press(tool, 0, 0);  // an existing centre loses only the link record
    RightPress(tool);
    EXPECT_EQ(PointWithID("PT0001")->LinkNum, 1);
    EXPECT_EQ(Doc().gPoints.count(), 2);
}

TEST_F(CircleTool, ACircleInProgressThatLeftTheDocumentIsForgotten) {
    Press(tool, 0, 0);
    Doc().gCircles.Remove(tool.CircleID());
    Press(tool, 5, 5);
    EXPECT_EQ(tool.ClickNum(), 1);
    EXPECT_EQ(Doc().gCircles.count(), 1);
}

}  // namespace
