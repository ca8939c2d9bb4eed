// The line constructions: what each makes from a fitting selection, its prompt for the others, and
// how the lines and their end points follow a dragged parent, after undo, redo and reopening too.
#include "CommandTestSupport.h"

#include "commands/LineConstructions.h"
#include "document/DocumentHistory.h"

#include <cmath>

namespace {

using namespace CommandTest;

// Builds one small drawing in the shared document, runs the line commands on it and compares what
// they leave there. A test selects by ID, runs the command, and looks up the results by the IDs
// that follow the drawing's last serial, 8, so another object in SetUp would shift the expected
// IDs. A line carries end points of its own beside the document's points, and the drag tests read
// both to see that they move together. Reopening before a drag checks that the parent relation
// survives it.
class LineConstructionsTest : public ConstructionTest {
protected:
    // A at (0, 0), B at (4, 0), C at (1, 3); the segment AB; a triangle on A, B, C; a circle about
    // D (10, 0) through E (12, 0).
    void SetUp() override {
        AddPoint("PT0001", 0, 0, 0, "A");
        AddPoint("PT0002", 4, 0, 0, "B");
        AddPoint("PT0003", 1, 3, 0, "C");
        AddLine("LN0004", "PT0001", "PT0002");
        AddRegion("RG0005", {"PT0001", "PT0002", "PT0003"});
        AddPoint("PT0006", 10, 0, 0, "D");
        AddPoint("PT0007", 12, 0, 0, "E");
        AddCircle("CR0008", "PT0006", "PT0007");
        Doc().gLastLabel = "E";
    }
};

struct Refusal {
    const char* name;
    void (*command)();
    void (*select)();
    const char* prompt;
};

void OnePoint() { SelectPoints({"PT0003"}); }
void PointAndLineOnly() {
    SelectPoints({"PT0003"});
    SelectLine("LN0004");
}
void LineAndRegion() {
    SelectLine("LN0004");
    SelectRegion("RG0005");
}
void TwoPoints() { SelectPoints({"PT0001", "PT0003"}); }
void PointInsideCircle() {
    SelectPoints({"PT0006"});
    SelectCircle("CR0008");
}
// E lies on the circle, at exactly the radius 2. One tangent touches there, not a pair, and the
// command refuses it like a point inside.
void PointOnCircle() {
    SelectPoints({"PT0007"});
    SelectCircle("CR0008");
}

const Refusal kRefusals[] = {
    {"ConnectingOnePoint", LineConstructions::ConnectingLine, OnePoint, "Please select 2 points. "},
    {"ConnectingPointAndLine", LineConstructions::ConnectingLine, PointAndLineOnly, "Please select 2 points. "},
    {"PerpendicularNoLine", LineConstructions::PerpendicularToLine, TwoPoints, "Please select 1 point and 1 segment. "},
    {"PerpendicularNoPoint", LineConstructions::PerpendicularToLine, LineAndRegion,
     "Please select 1 point and 1 segment. "},
    {"RegionFootNoRegion", LineConstructions::PerpendicularToRegion, PointAndLineOnly,
     "Please select 1 point and 1 polygon. "},
    {"ParallelNoLine", LineConstructions::ParallelLine, OnePoint, "Please select a point and a segment. "},
    {"TangentNoCircle", LineConstructions::TangentLines, PointAndLineOnly, "Please select a point and a circle. "},
    {"TangentFromInside", LineConstructions::TangentLines, PointInsideCircle, "Please select a point and a circle. "},
    {"TangentFromTheCircle", LineConstructions::TangentLines, PointOnCircle, "Please select a point and a circle. "},
    {"BisectorTwoPoints", LineConstructions::AngleBisector, TwoPoints,
     "Please select 3 points first, the second point is the vertex of the angle. "},
};

TEST_F(LineConstructionsTest, ASelectionThatDoesNotFitGetsThePromptAndChangesNothing) {
    for (const Refusal& row : kRefusals) {
        SCOPED_TRACE(row.name);
        // Selections add up and a refusal keeps them, so the segment left by one row would
        // otherwise complete the next: PerpendicularNoLine selects two points right after a row
        // that selected LN0004.
        SelectNothing();
        row.select();
        ExpectRefused(row.command, row.prompt);
    }
}

TEST_F(LineConstructionsTest, ConnectingLineJoinsTheFirstTwoPointsWithOwnEnds) {
    // The order of selection decides, not the IDs: the line runs from PT0003 to PT0002, and the
    // third point is left out.
    SelectPoints({"PT0003", "PT0002", "PT0001"});
    ExpectMade(LineConstructions::ConnectingLine);
    const auto line = Doc().gLines.Item("LN0009");
    EXPECT_EQ(std::make_tuple(line->lt, line->LType, line->GELineWidth(), line->GELineStyle, line->ForeColor),
              std::make_tuple(1, 0, 2.0f, 1, 0));
    EXPECT_EQ(line->pBegin->ID, "PT0003");
    EXPECT_EQ(line->pEnd->ID, "PT0002");
    // Same ID but another object: the line keeps its own copy of the end, so moving a point means
    // updating both.
    EXPECT_NE(line->pBegin, Doc().gPoints.Item("PT0003"));
    // C already has a link from the triangle, and B has two, from the segment and the triangle.
    // The third value tells the ends apart, 1 for the beginning and 2 for the end.
    EXPECT_EQ(LinkOf("PT0003", 2), std::make_tuple(std::string("LN0009"), int16_t(2), int16_t(1), 0, 0));
    EXPECT_EQ(LinkOf("PT0002", 3), std::make_tuple(std::string("LN0009"), int16_t(2), int16_t(2), 0, 0));
    EXPECT_EQ(Doc().gPoints.count(), 5);
}

TEST_F(LineConstructionsTest, PerpendicularFootFollowsTheDraggedPointAndLine) {
    SelectPoints({"PT0003"});
    SelectLine("LN0004");
    ExpectMade(LineConstructions::PerpendicularToLine);
    const auto foot = Doc().gPoints.Item("PT0010");
    EXPECT_EQ(std::make_tuple(foot->x, foot->y, foot->ptype, foot->PLabel), std::make_tuple(1.0f, 0.0f, 3, std::string("F")));
    EXPECT_EQ(Doc().gLastLabel, "F");
    const auto line = Doc().gLines.Item("LN0009");
    EXPECT_EQ(std::make_tuple(line->lt, line->LType, line->LKID), std::make_tuple(1, 1, std::string("LN0004")));
    EXPECT_EQ(LinkOf("PT0010", 1), std::make_tuple(std::string("LN0009"), int16_t(2), int16_t(2), 0, 0));

    Reopen();
    Drag(1, 3, {{2, 3}, {3, 2}});  // C to (3, 2)
    EXPECT_FLOAT_EQ(Doc().gPoints.Item("PT0010")->x, 3);
    EXPECT_FLOAT_EQ(Doc().gLines.Item("LN0009")->pEnd->x, 3);
}

TEST_F(LineConstructionsTest, PerpendicularToAFlatRegionEndsAtThePoint) {
    SelectPoints({"PT0003"});
    SelectRegion("RG0005");
    ExpectMade(LineConstructions::PerpendicularToRegion);
    // The triangle lies in z = 0 and so does C, so the foot is C itself; the line is made although
    // its ends coincide.
    const auto foot = Doc().gPoints.Item("PT0010");
    EXPECT_EQ(std::make_tuple(foot->x, foot->y, foot->z), std::make_tuple(1.0f, 3.0f, 0.0f));
    EXPECT_EQ(Doc().gLines.Item("LN0009")->LKID, "RG0005");
}

TEST_F(LineConstructionsTest, ParallelThroughThePointKeepsTheLinesDirection) {
    SelectPoints({"PT0003"});
    SelectLine("LN0004");
    ExpectMade(LineConstructions::ParallelLine);
    // The second point is C plus the vector from A to B: (1 + 4, 3 + 0). After the drag that
    // vector is (4, 2), which gives (5, 5).
    const auto q = Doc().gPoints.Item("PT0010");
    EXPECT_EQ(std::make_tuple(q->x, q->y, q->ptype), std::make_tuple(5.0f, 3.0f, 3));
    EXPECT_EQ(Doc().gLines.Item("LN0009")->lt, 2);
    Drag(4, 0, {{4, 1}, {4, 2}});  // B to (4, 2): the direction turns
    EXPECT_FLOAT_EQ(q->x, 5);
    EXPECT_FLOAT_EQ(q->y, 5);
}

TEST_F(LineConstructionsTest, TangentRaysShareTheirStartWhichADragMovesOnce) {
    AddPoint("PT0009", 10, 4, 0, "F");  // above the circle of radius 2 about D
    Doc().gLastLabel = "F";
    SelectPoints({"PT0009"});
    SelectCircle("CR0008");
    ExpectMade(LineConstructions::TangentLines);
    const auto ray1 = Doc().gLines.Item("LN0010"), ray2 = Doc().gLines.Item("LN0012");
    // One shared object, not two equal ones. A drag that moved it once for each ray would carry it
    // from y = 4 to 8 instead of 6.
    EXPECT_EQ(ray1->pBegin, ray2->pBegin);
    EXPECT_EQ(std::make_tuple(ray1->lt, ray1->LType), std::make_tuple(3, 3));
    const auto t1 = Doc().gPoints.Item("PT0011"), t2 = Doc().gPoints.Item("PT0013");
    EXPECT_EQ(std::make_tuple(t1->PLabel, t2->PLabel, t1->ptype, t1->LKID, t1->LKID2),
              std::make_tuple(std::string("G"), std::string("H"), 5, std::string("PT0009"), std::string("CR0008")));
    // Symmetric about the line through F and the centre, at the distance 2 from it.
    EXPECT_NEAR(t1->x - 10, -(t2->x - 10), 1e-4);
    EXPECT_NEAR(t1->y, t2->y, 1e-4);
    EXPECT_NEAR(std::hypot(t1->x - 10, t1->y), 2, 1e-4);
    EXPECT_EQ(LinkOf("PT0009", 2), std::make_tuple(std::string("LN0012"), int16_t(2), int16_t(1), 0, 0));

    EXPECT_EQ(std::make_pair(t1->Pos, t2->Pos), std::make_pair(int16_t(1), int16_t(2))) << "each its own solution";

    Drag(10, 4, {{10, 5}, {10, 6}});
    EXPECT_FLOAT_EQ(ray1->pBegin->y, 6);  // moved by the drag, once
    EXPECT_NEAR(std::hypot(t1->x - 10, t1->y), 2, 1e-4);
    // The height of a touching point above D is the squared radius over F's distance: 4 / 4 = 1
    // before the drag, 4 / 6 after it.
    EXPECT_NEAR(t1->y, 2.0f / 3, 1e-4);  // the touching points moved with it
    // Still two touching points, one on each side, each the end of its own ray.
    EXPECT_NEAR(t1->x - 10, -(t2->x - 10), 1e-4);
    // Symmetry alone would also hold for two points merged at x = 10. Their distance is now about
    // 3.77, twice 2 * sqrt(32) / 6.
    EXPECT_GT(std::fabs(t1->x - t2->x), 3);
    EXPECT_NEAR(t2->y, 2.0f / 3, 1e-4);
    EXPECT_EQ(std::make_pair(ray1->pEnd->x, ray1->pEnd->y), std::make_pair(t1->x, t1->y));
    EXPECT_EQ(std::make_pair(ray2->pEnd->x, ray2->pEnd->y), std::make_pair(t2->x, t2->y));
}

TEST_F(LineConstructionsTest, TangentRaysStillFollowAfterReopening) {
    AddPoint("PT0009", 10, 4, 0, "F");
    SelectPoints({"PT0009"});
    SelectCircle("CR0008");
    LineConstructions::TangentLines();
    Reopen();
    Drag(10, 4, {{10, 6}});
    EXPECT_FLOAT_EQ(Doc().gLines.Item("LN0010")->pBegin->y, 6);
    EXPECT_FLOAT_EQ(Doc().gLines.Item("LN0012")->pBegin->y, 6);
    EXPECT_NEAR(Doc().gPoints.Item("PT0013")->y, 2.0f / 3, 1e-4);
    EXPECT_NEAR(Doc().gPoints.Item("PT0011")->x - 10, -(Doc().gPoints.Item("PT0013")->x - 10), 1e-4);
    EXPECT_GT(std::fabs(Doc().gPoints.Item("PT0011")->x - Doc().gPoints.Item("PT0013")->x), 3);
}

TEST_F(LineConstructionsTest, BisectorHalvesTheAngleAtTheSecondPoint) {
    struct Case {
        // Angles in radians. In the last case 6.0 is the same direction as -0.2832, so the half is
        // (0.2 - 0.2832) / 2 = -0.0416, while the plain mean 3.1 would point the opposite way.
        float a1, a2, expected;
    };
    // Directions of the arms from the vertex, in either order, and across direction 0.
    for (const Case& c : {Case{0.5f, 1.5f, 1.0f}, Case{1.5f, 0.5f, 1.0f}, Case{0.2f, 6.0f, -0.0416f}}) {
        SCOPED_TRACE(c.a1);
        // Drops the drawing of SetUp and its serials, so the three points are followed by LN0004
        // and PT0005.
        Doc().Reset();
        // The arms have the lengths 5 and 2, so that aiming at the middle of A and C, which is
        // right only for equal arms, would miss the expected direction.
        AddPoint("PT0001", 5 * std::cos(c.a1), 5 * std::sin(c.a1), 0, "A");
        AddPoint("PT0002", 0, 0, 0, "B");
        AddPoint("PT0003", 2 * std::cos(c.a2), 2 * std::sin(c.a2), 0, "C");
        SelectPoints({"PT0001", "PT0002", "PT0003"});
        LineConstructions::AngleBisector();
        const auto line = Doc().gLines.Item("LN0004");
        const auto e = Doc().gPoints.Item("PT0005");
        EXPECT_NEAR(std::atan2(e->y, e->x), c.expected, 2e-4);
        EXPECT_NEAR(std::hypot(e->x, e->y), 100, 1e-3);
        // LKID names the arm with the smaller direction, measured from 0 up to a full turn: 0.2
        // comes before 6.0, whichever point was selected first.
        const bool firstIsA = c.a1 < c.a2;
        EXPECT_EQ(line->LKID, firstIsA ? "PT0001" : "PT0003");
        EXPECT_EQ(std::make_tuple(line->lt, line->LType, e->ptype), std::make_tuple(3, 4, 3));
    }
}

}  // namespace
