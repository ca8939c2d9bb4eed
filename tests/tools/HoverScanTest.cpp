// The creation tools' hover pass: the snap marker, the coordinate-lines point and the draw modes set.
#include "ToolTestSupport.h"

#include "document/DocumentContainer.h"
#include "document/SelectAll.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"
#include "scene/SceneView.h"
#include "tools/HoverScan.h"

#include <gtest/gtest.h>

namespace {

using namespace ToolTest;

// Runs one hover pass with the cursor over (x, y). The default settings skip no object.
HoverScan::Hit Hover(float x, float y, const HoverScan::Settings& settings = {}) {
    Cursor c(x, y);
    return HoverScan::Run(c.posP, c.far, c.near, settings);
}

class Hovering : public testing::Test {};

TEST_F(Hovering, TheSnapMarkerGoesToTheNearestWholeNumbers) {
    // Halves go to the even neighbour: 2.5 becomes 2 while 3.5 becomes 4, and -1.5 becomes -2.
    // Rounding halves away from zero would fail on 2.5.
    const std::vector<std::pair<float, float>> cases = {{-1.5f, -2}, {0.49f, 0}, {2.5f, 2}, {3.5f, 4}};
    for (const auto& [x, snapped] : cases) {
        Hover(x, x);
        EXPECT_EQ(Doc().gSnapPoint->x, snapped) << x;
        EXPECT_EQ(Doc().gSnapPoint->y, snapped) << x;
        EXPECT_EQ(Doc().gSnapPoint->z, 0);
    }
}

TEST_F(Hovering, TheCoordinateLinesPointFollowsTheCursorIn3DOnly) {
    HoverScan::Settings settings;
    settings.coordinatePoint = true;
    // The scene's point, which the scene draws the coordinate lines of.
    const auto& point = Doc().sceneView->gCoordPoint;
    // The lines are switched on for both passes, so only the scene mode can explain why the first
    // leaves the point at the origin.
    Doc().sceneView->gShowPointCoord = true;
    Hover(2, 3, settings);
    EXPECT_EQ(std::make_tuple(point->x, point->y), std::make_tuple(0.0f, 0.0f));
    Doc().view.gDimType = 3;
    Hover(2, 3, settings);
    EXPECT_EQ(std::make_tuple(point->x, point->y), std::make_tuple(2.0f, 3.0f));
}

TEST_F(Hovering, TheFirstObjectUnderTheCursorEndsThePass) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 10, 0);
    const auto line = AddLine("LN0003", "PT0001", "PT0002");
    // At (5, 0) the cursor is over both this point and the line, so the order of the pass decides:
    // points are tested before lines.
    AddPoint("PT0004", 5, 0);  // lying on the line
    PointWithID("PT0004")->ptype = PointKind::OnObject;
    PointWithID("PT0004")->DrawMode = DrawMode::Constructed;
    line->DrawMode = DrawMode::Selected;

    EXPECT_EQ(Hover(5, 0), HoverScan::Hit::Point);
    EXPECT_EQ(PointWithID("PT0004")->DrawMode, DrawMode::Hover);
    EXPECT_EQ(line->DrawMode, DrawMode::Selected);  // not visited

    // At x = 7 the points at 0, 5 and 10 are all missed, so the pass goes on to the line.
    EXPECT_EQ(Hover(7, 0), HoverScan::Hit::Line);
    EXPECT_EQ(line->DrawMode, DrawMode::Hover);
    EXPECT_EQ(PointWithID("PT0004")->DrawMode, DrawMode::Own);  // a point on a figure passed gets the plain look

    EXPECT_EQ(Hover(50, 50), HoverScan::Hit::None);
    // The line began with the selected look but is not in the selection, so it falls back to the
    // plain one. The pass does not restore an earlier look.
    EXPECT_EQ(line->DrawMode, DrawMode::Own);
}

TEST_F(Hovering, ASelectedObjectReturnsToItsSelectedLook) {
    AddPoint("PT0001", 0, 0);
    // The look after hovering is decided by this collection, looked up by ID, and not by the
    // DrawMode the point had before.
    Doc().gSelPoints.Add("PT0001", 0, 0, 0, PointKind::Free, "", "", 0, "PT0001");
    Hover(0, 0);
    EXPECT_EQ(PointAt(1)->DrawMode, DrawMode::Hover);
    Hover(9, 9);
    EXPECT_EQ(PointAt(1)->DrawMode, DrawMode::Selected);
}

TEST_F(Hovering, PolygonsAreNotVisited) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 10, 0);
    AddPoint("PT0003", 0, 10);
    const auto region = AddRegion("RG0004", {"PT0001", "PT0002", "PT0003"});
    region->DrawMode = DrawMode::Own;
    PointAt(2)->DrawMode = DrawMode::Hover;  // left by another tool
    // (2, 2) is inside the triangle but on no vertex. The polygon gets no highlight, while the
    // missed point loses its stale one.
    Hover(2, 2);
    EXPECT_EQ(region->DrawMode, DrawMode::Own);
    EXPECT_EQ(PointAt(2)->DrawMode, DrawMode::Own);
}

// The selection tool highlights polygons, which the creation tools never visit: their pass takes
// that look off, whether it hits an object or nothing.
TEST_F(Hovering, APolygonLeftHighlightedLosesItsHoverLook) {
    // Each row gives the cursor, whether the polygon is selected, the expected hit and the
    // DrawMode it must end with: 1 when unselected, 2 when selected.
    const struct {
        const char* name;
        float x, y;
        bool selected;
        HoverScan::Hit hit;
        int32_t after;
    } cases[] = {
        {"onto a vertex", 0, 0, false, HoverScan::Hit::Point, 1},
        {"onto a vertex, selected", 0, 0, true, HoverScan::Hit::Point, 2},
        {"inside, over nothing", 2, 2, false, HoverScan::Hit::None, 1},
        {"inside, over nothing, selected", 2, 2, true, HoverScan::Hit::None, 2},
    };
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 10, 0);
    AddPoint("PT0003", 0, 10);
    const auto region = AddRegion("RG0004", {"PT0001", "PT0002", "PT0003"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one document, so the selection is brought in line with the row first. The
        // checks avoid selecting the polygon twice or removing a copy that is not there.
        if (c.selected && !Doc().gSelRegions.Contains("RG0004")) DocumentQueries::Select(Doc().gSelRegions, *region);
        if (!c.selected && Doc().gSelRegions.Contains("RG0004")) Doc().gSelRegions.Remove("RG0004");
        // The previous row's pass took this look off, so it is set again for each row.
        region->DrawMode = DrawMode::Hover;
        EXPECT_EQ(Hover(c.x, c.y), c.hit);
        EXPECT_EQ(region->DrawMode, c.after);
    }
}

TEST_F(Hovering, AHitTakesTheHoverLookOffEveryOtherObject) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 10, 10);
    AddPoint("PT0003", 20, 10);
    const auto line = AddLine("LN0004", "PT0002", "PT0003");
    line->DrawMode = DrawMode::Hover;
    EXPECT_EQ(Hover(0, 0), HoverScan::Hit::Point);  // the pass ends before the line
    // The pass stopped at the point and never tested the line, so clearing other highlights cannot
    // depend on objects being visited.
    EXPECT_EQ(line->DrawMode, DrawMode::Own);
}

TEST_F(Hovering, SkippedObjectsAreNeitherTestedNorReset) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 10, 0);
    const auto line = AddLine("LN0003", "PT0001", "PT0002");
    AddPoint("PT0004", 20, 20);
    // A value the pass would overwrite with one of its own looks, so finding it unchanged proves
    // the object was left alone.
    line->DrawMode = 7;
    PointAt(3)->DrawMode = 7;
    HoverScan::Settings settings;
    settings.skipLineID = "LN0003";
    // Leaves out the point added last, here PT0004, the third in the list.
    settings.newestPointToo = false;
    // The cursor is on the line, which would be hit if its ID were not skipped.
    EXPECT_EQ(Hover(5, 0, settings), HoverScan::Hit::None);
    EXPECT_EQ(line->DrawMode, 7);
    EXPECT_EQ(PointAt(3)->DrawMode, 7);
}

}  // namespace
