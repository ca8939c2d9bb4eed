// The middle point, the triangle centres and the vertical extension point: places, fields, prompts,
// and how the points follow a dragged parent.
#include "CommandTestSupport.h"

#include "commands/PointConstructions.h"
#include "document/DocumentHistory.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace CommandTest;
using Centre = PointConstructions::TriangleCentre;

// Runs the middle point, triangle centre and vertical extension commands on two small drawings and
// checks where the new point lands, which parents it names, and where it goes when a parent is
// dragged. The first drawing has six objects, so the first point made on it is PT0007, which Made
// looks up; the second has a tilted polygon and four objects. A refused command leaves the
// selection standing and later selections add to it, which some tests use and others clear first.
class PointConstructionsTest : public ConstructionTest {
protected:
    // A (0, 0), B (4, 0), C (0, 3); the segment AB; a circle about A through B; the arc about A
    // from B to C.
    void SetUp() override {
        AddPoint("PT0001", 0, 0, 0, "A");
        AddPoint("PT0002", 4, 0, 0, "B");
        AddPoint("PT0003", 0, 3, 0, "C");
        AddLine("LN0004", "PT0001", "PT0002");
        AddCircle("CR0005", "PT0001", "PT0002");
        AddArc("AR0006", "PT0001", "PT0002", "PT0003");
        // The arc is linked to its points by hand: 1 for its start B, 2 for its centre A, 3 for
        // its end C.
        for (const auto& [point, role] : {std::pair{"PT0002", 1}, {"PT0001", 2}, {"PT0003", 3}}) {
            Link(point, "AR0006", 5, static_cast<int16_t>(role));
            // LinkNum is the number of the link just added, so this line has to follow Link.
            Doc().gPoints.Item(point)->LinkObjs(Doc().gPoints.Item(point)->LinkNum)->AType = 1;
        }
        Doc().gLastLabel = "C";
        // Starts the undo history at the finished drawing, so one Undo after a construction
        // returns to it.
        DocumentIO::ResetUndo();
    }
    std::shared_ptr<Position> Made() const { return Doc().gPoints.Item("PT0007"); }
};

TEST_F(PointConstructionsTest, MiddlePointOfTheFirstFittingObject) {
    // The rows select the lesser kind first: two points win over a segment, a segment over a
    // circle, a circle over an arc. The circle starts at B, so its middle is the opposite point
    // (-4, 0). The arc has the radius 4 and a quarter turn, which puts its middle at 4 * cos 45
    // degrees = 2.8284 in x and y.
    const struct {
        const char* name;
        void (*select)();
        float x, y;
        const char* host;
    } rows[] = {
        {"TwoPointsBeforeALine", [] { SelectLine("LN0004"); SelectPoints({"PT0002", "PT0003"}); }, 2, 1.5f, ""},
        {"LineBeforeACircle", [] { SelectCircle("CR0005"); SelectLine("LN0004"); SelectPoints({"PT0003"}); }, 2, 0,
         "LN0004"},
        {"CircleBeforeAnArc", [] { SelectArc("AR0006"); SelectCircle("CR0005"); }, -4, 0, "CR0005"},
        {"Arc", [] { SelectArc("AR0006"); }, 2.8284f, 2.8284f, "AR0006"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Doc().Reset();
        SetUp();
        row.select();
        ExpectMade(PointConstructions::MiddlePoint);
        const auto m = Made();
        EXPECT_NEAR(m->x, row.x, 1e-3);
        EXPECT_NEAR(m->y, row.y, 1e-3);
        EXPECT_EQ(std::make_tuple(m->ptype, m->DrawMode, m->PLabel), std::make_tuple(9, 5, std::string("D")));
        if (*row.host == '\0') {
            EXPECT_EQ(std::make_tuple(m->LKID, m->LKID2, m->Para1, m->Pos),
                      std::make_tuple(std::string("PT0002"), std::string("PT0003"), 2.0f, int16_t(1)));
        } else {
            EXPECT_EQ(m->LKID, row.host);
        }
        // B is a parent in the first row, yet gains no link: the middle point names its parents in
        // its own fields.
        EXPECT_EQ(Doc().gPoints.Item("PT0002")->LinkNum, 3);  // the line's, the circle's and the arc's only
    }
    SelectNothing();
    SelectPoints({"PT0001"});
    ExpectRefused(PointConstructions::MiddlePoint, "Please select 2 points, 1 segment, 1 circle or 1 arc. ");
}

TEST_F(PointConstructionsTest, MiddleOfAnArcStaysInTheMiddleWhenItsEndMoves) {
    SelectArc("AR0006");
    PointConstructions::MiddlePoint();
    const auto arc = Doc().gArcs.Item("AR0006");
    ASSERT_EQ(arc->StruPNum, 1);
    EXPECT_EQ(std::make_tuple(arc->StruP(1)->ptype, arc->StruP(1)->Para1, arc->StruP(1)->Pos),
              std::make_tuple(9, 2.0f, int16_t(1)));
    Reopen();
    Drag(0, 3, {{-2, 2}, {-3, 0.0f}});  // C to (-3, 0): the arc is now a half circle
    // The radius comes from B, not from C, so the top of the half circle is at 4 although C ends
    // at the distance 3.
    EXPECT_NEAR(Made()->x, 0, 1e-3);
    EXPECT_NEAR(Made()->y, 4, 1e-3);
}

TEST_F(PointConstructionsTest, MiddleOfTwoPointsFollowsThemAfterUndoAndRedo) {
    SelectPoints({"PT0001", "PT0003"});
    PointConstructions::MiddlePoint();
    ASSERT_TRUE(DocumentIO::Undo());
    EXPECT_EQ(Doc().gPoints.count(), 3);
    // Redo has to bring back the same ID and the parents with it, or the drag would leave the
    // middle at 1.5 instead of (0 + 5) / 2.
    ASSERT_TRUE(DocumentIO::Redo());
    SelectNothing();
    Drag(0, 3, {{0, 4}, {0, 5}});
    EXPECT_FLOAT_EQ(Made()->y, 2.5f);
}

TEST_F(PointConstructionsTest, TriangleCentresOfTheRightTriangle) {
    // With the legs 4 and 3 and the hypotenuse 5, the circumcentre is the middle of the
    // hypotenuse, the incentre lies (4 + 3 - 5) / 2 = 1 from both legs, and the orthocentre is the
    // right-angled corner A. From the Fermat point the three sides appear under 120 degrees.
    const struct {
        Centre kind;
        float x, y;
    } rows[] = {
        {Centre::Circumcentre, 2, 1.5f}, {Centre::Incentre, 1, 1},   {Centre::Orthocentre, 0, 0},
        {Centre::Barycentre, 4.0f / 3, 1}, {Centre::Fermat, 0.6958f, 0.7512f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        Doc().Reset();
        SetUp();
        Doc().gPoints.Item("PT0003")->z = 2;  // corners off the plane z = 0 take their x and y
        Doc().changed.Mark(Doc().gPoints.Item("PT0003"));
        SelectPoints({"PT0001", "PT0002", "PT0003"});
        ExpectMade([&] { PointConstructions::TriangleCentrePoint(row.kind); });
        const auto p = Made();
        EXPECT_NEAR(p->x, row.x, 1e-3);
        EXPECT_NEAR(p->y, row.y, 1e-3);
        // The point's ptype is the enumerator's own value, so renumbering TriangleCentre changes
        // what the points carry.
        EXPECT_EQ(std::make_tuple(p->ptype, p->DrawMode, p->LKID, p->LKID2, p->LKID3),
                  std::make_tuple(static_cast<int32_t>(row.kind), 5, std::string("PT0001"), std::string("PT0002"),
                                  std::string("PT0003")));
    }
}

TEST_F(PointConstructionsTest, TriangleCentresRefuseCollinearCornersAndFollowTheirCorners) {
    AddPoint("PT0007", 8, 0, 0, "D");
    SelectPoints({"PT0001", "PT0002", "PT0007"});
    ExpectRefused([] { PointConstructions::TriangleCentrePoint(Centre::Circumcentre); },
                  "Please select 3 points first. ");
    SelectNothing();
    SelectPoints({"PT0001", "PT0002"});
    ExpectRefused([] { PointConstructions::TriangleCentrePoint(Centre::Incentre); }, "Please select 3 points first. ");
    // Completes A and B, still selected after the refusal, to a triangle. D took PT0007, so the
    // centre becomes PT0008.
    SelectPoints({"PT0003"});
    PointConstructions::TriangleCentrePoint(Centre::Circumcentre);
    Reopen();
    Drag(4, 0, {{6, 0}, {8, 0.1f}, {8, 0.0f}});
    EXPECT_NEAR(Doc().gPoints.Item("PT0008")->x, 4, 1e-4);
}

class VerticalExtension : public ConstructionTest {
protected:
    // P at the origin on a tilted polygon with corners (0, 0, 0), (10, 0, 0), (0, 10, 10).
    void SetUp() override {
        AddPoint("PT0001", 0, 0, 0, "P");
        AddPoint("PT0002", 10, 0, 0, "Q");
        AddPoint("PT0003", 0, 10, 10, "R");
        AddRegion("RG0004", {"PT0001", "PT0002", "PT0003"});
        Doc().gLastLabel = "R";
    }
};

TEST_F(VerticalExtension, PointOnTheNormalWithItsHiddenHelperAndBackReferences) {
    SelectPoints({"PT0001"});
    SelectRegion("RG0004");
    ExpectMade(PointConstructions::VerticalExtensionPoint);
    const auto f = Doc().gPoints.Item("PT0005"), h = Doc().gPoints.Item("PT0006");
    // The plane is z = y, so the unit normal is (0, -0.7071, 0.7071). The point stands 3 along it,
    // 3 * 0.7071 = 2.1213, and the hidden helper 100 along it.
    EXPECT_NEAR(f->y, -2.1213f, 1e-3);
    EXPECT_NEAR(f->z, 2.1213f, 1e-3);
    EXPECT_NEAR(h->y, -70.711f, 1e-2);
    EXPECT_EQ(std::make_tuple(f->ptype, f->LKID, f->LKID2, f->LKID3, f->Para1, f->PLabel),
              std::make_tuple(12, std::string("PT0001"), std::string("RG0004"), std::string("PT0006"), 3.0f,
                              std::string("S")));
    EXPECT_EQ(std::make_tuple(h->ptype, h->Hide, h->PLabel), std::make_tuple(2, true, std::string()));
    EXPECT_EQ(Doc().gLastLabel, "S");
    for (const char* id : {"PT0001", "PT0002", "PT0003"}) EXPECT_EQ(Doc().gPoints.Item(id)->LKID4, "PT0005");
    // The polygon holds its own copies of the corners, and the reference has to be in them as
    // well.
    EXPECT_EQ(Doc().gRegions.Item("RG0004")->Vertices()[2]->LKID4, "PT0005");
}

// The polygon's plane comes from all its vertices: with a vertex inserted on its first edge it is
// the same tilted plane.
TEST_F(VerticalExtension, APolygonWhoseFirstThreeVerticesAreCollinearKeepsItsPlane) {
    AddPoint("PT0005", 5, 0, 0);
    // The edges from PT0001 to PT0005 and on to PT0002 both run along x, so they alone fix no
    // normal.
    AddRegion("RG0006", {"PT0001", "PT0005", "PT0002", "PT0003"});
    SelectPoints({"PT0001"});
    SelectRegion("RG0006");
    ExpectMade(PointConstructions::VerticalExtensionPoint);
    const auto f = Doc().gPoints.Item("PT0007");
    EXPECT_NEAR(f->x, 0, 1e-5);
    EXPECT_NEAR(f->y, -2.1213f, 1e-3);
    EXPECT_NEAR(f->z, 2.1213f, 1e-3);
}

TEST_F(VerticalExtension, RefusesAVerticalPolygonAndAMissingPolygon) {
    AddPoint("PT0005", 0, 0, 5);
    AddRegion("RG0006", {"PT0001", "PT0002", "PT0005"});  // the plane y = 0
    SelectPoints({"PT0003"});
    ExpectRefused(PointConstructions::VerticalExtensionPoint, "Please select at least 1 point and 1 polygon. ");
    // Adds the polygon to the point still selected. Its normal is horizontal, along y, and the
    // command refuses it with the same prompt as a missing polygon.
    SelectRegion("RG0006");
    ExpectRefused(PointConstructions::VerticalExtensionPoint, "Please select at least 1 point and 1 polygon. ");
}

TEST_F(VerticalExtension, AFlatPolygonsPointStandsThreeAboveAndFollowsItsBase) {
    Doc().gPoints.Item("PT0003")->z = 0;
    // The polygon's own copy of R, counted from 1, has to be lowered too, or the two would
    // disagree about the plane.
    Doc().gRegions.Item("RG0004")->Vertices()[3]->z = 0;
    SelectPoints({"PT0003"});
    SelectRegion("RG0004");
    PointConstructions::VerticalExtensionPoint();
    const auto f = Doc().gPoints.Item("PT0005");
    EXPECT_EQ(std::make_tuple(f->x, f->y, f->z), std::make_tuple(0.0f, 10.0f, 3.0f));
    Reopen();
    Drag(0, 10, {{1, 10}, {2, 10}});
    EXPECT_FLOAT_EQ(Doc().gPoints.Item("PT0005")->x, 2);
}

// The base point names one extension point; a second one made on it must not take the first off
// its base: both stand three above it and follow its drag, also once read back.
TEST_F(VerticalExtension, ASecondPointOnTheSameBaseLeavesTheFirstFollowing) {
    Doc().gPoints.Item("PT0003")->z = 0;
    Doc().gRegions.Item("RG0004")->Vertices()[3]->z = 0;
    std::vector<std::string> made;
    for (int k = 0; k < 2; ++k) {
        SelectNothing();
        SelectPoints({"PT0003"});
        SelectRegion("RG0004");
        ExpectMade(PointConstructions::VerticalExtensionPoint);
        // Finds the new point by its kind instead of by ID: the helpers are of another kind and
        // are passed over, and the points already in made are skipped.
        for (long i = 1; i <= Doc().gPoints.count(); ++i)
            if (const auto p = PointAt(i); p->ptype == PointKind::VerticalExtension &&
                                           std::find(made.begin(), made.end(), p->ID) == made.end())
                made.push_back(p->ID);
    }
    ASSERT_EQ(made.size(), 2u);
    Drag(0, 10, {{1, 10}, {2, 10}});
    for (const std::string& id : made) {
        SCOPED_TRACE(id);
        const auto f = Doc().gPoints.Item(id);
        EXPECT_EQ(std::make_tuple(f->x, f->y, f->z), std::make_tuple(2.0f, 10.0f, 3.0f));
    }
    Reopen();
    Drag(2, 10, {{3, 10}, {4, 10}});
    for (const std::string& id : made) EXPECT_FLOAT_EQ(Doc().gPoints.Item(id)->x, 4) << id;
}

}  // namespace
