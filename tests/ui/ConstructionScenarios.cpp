// Scenarios of the Draw menu's constructions: points selected by clicks on the canvas, then a
// construction from the menu, a toolbar button or a drop-down entry, checked in the document and on
// the canvas; and the prompt of a selection that does not fit.
#include "app/MainWindow.h"
#include "common/AppTitle.h"
#include "document/DocumentContainer.h"
#include "document/SelectAll.h"
#include "tools/ToolTestSupport.h"
#include "ui/Scenario.h"

#include <gtest/gtest.h>

using namespace Steps;

namespace {

// Clicks each place with the selection tool, adding what lies there to the selection.
void SelectByClicks(ScenarioWindow& user, std::initializer_list<QPoint> places) {
    SelectTool(user);
    user.Click(EmptyPlace(user));
    DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
    for (const QPoint& at : places) user.Click(at);
}

long PointsOfKind(int32_t ptype) {
    long n = 0;
    for (const auto& p : Doc().gPoints) n += p->ptype == ptype;
    return n;
}

void CircleThroughClickedPoints(ScenarioWindow& user) {
    user.NewDocument();
    const QPoint a = user.At(-2, -1), b = user.At(2, -1), c = user.At(-2, 2);
    for (const QPoint& at : {a, b, c}) DrawPoint(user, at);
    SelectByClicks(user, {a, b, c});
    ASSERT_EQ(Doc().gSelPoints.count(), 3);
    user.Menu({"Draw", "Circle Through 3 Points"});
    ASSERT_EQ(Doc().gCircles.count(), 1);
    const auto circle = Doc().gCircles.Item(1);
    EXPECT_EQ(circle->CType, 2);
    EXPECT_NEAR(circle->StoredR(), 2.5f, 0.05);  // the clicks land within a pixel
    user.Hover(EmptyPlace(user));  // the next canvas event draws it
    EXPECT_TRUE(user.Frame().Ink(user.At(2.5, 0.5)));   // the circle's rightmost point
    EXPECT_FALSE(user.Frame().Ink(user.At(1, 1)));      // inside it, off the axes
    EXPECT_TRUE(user.Window().Action("mnuFUndo")->isEnabled());

    // The other circle and arc constructions from the toolbar on the same three points.
    user.DropDown("barFun25DCart", "Circle Through 3 Points");
    user.DropDown("barFun25DCart", "Internally Tangent Circle");
    EXPECT_EQ(Doc().gCircles.count(), 3);
    EXPECT_EQ(Doc().gCircles.Item(3)->CType, 4);
    user.Button("barFun25DPolar");
    user.DropDown("barFun25DPolar", "Circular Arc");
    user.DropDown("barFun25DPolar", "Circumcircular Arc");
    EXPECT_EQ(Doc().gArcs.count(), 3);
    EXPECT_EQ(Doc().gArcs.Item(3)->AType, 2);
    user.Menu({"Draw", "Circular Arc"});
    user.Menu({"Draw", "Circumcircular Arc"});
    user.Menu({"Draw", "Internally Tangent Circle"});
    user.Menu({"Draw", "Corner Mark"});
    EXPECT_EQ(Doc().gArcs.Item(Doc().gArcs.count())->AType, 3);
    user.Button("barGeomCircle");
    user.Menu({"Draw", "Polygon"});
    EXPECT_EQ(Doc().gRegions.count(), 2);
    for (const char* centre : {"Circumcenter", "Incenter", "Orthocenter", "Barycenter", "Fermat point"})
        user.Menu({"Draw", "Triangle", centre});
    EXPECT_EQ(PointsOfKind(21) + PointsOfKind(22) + PointsOfKind(23) + PointsOfKind(24) + PointsOfKind(25), 5);
    user.Menu({"Draw", "Middle Point"});
    user.Menu({"Draw", "Connecting Line"});
    user.Menu({"Draw", "Angle Bisector"});
    EXPECT_EQ(Doc().gLines.count(), 2);
    user.Menu({"Draw", "Point Label Reset"});
    EXPECT_EQ(Doc().gLastLabel, "0");
}

// Two circles from the circle tool, both selected by clicks on their outlines, cross in two points.
void IntersectionOfTwoCircles(ScenarioWindow& user) {
    user.NewDocument();
    user.Menu({"Draw", "Circle With Center Through Point"});
    for (const auto& [centre, on] : {std::pair{user.At(-1, 0), user.At(1, 0)}, {user.At(1, 0), user.At(3, 0)}}) {
        user.Click(centre);
        user.Hover(on);
        user.Click(on);
    }
    ASSERT_EQ(Doc().gCircles.count(), 2);
    SelectByClicks(user, {user.At(-3, 0), user.At(1, 2)});
    ASSERT_EQ(Doc().gSelCircles.count(), 2);
    user.Button("barCoord");
    ASSERT_EQ(PointsOfKind(4), 2);
    user.Hover(EmptyPlace(user));
    const CanvasFrame frame = user.Frame();
    for (const auto& p : Doc().gPoints) {
        if (p->ptype != 4) continue;
        EXPECT_NEAR(p->x, 0, 0.05);  // the clicks land within a pixel
        EXPECT_NEAR(std::fabs(p->y), std::sqrt(3.0f), 0.05);
        EXPECT_TRUE(frame.Ink(user.At(p->x, p->y)));
    }
    user.Menu({"Draw", "Intersection Point"});
    EXPECT_EQ(PointsOfKind(4), 4);
}

// Lines, points on a polygon and an arc on a circle from a small document; the prompts of
// selections that do not fit.
void LinesAndPointsFromTheMenu(ScenarioWindow& user) {
    using namespace ToolTest;
    const auto select = [](std::initializer_list<const char*> points, const char* other) {
        DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
        for (const char* id : points) DocumentQueries::Select(Doc().gSelPoints, *Doc().gPoints.Item(id));
        const std::string tag = std::string(other).substr(0, 2);
        if (tag == "LN") DocumentQueries::Select(Doc().gSelLines, *Doc().gLines.Item(other));
        if (tag == "RG") DocumentQueries::Select(Doc().gSelRegions, *Doc().gRegions.Item(other));
        if (tag == "CR") DocumentQueries::Select(Doc().gSelCircles, *Doc().gCircles.Item(other));
    };
    SelectTool(user);
    select({"PT0003"}, "LN0007");
    user.Menu({"Draw", "Vertical Line (Point to Line)"});
    user.Menu({"Draw", "Paralell Line"});
    select({"PT0003"}, "RG0004");
    user.Menu({"Draw", "Vertical Line (Point to Region)"});
    user.Menu({"Draw", "Vertical Extension Point of Given Region"});
    select({"PT0011"}, "CR0010");  // H, outside the circle about F
    user.Menu({"Draw", "Tangent Line"});
    EXPECT_EQ(PointsOfKind(5), 2);
    select({"PT0009", "PT0012"}, "CR0010");
    user.Menu({"Draw", "Arc On Circle"});
    user.DropDown("barFun25DPolar", "Arc On Circle");
    EXPECT_EQ(Doc().gArcs.Item(Doc().gArcs.count())->AType, 4);
    EXPECT_EQ(Doc().gLines.count(), 6);

    select({"PT0012"}, "");
    user.Menu({"Draw", "Following Point"});
    user.DropDown("barFun2DCart", "Following Point");
    EXPECT_EQ(user.Window().Tools().settings.gFollowID, "PT0012");
    select({}, "");
    user.AnswerMessage("Please select a free point first.", QMessageBox::Ok);
    user.Menu({"Draw", "Following Point"});
    user.AnswerMessage("Please select 2 points. ", QMessageBox::Ok);
    const int32_t ids = Doc().gIDNum;
    user.Menu({"Draw", "Connecting Line"});
    EXPECT_EQ(Doc().gIDNum, ids);
}

}  // namespace

std::vector<Scenario> ConstructionScenarios() {
    return {
        {"CircleThroughClickedPoints",
         {"mnuDraw3PC", "barCircle3", "barCircle4", "barFun25DPolar", "barArc1", "barArc2", "mnuDrawArc1",
          "mnuDrawArc3P", "mnuDraw2NQC", "mnuDrawCorner", "barGeomCircle", "mnuRegion", "mnuTriWX", "mnuTriNX",
          "mnuTriCX", "mnuTriZX", "mnuTriFM", "mnuDrawMidP", "mnuDrawConnect", "mnuDrawBisector",
          "mnuDrawLabelReset"},
         CircleThroughClickedPoints},
        {"IntersectionOfTwoCircles", {"barCoord", "mnuInterP"}, IntersectionOfTwoCircles},
        {"LinesAndPointsFromTheMenu",
         {"mnuDrawVertLine", "mnuDrawParaLine", "mnuDrawVertRegion", "mnuDrawRegionVP", "mnuDrawTangent",
          "mnuDraw2ArcOnCir", "barArc3", "mnuDrawPFollow", "barFollowP"},
         LinesAndPointsFromTheMenu, ShapesDocument},
    };
}
