// Scenarios of a click on a shape's vertex with the circle tool, and of Show All bringing back every
// kind a user can hide.
#include "app/MainWindow.h"
#include "derived/CSphere.h"
#include "document/DocumentContainer.h"
#include "figures/DrawMode.h"
#include "tools/ToolTestSupport.h"
#include "ui/Scenario.h"

#include <gtest/gtest.h>

#include <string>

using namespace Steps;

namespace {

// The ID of the document point at (x, y); empty when there is none.
std::string PointIDAt(float x, float y) {
    for (const auto& point : Doc().gPoints)
        if (point->x == x && point->y == y) return point->ID;
    return {};
}

// The triangle model's corners A and C, clicked with the circle tool: the circle runs about A through
// C, and no point is made on the sides that meet there.
void CircleOnTheVerticesOfATriangle(ScenarioWindow& user) {
    user.NewDocument();
    user.Menu({"Draw", "Triangle", "Triangle"});
    ASSERT_EQ(Doc().gPoints.count(), 3);
    const std::string a = PointIDAt(-2, -1.6f), c = PointIDAt(0.4f, 2.2f);
    ASSERT_FALSE(a.empty() || c.empty());
    user.Menu({"Draw", "Circle", "Circle With Center Through Point"});
    user.Click(user.At(-2, -1.6));
    user.Hover(user.At(0.4, 2.2));
    user.Click(user.At(0.4, 2.2));
    ASSERT_EQ(Doc().gCircles.count(), 1);
    const auto circle = Doc().gCircles.Item(1);
    EXPECT_EQ(circle->StoredPCenter()->ID, a);
    EXPECT_EQ(circle->PCircleR->ID, c);
    EXPECT_EQ(Doc().gPoints.count(), 3) << "no new point on a side";
}

// The shapes, a spherical surface about F through G and a show/hide button at (5, 90).
void ShapesWithASphereAndAButton() {
    ShapesDocument();
    ToolTest::AddSphere("SP0016", "PT0008", "PT0009")->DrawMode = DrawMode::Own;
    Doc().gButtons.Add("BT0017", 1, 5, 90, false, {"PT0001"}, "SHOW/HIDE", 1, "", "BT0017");
    ToolTest::Bump("BT0017");
}

// A sphere and a button hidden one after the other come back with Show All.
void ShowAllShowsSpheresAndButtons(ScenarioWindow& user) {
    SelectTool(user);
    const auto sphere = Doc().gSpheres.Item(1);
    const auto button = Doc().gButtons.Item(1);
    const QPoint onSphere = user.At(3.2, 0.6);
    const QRect body(Overlay(user, 8, 92.5) - QPoint(20, 10), QSize(40, 20));
    ASSERT_TRUE(user.Frame().Ink(onSphere));
    ASSERT_GT(user.Frame().InkIn(body), 10);
    user.Click(onSphere);
    ASSERT_EQ(Doc().gSelSpheres.count(), 1);
    user.Menu({"View", "Hide Selected"});
    user.Click(EmptyPlace(user));
    user.Click(Overlay(user, 5.4, 92.5));  // the button's handle
    ASSERT_EQ(Doc().gSelButtons.count(), 1);
    user.Menu({"View", "Hide Selected"});
    ASSERT_TRUE(sphere->Hide && button->Hide);
    EXPECT_FALSE(user.Frame().Ink(onSphere));
    EXPECT_EQ(user.Frame().InkIn(body), 0);

    user.Menu({"View", "Show All"});
    EXPECT_FALSE(sphere->Hide);
    EXPECT_FALSE(button->Hide);
    EXPECT_TRUE(user.Frame().Ink(onSphere));
    EXPECT_GT(user.Frame().InkIn(body), 10);
}

}  // namespace

std::vector<Scenario> VertexAndShowAllScenarios() {
    return {
        {"CircleToolTakesTheVerticesOfATriangle", {"mnuDraw2Tri", "mnuDrawCircle"}, CircleOnTheVerticesOfATriangle},
        {"ShowAllShowsSpheresAndButtons", {"mnuSelect", "mnuDrawHideSel", "mnuDisShowAll"},
         ShowAllShowsSpheresAndButtons, ShapesWithASphereAndAButton},
    };
}
