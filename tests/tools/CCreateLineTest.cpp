// The line tool: the two presses with every placement of a point, the rubber band, the cancel, and a
// line in progress that the document no longer holds.
#include "ToolTestSupport.h"

#include "document/DocumentContainer.h"
#include "figures/DrawMode.h"
#include "figures/LineShape.h"
#include "graphs/CurveTestSupport.h"
#include "tools/CCreateLine.h"

#include <gtest/gtest.h>

namespace {

using namespace ToolTest;

class LineTool : public testing::Test {
protected:
    // The link records of a point as (figure ID, GEType, Pos).
    static std::vector<std::tuple<std::string, int16_t, int16_t>> Links(const std::string& pointID) {
        std::vector<std::tuple<std::string, int16_t, int16_t>> links;
        const auto point = PointWithID(pointID);
        for (int32_t i = 1; i <= point->LinkNum; ++i)
            links.emplace_back(point->LinkObjs(i)->ID, point->LinkObjs(i)->GEType, point->LinkObjs(i)->Pos);
        return links;
    }

    ToolSettings settings;
    CCreateLine tool{settings};
};

TEST_F(LineTool, TwoPressesOnEmptyCanvasMakeTheLineAndTwoFreePoints) {
    Press(tool, 1, 2);
    Move(tool, 5, 6);
    Press(tool, 5, 6);

    const DocumentContainer& doc = Doc();
    EXPECT_EQ(doc.gIDNum, 3);
    ASSERT_EQ(doc.gLines.count(), 1);
    const auto line = doc.gLines.Item("LN0001");
    EXPECT_EQ(line->lt, LineShape::Segment);
    EXPECT_EQ(line->LLabel, "AB");
    EXPECT_EQ(line->pBegin->ID, "PT0002");
    EXPECT_EQ(line->pEnd->ID, "PT0003");
    EXPECT_EQ(PointWithID("PT0002")->PLabel, "A");
    EXPECT_EQ(PointWithID("PT0003")->ptype, 1);
    EXPECT_EQ(doc.gLastLabel, "B");
    using L = std::tuple<std::string, int16_t, int16_t>;
    EXPECT_EQ(Links("PT0002"), (std::vector<L>{{"LN0001", 2, 1}}));
    EXPECT_EQ(Links("PT0003"), (std::vector<L>{{"LN0001", 2, 2}}));
    EXPECT_EQ(Snapshots(), 1u);
    EXPECT_NE(doc.undo.Current().Text().find("LN0001"), std::string::npos);
    EXPECT_EQ(tool.ClickNum(), 0);
}

TEST_F(LineTool, TheLineHoldsPointsOfItsOwnThatMirrorTheDocumentPoints) {
    AddPoint("PT0001", 0, 0, 0, "A");
    Press(tool, 0, 0);
    Press(tool, 4, 3);
    const auto line = Doc().gLines.Item(1);
    for (const auto& own : {line->pBegin, line->pEnd}) {
        const auto document = PointWithID(own->ID);
        EXPECT_NE(own, document);
        EXPECT_EQ(own->ptype, document->ptype);
        EXPECT_EQ(std::make_tuple(own->x, own->y, own->z), std::make_tuple(document->x, document->y, document->z));
    }
    // The link records carry a move of a document point into the line's own point.
    const auto start = PointWithID("PT0001");
    start->SetCoordinates(1, 1, 0);
    start->UpdateLinked(1, 1, 0, 0);
    EXPECT_EQ(line->pBegin->x, 1);
}

TEST_F(LineTool, ALineBetweenTwoExistingPointsMakesNoPoint) {
    AddPoint("PT0001", 0, 0, 0, "A");
    AddPoint("PT0002", 4, 0, 0, "B");
    Press(tool, 0, 0);
    Press(tool, 4, 0);
    EXPECT_EQ(Doc().gIDNum, 3);
    EXPECT_EQ(Doc().gPoints.count(), 2);
    EXPECT_EQ(Doc().gLines.Item("LN0003")->LLabel, "AB");
    EXPECT_EQ(PointWithID("PT0001")->LinkNum, 1);
    EXPECT_EQ(PointWithID("PT0002")->LinkNum, 1);
}

TEST_F(LineTool, SecondPressOnTheStartReusesAnExistingStartButNotANewOne) {
    AddPoint("PT0001", 0, 0, 0, "A");
    Press(tool, 0, 0);
    Press(tool, 0, 0);
    EXPECT_EQ(Doc().gPoints.count(), 1);
    EXPECT_EQ(PointWithID("PT0001")->LinkNum, 2);

    Press(tool, 7, 7);  // a new start point
    Press(tool, 7, 7);
    EXPECT_EQ(Doc().gPoints.count(), 3);
    const auto line = Doc().gLines.Item(2);
    EXPECT_NE(line->pBegin->ID, line->pEnd->ID);
    EXPECT_EQ(line->pBegin->x, line->pEnd->x);
}

TEST_F(LineTool, TheKindIsTakenAtTheFirstPress) {
    settings.gLT = LineShape::Ray;
    Press(tool, 0, 0);
    settings.gLT = LineShape::Vector;
    Press(tool, 1, 0);
    EXPECT_EQ(Doc().gLines.Item(1)->lt, 3);
}

// Where each press puts its point, by what lies under the cursor.
struct Placement {
    const char* name;
    bool snap;
    int32_t dim;
    float x, y, z;                         // the press
    int32_t ptype;                         // of the document point the end stands on
    float px, py, pz;                      // its coordinates
    const char* parent;                    // its first parent, for a point on a figure
};

class LinePlacement : public LineTool, public testing::WithParamInterface<Placement> {};

TEST_P(LinePlacement, TheEndStandsOnThePointTheCursorGives) {
    const Placement& c = GetParam();
    Doc().view.gSnap = c.snap;
    Doc().view.gDimType = c.dim;
    AddPoint("PT0001", 20, 20, 0, "P");   // an existing point
    AddPoint("PT0002", 30, 0, 0);
    AddPoint("PT0003", 40, 0, 0);
    AddLine("LN0004", "PT0002", "PT0003", 2);  // a straight line along y = 0 from x = 30 to 40
    AddPoint("PT0005", 0, 50, 0);
    AddPoint("PT0006", 5, 50, 0);
    AddCircle("CR0007", "PT0005", "PT0006");   // radius 5 about (0, 50)
    AddPoint("PT0008", 60, 60, 3);
    AddPoint("PT0009", 70, 60, 3);
    AddPoint("PT0010", 70, 70, 3);
    AddRegion("RG0011", {"PT0008", "PT0009", "PT0010"});  // a triangle in z = 3
    AddPoint("PT0012", -50, -50, 0);
    const long before = Doc().gPoints.count();

    Press(tool, -50, -50);  // the start on an existing point
    Press(tool, c.x, c.y, c.z);

    const auto line = Doc().gLines.Item(Doc().gLines.count());
    const auto end = PointWithID(line->pEnd->ID);
    EXPECT_EQ(end->ptype, c.ptype);
    EXPECT_NEAR(end->x, c.px, 1e-4);
    EXPECT_NEAR(end->y, c.py, 1e-4);
    EXPECT_NEAR(end->z, c.pz, 1e-4);
    EXPECT_EQ(std::make_tuple(line->pEnd->x, line->pEnd->y, line->pEnd->z), std::make_tuple(end->x, end->y, end->z));
    EXPECT_EQ(end->Parent(1), c.parent);
    EXPECT_EQ(Doc().gPoints.count(), before + (c.ptype == 0 ? 0 : 1) - (end->ID == "PT0001" ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinePlacement,
    testing::Values(
        // The pick ray takes an existing point, also from 0.15 away.
        Placement{"ExistingOnRay", false, 1, 20.15f, 20, 0, 1, 20, 20, 0, ""},
        // With snap, an existing point at the rounded cursor is taken though the ray misses it.
        Placement{"ExistingBySnap", true, 1, 20.4f, 19.6f, 0, 1, 20, 20, 0, ""},
        Placement{"OnStraightLineBeyondBegin", false, 1, 25, 0.05f, 0, 7, 25, 0, 0, "LN0004"},
        Placement{"OnCircle", false, 1, 0, 55.05f, 0, 7, 0, 55, 0, "CR0007"},
        Placement{"OnPolygonFoot", false, 3, 68, 62, 8, 7, 68, 62, 3, "RG0011"},
        Placement{"FreeSnapped", true, 1, 2.5f, 3.5f, 0, 1, 2, 4, 0, ""},
        Placement{"Free2DHasZ0", false, 1, 2.4f, 3.6f, 9, 1, 2.4f, 3.6f, 0, ""},
        Placement{"Free3DKeepsDepth", false, 3, 2.4f, 3.6f, 9, 1, 2.4f, 3.6f, 9, ""}),
    [](const testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

TEST_F(LineTool, APointOnAFigureIsRecordedOnTheFigureAndItsDefiningPoints) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 10, 0);
    const auto host = AddLine("LN0003", "PT0001", "PT0002", 2);
    Press(tool, -5, 0.05f);  // beyond pBegin on the straight line
    Press(tool, 5, 5);

    const auto lying = PointWithID("PT0005");
    EXPECT_EQ(lying->ptype, 7);
    EXPECT_EQ(lying->DrawMode, DrawMode::Constructed);
    ASSERT_EQ(host->StruPNum, 1);
    EXPECT_EQ(host->StruP(1)->ID, "PT0005");
    EXPECT_NE(host->StruP(1), lying);
    EXPECT_FLOAT_EQ(host->StruPercB(1), -0.5f);  // signed: the point stays before pBegin
    EXPECT_EQ(PointWithID("PT0001")->Child(1), "PT0005");
    EXPECT_EQ(PointWithID("PT0002")->Child(1), "PT0005");

    // Moving the host's end re-places the point on the same side of pBegin.
    const auto end = PointWithID("PT0002");
    end->SetCoordinates(20, 0, 0);
    end->UpdateLinked(10, 0, 0, 0);
    EXPECT_FLOAT_EQ(lying->x, -10);
}

TEST_F(LineTool, ALineOfNoLengthCarriesNoPoint) {
    AddPoint("PT0001", 3, 3);
    AddPoint("PT0002", 3, 3);
    const auto host = AddLine("LN0003", "PT0001", "PT0002", 2);
    // The document points have moved away since; the line's own points stay at (3, 3).
    PointWithID("PT0001")->SetCoordinates(100, 100, 0);
    PointWithID("PT0002")->SetCoordinates(100, 100, 0);
    Press(tool, 3.05f, 3.05f);
    EXPECT_EQ(host->StruPNum, 0);
    EXPECT_EQ(Doc().gPoints.Item(Doc().gPoints.count())->ptype, 1);
    EXPECT_FLOAT_EQ(Doc().gPoints.Item(Doc().gPoints.count())->x, 3.05f);
}

TEST_F(LineTool, MovesCarryTheFreeEndExceptOverAnArc) {
    AddPoint("PT0001", 0, 10);
    AddPoint("PT0002", 5, 10);
    AddPoint("PT0003", 0, 15);
    AddArc("AR0004", "PT0001", "PT0002", "PT0003");  // a quarter of radius 5 about (0, 10)
    Press(tool, 0, 0);
    const auto line = Doc().gLines.Item(1);
    Move(tool, 2, 3, 7);
    EXPECT_EQ(std::make_tuple(line->pEnd->x, line->pEnd->y, line->pEnd->z), std::make_tuple(2.0f, 3.0f, 0.0f));
    EXPECT_EQ(line->pBegin->x, 0);
    Move(tool, 3.5355f, 13.5355f);  // on the arc: highlighted, the end stays
    EXPECT_EQ(Doc().gArcs.Item(1)->DrawMode, DrawMode::Hover);
    EXPECT_EQ(line->pEnd->x, 2);
}

TEST_F(LineTool, InThreeDTheFreeEndKeepsTheDepth) {
    Doc().view.gDimType = 3;
    Press(tool, 0, 0, 1);
    Move(tool, 2, 3, 7);
    EXPECT_EQ(Doc().gLines.Item(1)->pEnd->z, 7);
    EXPECT_EQ(Doc().gLines.Item(1)->pBegin->z, 1);
}

TEST_F(LineTool, ARightPressCancelsOnlyTheLineInProgressAndWhatItsFirstPressMade) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 10, 0);
    const auto host = AddLine("LN0003", "PT0001", "PT0002");
    RightPress(tool);  // idle: the newest line stays
    EXPECT_EQ(Doc().gLines.count(), 1);

    Press(tool, 5, 0.05f);  // the start goes on the segment
    ASSERT_EQ(Doc().gPoints.count(), 3);
    RightPress(tool);
    EXPECT_EQ(Doc().gLines.count(), 1);
    EXPECT_EQ(Doc().gPoints.count(), 2);
    EXPECT_EQ(host->StruPNum, 0);
    EXPECT_EQ(PointWithID("PT0001")->ChildNum, 0);
    EXPECT_EQ(Doc().gLastLabel, "0");
    EXPECT_EQ(tool.ClickNum(), 0);
    EXPECT_EQ(Snapshots(), 0u);

    Press(tool, 0, 0);  // an existing start keeps everything but the link record
    RightPress(tool);
    EXPECT_EQ(Doc().gPoints.count(), 2);
    EXPECT_EQ(PointWithID("PT0001")->LinkNum, 1);
}

// A line started on a function curve and cancelled takes its start point off the curve's list too.
TEST_F(LineTool, ARightPressTakesTheStartOffTheCurveItWasPlacedOn) {
    const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "x/2", "-4", "4", 40));
    Press(tool, 2, 1.05f);
    ASSERT_EQ(Doc().gPoints.count(), 1);
    ASSERT_EQ(curve->StruPNum(), 1);
    RightPress(tool);
    EXPECT_EQ(Doc().gPoints.count(), 0);
    EXPECT_EQ(curve->StruPNum(), 0);
    EXPECT_EQ(Doc().gLines.count(), 0);

    // The next point on it is the curve's only one.
    Press(tool, -2, -0.95f);
    Press(tool, 3, 3);
    ASSERT_EQ(curve->StruPNum(), 1);
    EXPECT_EQ(curve->StruP[0], PointWithID(Doc().gLines.Item(1)->pBegin->ID));
}

TEST_F(LineTool, ALineAddedWhileOneIsInProgressIsLeftAlone) {
    Press(tool, 0, 0);
    const std::string drawing = tool.LineID();
    AddPoint("PT0010", 50, 50);
    AddPoint("PT0011", 60, 50);
    const auto other = AddLine("LN0012", "PT0010", "PT0011");  // a construction, now the newest line
    Move(tool, 3, 4);
    EXPECT_EQ(other->pEnd->x, 60);
    EXPECT_EQ(Doc().gLines.Item(drawing)->pEnd->x, 3);
    RightPress(tool);
    EXPECT_TRUE(Doc().gLines.Contains("LN0012"));
    EXPECT_FALSE(Doc().gLines.Contains(drawing));
}

TEST_F(LineTool, ALineInProgressThatLeftTheDocumentIsForgotten) {
    Press(tool, 0, 0);
    Doc().gLines.Remove(tool.LineID());  // as an undo or a new document does
    Move(tool, 3, 3);
    EXPECT_EQ(tool.ClickNum(), 0);
    Press(tool, 5, 5);  // a first press again
    EXPECT_EQ(tool.ClickNum(), 1);
    EXPECT_EQ(Doc().gLines.count(), 1);
    EXPECT_EQ(Snapshots(), 0u);
}

TEST_F(LineTool, APressThatCannotCompleteChangesNothing) {
    // The ID the line would take is held already (the counter is behind): nothing is added and the
    // tool stays idle.
    AddPoint("PT0005", 40, 40);
    AddPoint("PT0006", 50, 40);
    AddLine("LN0001", "PT0005", "PT0006");
    Doc().gIDNum = 0;
    EXPECT_ANY_THROW(Press(tool, 0, 0));
    EXPECT_EQ(Doc().gLines.count(), 1);
    EXPECT_EQ(Doc().gPoints.count(), 2);
    EXPECT_EQ(Doc().gIDNum, 0);
    EXPECT_EQ(tool.ClickNum(), 0);
}

}  // namespace
