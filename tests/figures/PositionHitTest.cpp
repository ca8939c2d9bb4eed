// Hit tests of a point: the pick ray, the rubber-band rectangle in window coordinates, the box.
#include "common/BoundingBox.h"
#include "document/DocumentContainer.h"
#include "figures/Position.h"
#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

Position At(float x, float y, float z) {
    Position p;
    p.x = x;
    p.y = y;
    p.z = z;
    return p;
}

}  // namespace

TEST(PositionPick, HitsStrictlyCloserThanPointTwoToTheRayWhateverHideSays) {
    const Position cursor = At(100, 100, 100);  // not used by the test
    struct Case {
        Position point;
        Position near, far;
        bool hit;
    };
    const Case cases[] = {
        {At(0, 0.19f, 0), At(-5, 0, 0), At(5, 0, 0), true},
        {At(0, 0.2f, 0), At(-5, 0, 0), At(5, 0, 0), false},
        {At(0, -0.2f, 0), At(-5, 0, 0), At(5, 0, 0), false},
        // Beyond the two ray points the line goes on.
        {At(50, 0.1f, 0), At(-5, 0, 0), At(5, 0, 0), true},
        // A ray along the view direction in 3D.
        {At(1, 2, -40), At(1.1f, 2.1f, 10), At(1.1f, 2.1f, -10), true},
        {At(1, 2, -40), At(1.2f, 2.1f, 10), At(1.2f, 2.1f, -10), false},
    };
    for (const Case& c : cases) {
        Position point = c.point;
        EXPECT_EQ(point.Pick(cursor, c.near, c.far), c.hit) << point.x << ", " << point.y << ", " << point.z;
        point.Hide = true;
        point.Selected = true;
        EXPECT_EQ(point.Pick(cursor, c.near, c.far), c.hit) << "hidden";
    }
}

TEST(PositionBoxSel, WindowRectangleIncludesItsEdgesInEveryCornerOrder) {
    // Identity matrices and a 100 x 100 viewport: (x, y) lands on (50 + 50x, 50 + 50y).
    Doc().canvas.viewport = {0, 0, 100, 100};
    Position p = At(0.5f, -0.5f, 0.3f);  // window (75, 25)
    struct Case {
        float x1, y1, x2, y2;
        bool inside;
    };
    const Case cases[] = {
        {70, 20, 80, 30, true},   {80, 30, 70, 20, true},   {70, 30, 80, 20, true},   {80, 20, 70, 30, true},
        {75, 25, 90, 40, true},   {90, 40, 75, 25, true},   {60, 10, 75, 25, true},   {75, 25, 75, 25, true},
        {75.01f, 20, 90, 30, false}, {60, 25.01f, 90, 40, false}, {0, 0, 74.99f, 100, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(p.BoxSel(c.x1, c.y1, c.x2, c.y2), c.inside) << c.x1 << ", " << c.y1 << " - " << c.x2 << ", " << c.y2;
    }
    p.Hide = true;
    EXPECT_TRUE(p.BoxSel(70, 20, 80, 30));
}

TEST(PositionBoxSel, UsesTheMatricesTheCanvasCapturedFromGl) {
    GlTestContext gl(200, 100);
    ASSERT_TRUE(gl.IsValid());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-10, 10, -5, 5, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(2, 1, 0);
    Doc().canvas.CaptureMatrices();
    glLoadIdentity();  // later GL state no longer matters

    const Position p = At(3, -2, 7);  // eye (5, -1): window (150, 40)
    EXPECT_TRUE(p.BoxSel(149, 39, 151, 41));
    EXPECT_TRUE(p.BoxSel(150, 40, 150, 40));
    EXPECT_FALSE(p.BoxSel(140, 39, 149.9f, 41));
    EXPECT_EQ(Doc().canvas.viewport, (std::array<int32_t, 4>{0, 0, 200, 100}));
}

TEST(PositionBoxSel, PointThatCannotBeProjectedIsNotInsideAnyRectangle) {
    // A perspective projection sends points on the eye plane nowhere.
    auto& canvas = Doc().canvas;
    canvas.viewport = {0, 0, 100, 100};
    canvas.projection = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, -1, 0, 0, -1, 0};
    EXPECT_FALSE(At(0, 0, 0).BoxSel(-1e30f, -1e30f, 1e30f, 1e30f));
    EXPECT_TRUE(At(0, 0, -1).BoxSel(0, 0, 100, 100));
}

TEST(PositionGetBox, SetsTheXAndYBoundsToThePointAndKeepsTheZBounds) {
    BoundingBox box;
    EXPECT_EQ(box.MinX, 0);
    EXPECT_EQ(box.MaxZ, 0);
    box.MinZ = -4;
    box.MaxZ = 9;
    box.MinX = -100;
    box.MaxY = 100;
    At(1, 2, 3).GetBox(box);
    EXPECT_EQ(box.MinX, 1);
    EXPECT_EQ(box.MaxX, 1);
    EXPECT_EQ(box.MinY, 2);
    EXPECT_EQ(box.MaxY, 2);
    EXPECT_EQ(box.MinZ, -4);
    EXPECT_EQ(box.MaxZ, 9);
}
