// The circle, arc, corner-mark and polygon constructions: what each makes, its prompt, degenerate
// points refused, and how the figures follow dragged points after undo, redo and reopening.
#include "CommandTestSupport.h"

#include "commands/FigureConstructions.h"
#include "document/DocumentHistory.h"
#include "window/PointPropertiesDialog.h"

#include <cmath>

namespace {

using namespace CommandTest;

// Runs each construction on four labelled points and checks the resulting figure in the document:
// its type, its stored geometry and the link that ties a parent point to it. SetUp uses the IDs
// PT0001 to PT0004, so the first figure made in a test is numbered 0005 and the tests look it up
// by that literal ID. The selection order matters throughout, because it decides which point
// becomes the middle, the centre or the first vertex.
class FigureConstructionsTest : public ConstructionTest {
protected:
    // A (0, 0), B (4, 0), C (0, 3): a right triangle; D (8, 0) on the line AB.
    void SetUp() override {
        AddPoint("PT0001", 0, 0, 0, "A");
        AddPoint("PT0002", 4, 0, 0, "B");
        AddPoint("PT0003", 0, 3, 0, "C");
        AddPoint("PT0004", 8, 0, 0, "D");
        Doc().gLastLabel = "D";
        // Makes the four points the undo baseline, so undoing a single construction returns to
        // exactly these points.
        DocumentIO::ResetUndo();
    }
};

TEST_F(FigureConstructionsTest, PromptsForTooFewPointsAndCollinearOnes) {
    const struct {
        void (*command)();
        const char* prompt;
        bool refusesCollinear;
    } rows[] = {
        {FigureConstructions::CircleThrough3Points, "Please select three points which are not collinear. ", true},
        {FigureConstructions::InternallyTangentCircle, "Please select three points which are not collinear. ", true},
        {FigureConstructions::CircumcircularArc, "Please select 3 points first. ", true},
        {FigureConstructions::CircularArc, "Please select 3 points, the second one is center point. ", false},
        {FigureConstructions::CornerMark, "Please select 3 points first, the second is the center point. ", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.prompt);
        SelectNothing();
        SelectPoints({"PT0001", "PT0002"});
        ExpectRefused(row.command, row.prompt);
        // Adds to the two points already selected rather than replacing them, which is how three
        // collinear points come about.
        SelectPoints({"PT0004"});  // A, B, D on one line
        if (row.refusesCollinear) ExpectRefused(row.command, row.prompt);
    }
    SelectNothing();
    SelectPoints({"PT0001", "PT0002"});
    // Two points are one short for a polygon; no collinear case is tried for it.
    ExpectRefused(FigureConstructions::Polygon, "Please select at lease 3 points in anticlockwise order. ");
}

TEST_F(FigureConstructionsTest, CircleThroughThreePointsStoresItsRadiusAndFollowsItsPoints) {
    // D is selected as a fourth point, but the circle takes only the first three. Collinear A, B
    // and D therefore do not get in the way.
    SelectPoints({"PT0001", "PT0002", "PT0003", "PT0004"});
    ExpectMade(FigureConstructions::CircleThrough3Points);
    const auto circle = Doc().gCircles.Item("CR0005");
    EXPECT_EQ(circle->CType, 2);
    // The right angle is at A, so BC is a diameter: its length is sqrt(4² + 3²) = 5, which gives a
    // radius of 2.5.
    EXPECT_FLOAT_EQ(circle->StoredR(), 2.5f);
    // Compares pointers: for this circle type the second defining point and the stored centre are
    // one object.
    EXPECT_EQ(circle->PCircleR2, circle->StoredPCenter());
    EXPECT_EQ(circle->PCircleR3()->ID, "PT0003");
    // The third value is the point's place in the selection (B second, C third) and the fourth
    // repeats the circle's CType.
    EXPECT_EQ(LinkOf("PT0002", 1), std::make_tuple(std::string("CR0005"), int16_t(3), int16_t(2), 2, 0));
    EXPECT_EQ(LinkOf("PT0003", 1), std::make_tuple(std::string("CR0005"), int16_t(3), int16_t(3), 2, 0));

    Reopen();
    Drag(4, 0, {{6, 0}, {8, 0.0f}});  // B to (8, 0)
    // The centre lies on the perpendicular bisector of AB, so moving B from x = 4 to x = 8 moves
    // it from x = 2 to x = 4. The circle is fetched again because the earlier pointer predates
    // Reopen.
    EXPECT_FLOAT_EQ(Doc().gCircles.Item("CR0005")->PCenter()->x, 4);
}

TEST_F(FigureConstructionsTest, PointsCollinearOnlyInTheirShadowMakeACircleInSpace) {
    Doc().view.gDimType = 3;
    // With z = 5 the cross product of AB (4, 0, 0) and AD (8, 0, 5) is (0, -20, 0), which is not
    // zero, so the three points span a plane. At z = 0 it vanishes and the same selection is
    // refused.
    Doc().gPoints.Item("PT0004")->z = 5;  // A, B, D: one line in x and y, not in space
    Doc().changed.Mark(Doc().gPoints.Item("PT0004"));
    SelectPoints({"PT0001", "PT0002", "PT0004"});
    ExpectMade(FigureConstructions::CircleThrough3Points);
    SelectNothing();
    Doc().gPoints.Item("PT0004")->z = 0;
    Doc().changed.Mark(Doc().gPoints.Item("PT0004"));
    SelectPoints({"PT0001", "PT0002", "PT0004"});
    ExpectRefused(FigureConstructions::CircleThrough3Points, "Please select three points which are not collinear. ");
}

TEST_F(FigureConstructionsTest, InscribedCircleOfTheRightTriangleHasRadiusOne) {
    SelectPoints({"PT0003", "PT0001", "PT0002"});
    ExpectMade(FigureConstructions::InternallyTangentCircle);
    const auto circle = Doc().gCircles.Item("CR0005");
    EXPECT_EQ(circle->CType, 4);
    // For a right triangle the inscribed radius is (3 + 4 - 5) / 2 = 1.
    EXPECT_NEAR(circle->StoredR(), 1, 1e-5);
    EXPECT_EQ(LinkOf("PT0001", 1), std::make_tuple(std::string("CR0005"), int16_t(3), int16_t(2), 4, 0));
}

TEST_F(FigureConstructionsTest, CircumcircularArcHasItsHiddenCentreInItsSnapshot) {
    // C is selected second, so it becomes the arc's middle point, while B and A are its ends.
    SelectPoints({"PT0002", "PT0003", "PT0001"});
    ExpectMade(FigureConstructions::CircumcircularArc);
    const auto arc = Doc().gArcs.Item("AR0005");
    EXPECT_EQ(std::make_tuple(arc->AType, arc->AT, arc->pMid()->ID), std::make_tuple(2, 1, std::string("PT0003")));
    // The arc takes number 5 and the centre point it creates takes 6. The centre is the
    // circumcentre (2, 1.5), the midpoint of BC.
    const auto centre = Doc().gPoints.Item("PT0006");
    EXPECT_EQ(std::make_tuple(centre->ptype, centre->Hide, centre->x, centre->y),
              std::make_tuple(2, true, 2.0f, 1.5f));
    EXPECT_EQ(arc->StoredCenter()->ID, "PT0006");
    EXPECT_EQ(LinkOf("PT0003", 1), std::make_tuple(std::string("AR0005"), int16_t(5), int16_t(2), 0, 2));
    const std::string made = DocumentIO::GetUndoVar();
    ASSERT_TRUE(DocumentIO::Undo());
    // Undo has to remove the hidden centre along with the arc, leaving the four points of SetUp.
    EXPECT_EQ(Doc().gPoints.count(), 4);
    ASSERT_TRUE(DocumentIO::Redo());
    EXPECT_EQ(DocumentIO::GetUndoVar(), made);
    // The ID counter comes back with the redo, so a later figure cannot reuse the number of the
    // arc or its centre.
    EXPECT_EQ(Doc().gIDNum, 6);
}

TEST_F(FigureConstructionsTest, CircularArcAndCornerMarkShareTheirCentreAndMiddleObject) {
    SelectPoints({"PT0002", "PT0001", "PT0003"});
    ExpectMade(FigureConstructions::CircularArc);
    // Runs on the same selection, so the first command must leave it in place.
    ExpectMade(FigureConstructions::CornerMark);
    const auto arc = Doc().gArcs.Item("AR0005"), mark = Doc().gArcs.Item("AR0006");
    EXPECT_EQ(std::make_tuple(arc->AType, mark->AType, mark->R()), std::make_tuple(1, 3, 0.4f));
    // The second selected point serves as both centre and middle, held as one object. Moving one
    // therefore moves the other, and no extra point is added to the document.
    EXPECT_EQ(arc->StoredCenter(), arc->pMid());
    EXPECT_EQ(mark->StoredCenter(), mark->pMid());
    // From B on the x axis to C on the y axis about A is a quarter turn, pi / 2.
    EXPECT_NEAR(arc->RadiusAngle(), 1.5708, 1e-3);
    // A's first link belongs to the arc, so the mark's is the second. The last value repeats the
    // mark's AType, 3.
    EXPECT_EQ(LinkOf("PT0001", 2), std::make_tuple(std::string("AR0006"), int16_t(5), int16_t(2), 0, 3));
    EXPECT_EQ(Doc().gPoints.count(), 4);
    Drag(0, 0, {{1, 0}, {1, 1}});  // the centre A to (1, 1): both centres follow
    EXPECT_EQ(std::make_tuple(arc->StoredCenter()->x, mark->StoredCenter()->y), std::make_tuple(1.0f, 1.0f));
}

TEST_F(FigureConstructionsTest, PolygonTakesThePointsInSelectionOrder) {
    SelectPoints({"PT0003", "PT0001", "PT0002"});
    ExpectMade(FigureConstructions::Polygon);
    const auto region = Doc().gRegions.Item("RG0005");
    EXPECT_EQ(std::make_tuple(region->PTNum(), region->ForeColor, region->Alpha), std::make_tuple(3, 0, 0.3f));
    // Shown in its own colour at once, before any hover pass gives it a look.
    EXPECT_GT(region->DrawingNow().opacity, 0);
    // Vertices count from 1, so index 1 is C, the first point selected. It has the same ID as the
    // document's point but is a separate object, unlike the ends of an arc on a circle.
    EXPECT_EQ(region->Vertices()[1]->ID, "PT0003");
    EXPECT_NE(region->Vertices()[1], Doc().gPoints.Item("PT0003"));
    EXPECT_EQ(LinkOf("PT0002", 1), std::make_tuple(std::string("RG0005"), int16_t(4), int16_t(3), 0, 0));
}

class ArcOnCircleTest : public ConstructionTest {
protected:
    // A circle about M (0, 0) through P (2, 0), and Q (0, 2) on it.
    void SetUp() override {
        AddPoint("PT0001", 0, 0, 0, "M");
        AddPoint("PT0002", 2, 0, 0, "P");
        AddCircle("CR0003", "PT0001", "PT0002");
        AddPoint("PT0004", 0, 2, 0, "Q");
        SelectCircle("CR0003");
        SelectPoints({"PT0002", "PT0004"});
        // Comes after the selection is made, so the baseline holds the circle and its points but
        // no arc.
        DocumentIO::ResetUndo();
    }
    // Looks the arc up on every call, so checks made after an undo, redo or reopening see the
    // document's current arc and not an earlier object.
    std::shared_ptr<CArc> Arc() const { return Doc().gArcs.Item("AR0005"); }
    // The arc holds the document's own points, no copies.
    void ExpectHoldsDocumentPoints() const {
        // These compare pointers, so a copy with equal coordinates would fail. M fills two roles,
        // stored centre and middle.
        EXPECT_EQ(Arc()->pBegin, Doc().gPoints.Item("PT0002"));
        EXPECT_EQ(Arc()->pEnd, Doc().gPoints.Item("PT0004"));
        EXPECT_EQ(Arc()->StoredCenter(), Doc().gPoints.Item("PT0001"));
        EXPECT_EQ(Arc()->pMid(), Doc().gPoints.Item("PT0001"));
    }
};

TEST_F(ArcOnCircleTest, HoldsTheDocumentsPointsAndWritesNoLinks) {
    ExpectMade(FigureConstructions::ArcOnCircle);
    // The arc names its parents itself: the two end points in selection order, then the circle.
    EXPECT_EQ(std::make_tuple(Arc()->AType, Arc()->GEColor, Arc()->GELineWidth(), Arc()->LKID, Arc()->LKID2,
                              Arc()->LKID3),
              std::make_tuple(4, 16711680, 3.0f, std::string("PT0002"), std::string("PT0004"), std::string("CR0003")));
    ExpectHoldsDocumentPoints();
    // The points carry no link back to the arc, unlike those of the other figures here, so
    // following a drag depends on the shared point objects.
    EXPECT_EQ(Doc().gPoints.Item("PT0004")->LinkNum, 0);
}

TEST_F(ArcOnCircleTest, RefusesCirclesWithoutACentrePointAndTooSmallSelections) {
    AddPoint("PT0006", 3, 3, 0);
    // This circle does pass through P and Q, so the refusal comes from the kind of circle and not
    // from where the points lie.
    AddCircleThrough("CR0007", "PT0002", "PT0004", "PT0006");
    SelectNothing();
    SelectCircle("CR0007");
    SelectPoints({"PT0002", "PT0004"});
    ExpectRefused(FigureConstructions::ArcOnCircle, "Please select 1 circle and 2 points on it. ");
    SelectNothing();
    SelectCircle("CR0003");
    SelectPoints({"PT0002"});
    ExpectRefused(FigureConstructions::ArcOnCircle, "Please select 1 circle and 2 points on it. ");
}

TEST_F(ArcOnCircleTest, FollowsItsPointsAfterUndoRedoAndReopening) {
    FigureConstructions::ArcOnCircle();
    AddPoint("PT0009", 9, 9, 0);  // a later change to undo
    DocumentIO::PushUndo();
    ASSERT_TRUE(DocumentIO::Undo());
    ExpectHoldsDocumentPoints();
    // The first undo dropped PT0009 and this one drops the arc, so the redo has to rebuild the arc
    // and tie it to the restored points again.
    ASSERT_TRUE(DocumentIO::Undo());
    ASSERT_TRUE(DocumentIO::Redo());
    ExpectHoldsDocumentPoints();
    Reopen();
    ExpectHoldsDocumentPoints();
    Drag(0, 2, {{-1, 2}, {-2, 0.0f}});  // Q to (-2, 0)
    EXPECT_FLOAT_EQ(Arc()->pEnd->x, -2);
    // From P (2, 0) to Q (-2, 0) about M is a half turn, pi.
    EXPECT_NEAR(Arc()->RadiusAngle(), 3.1416, 1e-3);

    // The point dialog moves the arc's end too.
    Doc().gEditMode = 1;
    // The dialog is given no point directly; the document's edit ID names Q and is set before
    // Form_Load. The new place (0, -2) is still at distance 2 from M, so Q stays on the circle.
    Doc().gEditID = "PT0004";
    PointPropertiesDialog dialog;
    dialog.Form_Load();
    dialog.XText = "0";
    dialog.YText = "-2";
    ASSERT_TRUE(dialog.Ok());
    EXPECT_FLOAT_EQ(Arc()->pEnd->y, -2);
}

}  // namespace
