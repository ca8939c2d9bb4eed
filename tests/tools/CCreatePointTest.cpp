// The point tool: free, snapped, copied and following points, points on each kind of figure with
// their records, and the snapshot of every press that made a point.
#include "ToolTestSupport.h"

#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"
#include "graphs/CurveTestSupport.h"
#include "tools/CCreatePoint.h"
#include "tools/CSelect.h"

#include <gtest/gtest.h>

namespace {

using namespace ToolTest;

class PointTool : public testing::Test {
protected:
    std::shared_ptr<Position> Newest() const { return PointAt(Doc().gPoints.count()); }

    ToolSettings settings;
    CCreatePoint tool{settings};
};

TEST_F(PointTool, APressOnEmptyCanvasAddsAFreePointAndASnapshot) {
    Press(tool, 2.4f, 3.6f);
    const auto point = PointWithID("PT0001");
    EXPECT_EQ(point->PLabel, "A");
    EXPECT_EQ(std::make_tuple(point->x, point->y, point->z), std::make_tuple(2.4f, 3.6f, 0.0f));
    EXPECT_EQ(point->ptype, 1);
    EXPECT_EQ(point->DrawMode, DrawMode::Own);
    EXPECT_EQ(point->ParentNum, 0);
    EXPECT_EQ(Snapshots(), 1u);
    EXPECT_NE(Doc().undo.Current().Text().find("PT0001"), std::string::npos);
}

TEST_F(PointTool, SnappingRoundsHalvesToEven) {
    Doc().view.gSnap = true;
    for (const float x : {2.4f, 2.5f, 3.5f, -2.5f}) Press(tool, x, 3.6f);
    EXPECT_EQ(PointAt(1)->x, 2);
    EXPECT_EQ(PointAt(2)->x, 2);
    EXPECT_EQ(PointAt(3)->x, 4);
    EXPECT_EQ(PointAt(4)->x, -2);
    EXPECT_EQ(PointAt(4)->y, 4);
}

TEST_F(PointTool, InThreeDPointsArePlacedInTheGroundPlane) {
    Doc().view.gDimType = 3;
    Press(tool, 1, 2, 7);
    EXPECT_EQ(Newest()->z, 0);
}

TEST_F(PointTool, APressOnAPointAddsAnIndependentCopy) {
    Doc().view.gSnap = true;
    AddPoint("PT0001", 2.3f, 2.3f);
    Press(tool, 2.4f, 2.4f);
    ASSERT_EQ(Doc().gPoints.count(), 2);
    EXPECT_EQ(std::make_tuple(Newest()->x, Newest()->y), std::make_tuple(2.3f, 2.3f));
    EXPECT_EQ(Newest()->ParentNum, 0);
    EXPECT_EQ(PointAt(1)->ChildNum, 0);
}

// A point placed on each kind of figure: its host, the fraction or angle stored, and the defining
// points that list it.
struct OnFigure {
    const char* name;
    float x, y;
    const char* host;
    float fx, fy;                 // the foot
    float parameter;              // the stored fraction, angle or x box fraction
    std::vector<std::string> parents;
};

class PointOnFigure : public PointTool, public testing::WithParamInterface<OnFigure> {
protected:
    void SetUp() override {
        AddPoint("PT0001", 0, 0);
        AddPoint("PT0002", 10, 0);
        AddLine("LN0003", "PT0001", "PT0002", 2);  // a straight line along y = 0
        AddPoint("PT0004", 0, 50);
        AddPoint("PT0005", 5, 50);
        AddCircle("CR0006", "PT0004", "PT0005");
        AddPoint("PT0007", 30, 50);
        AddPoint("PT0008", 35, 50);
        AddPoint("PT0009", 30, 55);
        AddArc("AR0010", "PT0007", "PT0008", "PT0009");
        AddPoint("PT0011", 60, 60, 5);
        AddPoint("PT0012", 70, 60, 5);
        AddPoint("PT0013", 70, 70, 5);
        AddRegion("RG0014", {"PT0011", "PT0012", "PT0013"});
        AddPoint("PT0015", 100, 0);
        AddPoint("PT0016", 110, 0);
        AddPoint("PT0017", 100, 10);
        AddCircleThrough("CR0018", "PT0015", "PT0016", "PT0017");  // centre (105, 5) computed
    }
};

TEST_P(PointOnFigure, ThePointIsRecordedOnItsHost) {
    const OnFigure& c = GetParam();
    Press(tool, c.x, c.y);
    const auto point = Newest();
    EXPECT_EQ(point->ptype, 7);
    EXPECT_EQ(point->DrawMode, DrawMode::Constructed);
    EXPECT_EQ(point->Parent(1), c.host);
    EXPECT_NEAR(point->x, c.fx, 1e-3);
    EXPECT_NEAR(point->y, c.fy, 1e-3);
    for (const auto& parent : c.parents) EXPECT_EQ(PointWithID(parent)->Child(1), point->ID) << parent;
    int32_t index = 0, sub = 0;
    ASSERT_TRUE(DocumentQueries::FindID(c.host, index, sub));
    const DocumentContainer& doc = Doc();
    std::shared_ptr<Position> lying;
    float parameter = 0;
    auto read = [&](const auto& figure, float value) {
        lying = figure->StruP(1);
        parameter = value;
    };
    switch (c.host[0]) {
        case 'L': read(doc.gLines.Item(index), doc.gLines.Item(index)->StruPercB(1)); break;
        case 'C': read(doc.gCircles.Item(index), doc.gCircles.Item(index)->StruAngle(1)); break;
        case 'A': read(doc.gArcs.Item(index), doc.gArcs.Item(index)->StruAngle(1)); break;
        default: read(doc.gRegions.Item(index), doc.gRegions.Item(index)->StruXScale(1));
    }
    ASSERT_TRUE(lying);
    EXPECT_EQ(lying->ID, point->ID);
    EXPECT_NE(lying, point);
    EXPECT_NEAR(parameter, c.parameter, 1e-3);
    EXPECT_EQ(Snapshots(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointOnFigure,
    testing::Values(
        OnFigure{"SegmentMiddle", 5, 0.05f, "LN0003", 5, 0, 0.5f, {"PT0001", "PT0002"}},
        OnFigure{"StraightLineBeforeBegin", -5, 0.05f, "LN0003", -5, 0, -0.5f, {"PT0001", "PT0002"}},
        OnFigure{"Circle", 0, 55.05f, "CR0006", 0, 55, 1.5708f, {"PT0004", "PT0005"}},
        OnFigure{"Arc", 33.5355f, 53.5355f, "AR0010", 33.5355f, 53.5355f, 0.7854f, {"PT0007", "PT0008", "PT0009"}},
        OnFigure{"Polygon", 67.5f, 62, "RG0014", 67.5f, 62, 0.75f, {"PT0011", "PT0012", "PT0013"}},
        // A circle through three points lists its three points, not its computed centre.
        OnFigure{"CircleThroughThreePoints", 105, 12.0711f, "CR0018", 105, 12.0711f, 1.5708f,
                 {"PT0015", "PT0016", "PT0017"}}),
    [](const testing::TestParamInfo<OnFigure>& info) { return std::string(info.param.name); });

TEST_F(PointTool, HostsAreTriedLinesFirstAndPolygonsInAPlaneGetZFractionOneHalf) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 10, 0);
    AddPoint("PT0003", 0, 10);
    const auto region = AddRegion("RG0004", {"PT0001", "PT0002", "PT0003"});
    const auto line = AddLine("LN0005", "PT0001", "PT0002");
    Press(tool, 5, 0.05f);  // on the line and on the polygon
    EXPECT_EQ(line->StruPNum, 1);
    EXPECT_EQ(region->StruPNum, 0);
    Press(tool, 2.5f, 2);
    ASSERT_EQ(region->StruPNum, 1);
    EXPECT_FLOAT_EQ(region->StruXScale(1), 0.25f);
    EXPECT_FLOAT_EQ(region->StruZScale(1), 0.5f);
}

// A point inside a polygon keeps its place as fractions of the polygon's box, x from the left, y from
// the bottom; clicks off the middle tell the two apart. A polygon in a plane of constant z gets 1/2.
TEST_F(PointTool, APointInAPolygonKeepsItsBoxFractions) {
    const struct {
        float x, y;
        float fx, fy;
    } cases[] = {{5, 2, 0.25f, 0.2f}, {15, 8, 0.75f, 0.8f}, {4, 9, 0.2f, 0.9f}, {18, 1, 0.9f, 0.1f}};
    AddPoint("PT0001", 0, 0, 3);
    AddPoint("PT0002", 20, 0, 3);
    AddPoint("PT0003", 20, 10, 3);
    AddPoint("PT0004", 0, 10, 3);
    const auto region = AddRegion("RG0005", {"PT0001", "PT0002", "PT0003", "PT0004"});
    int16_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "click " << c.x << ", " << c.y);
        Press(tool, c.x, c.y);
        ASSERT_EQ(region->StruPNum, ++n);
        EXPECT_FLOAT_EQ(region->StruXScale(n), c.fx);
        EXPECT_FLOAT_EQ(region->StruYScale(n), c.fy);
        EXPECT_FLOAT_EQ(region->StruZScale(n), 0.5f);
        EXPECT_EQ(Newest()->Parent(1), "RG0005");
    }
}

// The plane of a polygon whose first three vertices lie on one line comes from the others: a point
// goes onto the polygon, flat or tilted into space.
TEST_F(PointTool, APointGoesOntoAPolygonWhoseFirstThreeVerticesAreCollinear) {
    const struct {
        const char* name;
        float topZ;  // of the fourth vertex; the others lie in z = 0
        float z;     // of the point placed at (1.5, 1.5)
    } cases[] = {{"flat", 0, 0}, {"tilted: the plane z = y - 1", 2, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Doc().Reset();
        Doc().view.gDimType = c.topZ == 0 ? 2 : 3;
        AddPoint("PT0001", 1, 1);
        AddPoint("PT0002", 2, 1);
        AddPoint("PT0003", 3, 1);
        AddPoint("PT0004", 1, 3, c.topZ);
        const auto region = AddRegion("RG0005", {"PT0001", "PT0002", "PT0003", "PT0004"});
        Press(tool, 1.5f, 1.5f, c.z);  // the cursor in the plane
        ASSERT_EQ(region->StruPNum, 1);
        EXPECT_EQ(Newest()->Parent(1), "RG0005");
        EXPECT_NEAR(Newest()->x, 1.5f, 1e-5);
        EXPECT_NEAR(Newest()->y, 1.5f, 1e-5);
        EXPECT_NEAR(Newest()->z, c.z, 1e-5);
    }
}

TEST_F(PointTool, SnappingKeepsTheFootOnAFigure) {
    Doc().view.gSnap = true;
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 10, 0);
    AddLine("LN0003", "PT0001", "PT0002");
    Press(tool, 2.7f, 0.05f);
    EXPECT_FLOAT_EQ(Newest()->x, 2.7f);
}

TEST_F(PointTool, FollowingPoints) {
    AddPoint("PT0001", 0, 0, 0, "A");
    AddPoint("PT0002", 10, 10);
    AddPoint("PT0003", 20, 10);
    AddLine("LN0004", "PT0002", "PT0003");
    settings.gPType = PointKind::Following;
    settings.gFollowID = "PT0001";

    Press(tool, 5, 5);
    const auto follower = Newest();
    EXPECT_EQ(follower->ptype, 8);
    EXPECT_EQ(follower->Parent(1), "PT0001");
    EXPECT_EQ(PointWithID("PT0001")->Child(1), follower->ID);
    EXPECT_EQ(Snapshots(), 1u);

    // Over a figure nothing is made, and nothing is recorded for undo.
    Press(tool, 15, 10.05f);
    EXPECT_EQ(Doc().gPoints.count(), 4);
    EXPECT_EQ(Snapshots(), 1u);

    // A leader that is gone leaves the document alone.
    settings.gFollowID = "PT0099";
    Press(tool, 40, 40);
    EXPECT_EQ(Doc().gPoints.count(), 4);
}

TEST_F(PointTool, MovesLeaveTheNewestPointAloneAndARightPressChangesNothing) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 5, 5);
    PointAt(2)->DrawMode = DrawMode::Hover;
    Move(tool, 5, 5);
    EXPECT_EQ(PointAt(2)->DrawMode, DrawMode::Hover);
    EXPECT_EQ(PointAt(1)->DrawMode, DrawMode::Own);
    const std::string before = PointAt(1)->Save() + PointAt(2)->Save();
    RightPress(tool);
    EXPECT_EQ(PointAt(1)->Save() + PointAt(2)->Save(), before);
    EXPECT_EQ(Snapshots(), 0u);
}

}  // namespace

// The curve y = x/2 on -4..4: a press beside it puts a point on it, which the curve names, and a
// drag of that point keeps it there.
class PointOnCurve : public PointTool {
protected:
    void SetUp() override {
        curve_ = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "x/2", "-4", "4", 40));
    }
    std::shared_ptr<CFunCurve> curve_;
};

TEST_F(PointOnCurve, APressOnACurvePutsAPointOnIt) {
    Press(tool, 2, 1.05f);
    ASSERT_EQ(Doc().gPoints.count(), 1);
    const auto point = Newest();
    EXPECT_EQ(point->ptype, PointKind::OnObject);
    EXPECT_EQ(point->Parent(1), curve_->ID);
    EXPECT_NEAR(point->x, 2.02f, 0.02f);
    EXPECT_NEAR(point->y, point->x / 2, 1e-4f);
    ASSERT_EQ(curve_->StruPNum(), 1);
    EXPECT_EQ(curve_->StruP[0]->ID, point->ID);
    EXPECT_NE(Doc().undo.Current().Text().find(curve_->ID), std::string::npos);

    SelectState select;
    CSelect grab(select);
    Press(grab, point->x, point->y);
    CSelect drag(select);
    Move(drag, point->x + 1, point->y + 2);
    EXPECT_NEAR(point->y, point->x / 2, 1e-4f) << "dragged along the curve";
    EXPECT_GT(point->x, 2.5f);
}

// A hidden curve takes no point: the press places a free point where it is.
TEST_F(PointOnCurve, APressOverAHiddenCurvePlacesAFreePoint) {
    curve_->Hide = true;
    Press(tool, 2, 1.05f);
    ASSERT_EQ(Doc().gPoints.count(), 1);
    const auto point = Newest();
    EXPECT_EQ(point->ptype, PointKind::Free);
    EXPECT_EQ(std::make_pair(point->x, point->y), std::make_pair(2.0f, 1.05f));
    EXPECT_EQ(point->ParentNum, 0);
    EXPECT_EQ(curve_->StruPNum(), 0);
}
