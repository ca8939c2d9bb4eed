// Dragging what figures are built from: image lines, arcs on circles, polygon copies, crossings of
// lines, points on polygons and vertical-extension points.
#include "SelectTestSupport.h"
#include "figures/ArcKind.h"
#include "figures/LineKind.h"
#include "figures/PointKind.h"

namespace {

using namespace SelectTest;

// Builds small documents of figures linked by id, drags a point and checks that what depends on it
// is recomputed. A test adds the figures, sets their link fields and parameters, then calls Drag
// with the press place and the cursor positions after it. Results are read from the document's
// points, from the positions a figure holds itself, or from both, since a drag has to keep the two
// in step.
class DragFigures : public SelectFixture {};

TEST_F(DragFigures, AScaledImageLineFollowsItsParent) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 2, 0);
    AddLine("LN0003", "PT0001", "PT0002");
    AddPoint("PT0004", 9, 9);
    AddPoint("PT0005", 9, 8);
    const auto image = AddLine("LN0006", "PT0004", "PT0005");
    image->LType = LineKind::Image;
    image->TransType = 3;
    // With TransType 3 the copy is its source scaled by Para1 about the origin: the end dragged to
    // (3, 1) gives (6, 2), and (0, 0) stays.
    image->Para1 = 2;
    image->LKID = "LN0003";

    Drag(2, 0, {{3, 1}});

    ExpectAt(*PointWithID("PT0004"), 0, 0);
    ExpectAt(*PointWithID("PT0005"), 6, 2);
    ExpectAt(*image->pBegin, 0, 0);
    ExpectAt(*image->pEnd, 6, 2);
}

TEST_F(DragFigures, TheCrossingOfTwoLinesFollowsEitherLine) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 4, 4);
    AddLine("LN0003", "PT0001", "PT0002");
    AddPoint("PT0004", 0, 4);
    AddPoint("PT0005", 4, 0);
    AddLine("LN0006", "PT0004", "PT0005");
    const auto crossing = AddConstructed("PT0007", 4, "LN0003", "LN0006");
    crossing->SetCoordinates(2, 2, 0);

    Drag(4, 4, {{4, 2}});  // y = x / 2 meets y = 4 - x

    ExpectAt(*crossing, 8.f / 3, 4.f / 3);
}

TEST_F(DragFigures, AnArcOnACircleTakesItsEndsFromItsPointsAndItsCentreFromTheCircle) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 2, 0);
    AddCircle("CR0003", "PT0001", "PT0002");
    // Both ends lie off the circle, so finding them unchanged after the drag shows that they are
    // copied from the points, not projected onto the outline.
    AddPoint("PT0004", 5, 7);
    AddPoint("PT0005", 6, 7);
    const auto arc = AddArc("AR0006", "PT0001", "PT0004", "PT0005");
    arc->AType = ArcKind::OnCircle;
    arc->LKID = "PT0004";
    arc->LKID2 = "PT0005";
    arc->LKID3 = "CR0003";

    Drag(0, 0, {{1, -1}});

    ExpectAt(*arc->PCenter(), 1, -1);
    ExpectAt(*arc->pBegin, 5, 7);
    ExpectAt(*arc->pEnd, 6, 7);
}

// A translated copy follows its source; a vertex without a document point stays where it is.
TEST_F(DragFigures, APolygonCopyFollowsItsSourceVertexByVertex) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 2, 0);
    AddPoint("PT0003", 0, 2);
    AddRegion("RG0004", {"PT0001", "PT0002", "PT0003"});
    AddPoint("PT0005", 50, 50);
    AddPoint("PT0006", 50, 50);
    AddPoint("PT0007", 50, 50);
    const auto copy = AddRegion("RG0008", {"PT0005", "PT0006", "PT0007"});
    copy->RType = 2;
    copy->TransType = 1;
    copy->MoveType = 2;
    copy->Para1 = 10;
    copy->LKID = "RG0004";
    // Removed after the copy took its vertices: the third one keeps (50, 50), where the shift of
    // (0, 2) by 10 would give (10, 2).
    Doc().gPoints.Remove("PT0007");

    Drag(2, 0, {{3, 0}});

    ExpectAt(*PointWithID("PT0005"), 10, 0);
    ExpectAt(*PointWithID("PT0006"), 13, 0);
    ExpectAt(*copy->Points(2), 13, 0);
    ExpectAt(*copy->Points(3), 50, 50);
}

TEST_F(DragFigures, APointOnAPolygonStaysInItsPlaneAndRecordsItsBoxFractions) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 4, 0);
    AddPoint("PT0003", 0, 4);
    const auto region = AddRegion("RG0004", {"PT0001", "PT0002", "PT0003"});
    auto p = Doc().gPoints.Add("PT0005", 1, 1, 0, PointKind::OnObject, "", "", 0, "PT0005");
    p->AddParent("RG0004");
    region->SetStruP(1, std::make_shared<Position>(*p));
    region->StruPNum = 1;

    Drag(1, 1, {{3, 2}});

    ExpectAt(*p, 3, 2);
    // The fractions are measured in the polygon's bounding box, 0 to 4 in x and y: 3 / 4 = 0.75
    // and 2 / 4 = 0.5. The box has no depth in z, so 0.5 is expected there instead of a division
    // by zero.
    EXPECT_NEAR(region->StruXScale(1), 0.75f, 1e-5f);
    EXPECT_NEAR(region->StruYScale(1), 0.5f, 1e-5f);
    EXPECT_NEAR(region->StruZScale(1), 0.5f, 1e-5f);
}

// A circle in space about (0, 0, 5) whose axis runs along (0, 1, 1): a point on it stays in its plane.
TEST_F(DragFigures, APointOnACircleInSpaceStaysInTheCirclesPlane) {
    AddPoint("PT0001", 0, 0, 0);
    AddPoint("PT0002", 0, 1, 1);
    AddPoint("PT0003", 0, 0, 5);
    const auto circle = Doc().gCircles.Add("CR0004", false, 2, 1, 0, 5, Position::FigurePoint("PT0001"),
                                           Position::FigurePoint("PT0002"), Position::FigurePoint("PT0003"), 3,
                                           "CR0004");
    Bump("CR0004");
    const auto p = AddOnCircle("PT0005", "CR0004", 0);
    ASSERT_NEAR(p->x, 3, 1e-4f);

    Drag(3, 0, {{3, 3}});

    const float dx = p->x, dy = p->y, dz = p->z - 5;
    // The offset from the centre, projected on the unit axis (0, 1, 1) / sqrt(2), is the distance
    // from the circle's plane.
    EXPECT_NEAR((dy + dz) / std::sqrt(2.f), 0, 1e-4f) << "off the plane";
    EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), 3, 1e-4f);
    // The point started at dy = 0, so this fails if it merely stayed where it was.
    EXPECT_GT(dy, 0.5f);
    ExpectAt(*circle->StruP(1), p->x, p->y, p->z);
}

// The cursor moving up raises a vertical-extension point 0.05 a move, down lowers it; moving its
// base point carries it at its distance.
TEST_F(DragFigures, AVerticalExtensionPointSlidesAlongTheNormalAndFollowsItsBase) {
    // Added before its parents because three points share the place (1, 1) and a press takes the
    // first of them in the document.
    const auto vertical = AddConstructed("PT0001", 12, "PT0002", "RG0006", "PT0007");
    vertical->SetCoordinates(1, 1, 2);
    vertical->Para1 = 2;
    AddPoint("PT0002", 1, 1)->LKID4 = "PT0001";
    AddPoint("PT0003", 0, 0);
    AddPoint("PT0004", 4, 0);
    AddPoint("PT0005", 0, 4);
    AddRegion("RG0006", {"PT0003", "PT0004", "PT0005"});
    AddPoint("PT0007", 1, 1, 100);

    // A smaller y counts as up here, and the length of a move does not matter: two moves up give 2
    // + 2 * 0.05 = 2.1, one move down then gives 2.05.
    Drag(1, 1, {{1, 0.5f}, {1, 0}});
    ExpectAt(*vertical, 1, 1, 2.1f);
    EXPECT_NEAR(vertical->Para1, 2.1f, 1e-5f);
    Drag(1, 1, {{1, 1.5f}});
    ExpectAt(*vertical, 1, 1, 2.05f);

    // The extension point is still selected from the drags before and would otherwise be dragged
    // along with its base.
    DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
    vertical->Hide = true;  // so that the press takes the base point under it
    Drag(1, 1, {{2, 1}});
    ExpectAt(*PointWithID("PT0002"), 2, 1);
    ExpectAt(*vertical, 2, 1, 2.05f);
    ExpectAt(*PointWithID("PT0007"), 2, 1, 100);
}

}  // namespace
