// Hit tests of a polygon: its box, the pick ray against the face (concave outlines and large
// polygons included) and the rubber-band rectangle against the edges.
#include "common/BoundingBox.h"
#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "figures/CRegion.h"
#include "figures/FigureTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace {

using FigureTest::At;
using FigureTest::Xyz;

// Corner 0 becomes vertex 1, since vertices are numbered from 1. SetPTNum has to come first: it
// fills the list with new vertices at the origin, so calling it after SetPoints would throw the
// corners away, and SetPoints fails on an index above the count.
CRegion Polygon(const std::vector<Xyz>& corners) {
    CRegion region;
    region.SetPTNum(static_cast<int32_t>(corners.size()));
    for (size_t i = 0; i < corners.size(); ++i)
        region.SetPoints(static_cast<int32_t>(i) + 1, std::make_shared<Position>(At(corners[i])));
    return region;
}

const std::vector<Xyz> kSquare = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
// Arrowhead pointing along x with its notch on the left: the concave vertex is (1, 1).
const std::vector<Xyz> kArrow = {{0, 0, 0}, {2, 1, 0}, {0, 2, 0}, {1, 1, 0}};
// An L whose first vertex sees into the notch (1..2, 1..2), so its fan of triangles covers part of it.
const std::vector<Xyz> kEll = {{2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {0, 0, 0}};
// Each corner has z = y, so a vertical ray at (1, 1) meets the plane at z = 1.
const std::vector<Xyz> kTilted = {{0, 0, 0}, {2, 0, 0}, {2, 2, 2}, {0, 2, 2}};
const std::vector<Xyz> kUpright = {{0, 0, 0}, {0, 2, 0}, {0, 2, 2}, {0, 0, 2}};  // in the plane x = 0
// Products of such coordinates reach a million, where neighbouring floats are 0.0625 apart, so an
// inside test that is accurate on the small squares can still go wrong here.
const std::vector<Xyz> kWorkPlane = {{1000, -1000, 0}, {1000, 1000, 0}, {-1000, 1000, 0}, {-1000, -1000, 0}};
// Vertices 1 to 3 span no area, so a normal taken from them alone would be zero. The slanted side
// is x + y = 2: (0.5, 0.5) lies inside it and (1.5, 1.5) beyond it.
const std::vector<Xyz> kCollinearStart = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 2, 0}};
const std::vector<Xyz> kCollinearTilted = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 2, 2}};  // in the plane z = y

}  // namespace

// In the triangle case the bounds come from different vertices: the smallest x from the second,
// the smallest y from the first and the smallest z from the third. Looking at one vertex, or at x
// and y alone, would not pass.
TEST(CRegionGetBox, AllSixBoundsOfTheVertices) {
    const struct {
        const char* name;
        std::vector<Xyz> corners;
        Xyz min, max;
    } cases[] = {
        {"flat square", kSquare, {0, 0, 0}, {2, 2, 0}},
        {"tilted square", kTilted, {0, 0, 0}, {2, 2, 2}},
        {"triangle in space", {{3, -1, 5}, {-2, 4, 1}, {0, 0, -6}}, {-2, -1, -6}, {3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRegion region = Polygon(c.corners);
        // Hiding a polygon must not change its box.
        for (bool hidden : {false, true}) {
            region.Hide = hidden;
            const BoundingBox box = region.GetBox();
            // Exact comparison works because each bound is a vertex coordinate taken over without
            // arithmetic.
            EXPECT_EQ(box.MinX, c.min[0]);
            EXPECT_EQ(box.MinY, c.min[1]);
            EXPECT_EQ(box.MinZ, c.min[2]);
            EXPECT_EQ(box.MaxX, c.max[0]);
            EXPECT_EQ(box.MaxY, c.max[1]);
            EXPECT_EQ(box.MaxZ, c.max[2]);
        }
    }
    // Without vertices there is no box to give, and the call fails instead of returning a box of
    // zeros.
    EXPECT_THROW(CRegion().GetBox(), SubscriptError);
}

TEST(CRegionPick, TheSegmentMustCrossThePlaneInsideTheOutline) {
    // The slanted segment meets z = 0 halfway, at (1, 1). In the arrow, y = 1 is inside only from
    // x = 1 to x = 2, so 0.2 misses and 1.5 hits; at x = 0.5 the face runs from y = 0.25 to 0.5,
    // so 0.3 hits. In the L, (1.2, 1.3) lies in the triangle of vertices 1, 3 and 4 but outside
    // the outline, so testing the fan's triangles one by one would wrongly report a hit.
    const struct {
        const char* name;
        std::vector<Xyz> corners;
        // Both ends of the segment belong to it: a segment that starts or ends on the plane counts
        // as crossing. One that runs within the plane does not.
        Xyz from, to;
        bool hit;
    } cases[] = {
        {"through the middle", kSquare, {1, 1, 5}, {1, 1, -5}, true},
        {"from below", kSquare, {1, 1, -5}, {1, 1, 5}, true},
        {"slanted", kSquare, {0, 0, 5}, {2, 2, -5}, true},
        {"stops short of the plane", kSquare, {1, 1, 5}, {1, 1, 1}, false},
        {"ends on the plane", kSquare, {1, 1, 5}, {1, 1, 0}, true},
        {"starts on the plane", kSquare, {1, 1, 0}, {1, 1, -5}, true},
        {"beside the square", kSquare, {3, 1, 5}, {3, 1, -5}, false},
        {"just beside an edge", kSquare, {2.001f, 1, 5}, {2.001f, 1, -5}, false},
        {"on an edge", kSquare, {2, 1, 5}, {2, 1, -5}, true},
        {"on a corner", kSquare, {0, 2, 5}, {0, 2, -5}, true},
        {"lying in the plane", kSquare, {-1, 1, 0}, {3, 1, 0}, false},
        {"too short to count as crossing", kSquare, {1, 1, 0.001f}, {1, 1, -0.001f}, false},
        {"concave: in the notch", kArrow, {0.2f, 1, 5}, {0.2f, 1, -5}, false},
        {"concave: in the point", kArrow, {1.5f, 1, 5}, {1.5f, 1, -5}, true},
        {"concave: below the notch", kArrow, {0.5f, 0.3f, 5}, {0.5f, 0.3f, -5}, true},
        {"L: in the notch, inside a fan triangle", kEll, {1.2f, 1.3f, 5}, {1.2f, 1.3f, -5}, false},
        {"L: upper arm", kEll, {0.5f, 1.5f, 5}, {0.5f, 1.5f, -5}, true},
        {"L: lower arm", kEll, {1.5f, 0.5f, 5}, {1.5f, 0.5f, -5}, true},
        {"tilted", kTilted, {1, 1, 5}, {1, 1, -5}, true},
        {"tilted, beside", kTilted, {1, 2.5f, 5}, {1, 2.5f, -5}, false},
        {"upright, across", kUpright, {-5, 1, 1}, {5, 1, 1}, true},
        {"upright, beside", kUpright, {-5, 3, 1}, {5, 3, 1}, false},
        {"upright, along its plane", kUpright, {0, 1, 5}, {0, 1, -5}, false},
        {"large polygon, off the axes", kWorkPlane, {123.456f, 789.012f, 50}, {123.456f, 789.012f, -50}, true},
        {"large polygon, near a corner", kWorkPlane, {-999.5f, 999.25f, 50}, {-999.5f, 999.25f, -50}, true},
        {"large polygon, outside", kWorkPlane, {1000.5f, 3, 50}, {1000.5f, 3, -50}, false},
        // The plane comes from every vertex, so the first three may lie on one line.
        {"first three vertices collinear", kCollinearStart, {0.5f, 0.5f, 5}, {0.5f, 0.5f, -5}, true},
        {"first three vertices collinear, beside", kCollinearStart, {1.5f, 1.5f, 5}, {1.5f, 1.5f, -5}, false},
        {"first three collinear, tilted", kCollinearTilted, {0.5f, 0.5f, 5}, {0.5f, 0.5f, -5}, true},
        {"first three collinear, tilted, beside", kCollinearTilted, {1.5f, 1.5f, 5}, {1.5f, 1.5f, -5}, false},
        {"every vertex on one line", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {1, 0, 5}, {1, 0, -5}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRegion region = Polygon(c.corners);
        const Position cursor = At({99, 99, 99});  // not used
        // Pick answers the same for a hidden polygon, so a caller that wants to leave hidden ones
        // out has to check Hide itself.
        for (bool hidden : {false, true}) {
            region.Hide = hidden;
            EXPECT_EQ(region.Pick(cursor, At(c.from), At(c.to)), c.hit) << (hidden ? "hidden" : "shown");
        }
    }
}

TEST(CRegionPick, AsAFaceOfAnotherFigureATriangleWithSharedVertices) {
    // The circle and arc load their triangles into a temporary polygon; its vertices are theirs.
    const auto centre = std::make_shared<Position>(At({0, 0, 0}));
    CRegion face;
    face.SetPTNum(3);
    face.SetPoints(1, centre);
    face.SetPoints(2, std::make_shared<Position>(At({1, 0, 0})));
    face.SetPoints(3, std::make_shared<Position>(At({0, 1, 0})));
    // The ray passes at (0.2, 0.2), inside the triangle because 0.2 + 0.2 is less than 1.
    const Position ray[] = {At({0.2f, 0.2f, 5}), At({0.2f, 0.2f, -5})};
    EXPECT_TRUE(face.Pick(ray[0], ray[0], ray[1]));
    centre->x = 0.5f;  // the figure moved its point
    centre->y = 0.5f;
    // With the centre at (0.5, 0.5) all three vertices lie on the line x + y = 1, so no face is
    // left to hit. The result changes without another SetPoints because Pick works from the
    // current positions of the shared vertices.
    EXPECT_FALSE(face.Pick(ray[0], ray[0], ray[1]));
}

TEST(CRegionPick, NeedsThreeVertices) {
    const Position ray[] = {At({0, 0, 5}), At({0, 0, -5})};
    // Too few vertices is an error, while enough vertices on one line is just a miss.
    for (int32_t n : {0, 2}) {
        SCOPED_TRACE(n);
        CRegion region;
        region.SetPTNum(n);
        EXPECT_THROW(region.Pick(ray[0], ray[0], ray[1]), SubscriptError);
    }
}

TEST(CRegionBoxSel, CatchesAnEdgeTheClosingEdgeIncludedButNotTheFace) {
    // Identity matrices and a 100 x 100 viewport: (x, y) lands on (50 + 50x, 50 + 50y).
    Doc().canvas.viewport = {0, 0, 100, 100};
    // Corners at window (25, 75), (25, 25), (75, 25), (75, 75): the top edge is the closing edge.
    CRegion region = Polygon({{-0.5f, 0.5f, 0}, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}});
    const struct {
        const char* name;
        // Two opposite corners of the rectangle as x, y, x, y in window coordinates; the second
        // case swaps them and must give the same answer.
        std::array<float, 4> rect;
        bool caught;
    } cases[] = {
        {"the closing edge only", {45, 70, 55, 80}, true},
        {"the closing edge, corners in any order", {55, 80, 45, 70}, true},
        {"the left edge", {20, 45, 30, 55}, true},
        {"inside the face, away from the edges", {45, 45, 55, 55}, false},
        {"outside", {80, 80, 90, 90}, false},
    };
    // The closing edge runs from vertex 4 to vertex 1 along y = 75. The rectangle from (45, 70) to
    // (55, 80) crosses its middle and holds no corner, so neither a test of the vertices nor a
    // loop that stops at vertex 4 would catch it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool hidden : {false, true}) {
            region.Hide = hidden;
            EXPECT_EQ(region.BoxSel(c.rect[0], c.rect[1], c.rect[2], c.rect[3]), c.caught)
                << (hidden ? "hidden" : "shown");
        }
    }
    // An empty polygon is simply not caught, even by the whole viewport, whereas GetBox and Pick
    // throw for it.
    EXPECT_FALSE(CRegion().BoxSel(0, 0, 100, 100));
}
