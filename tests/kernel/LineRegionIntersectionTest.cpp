// Triangle areas, segment-plane crossings and segment-region crossings with the inside test.
#include "kernel/LineRegionIntersection.h"

#include "KernelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Geometry;
using kerneltest::IsAt;
using kerneltest::P;
using kerneltest::Region;

// Tests three geometry functions that build on each other in difficulty: the area of a triangle,
// the crossing of a segment with a plane, and the crossing of a segment with a polygon. Result
// points are preset to a marker position, so the tests can tell a written result from one left
// alone. The polygon tests go from fixed shapes through faulty vertex lists to random triangles,
// whose expected answers are computed separately with barycentric coordinates.
TEST(TriangleArea, AreaInSpace) {
    EXPECT_DOUBLE_EQ(TriangleArea(P(0, 0, 0), P(4, 0, 0), P(0, 3, 0)), 6);
    // The corners on the three axes form an equilateral triangle with side sqrt(2), whose area is
    // sqrt(3)/4 * 2, or about 0.866.
    EXPECT_NEAR(TriangleArea(P(1, 0, 0), P(0, 1, 0), P(0, 0, 1)), std::sqrt(3.0) / 2, 1e-7);
    EXPECT_DOUBLE_EQ(TriangleArea(P(0, 0, 0), P(1, 1, 1), P(2, 2, 2)), 0);
}

// The result is 1 for a crossing within the segment, ends included, 2 for a segment lying in the
// plane and 0 otherwise. Only result 1 writes the point. In the tilted case the plane is x + z =
// 1, so the segment at x = 1 meets it at z = 0.
TEST(SegNormalPlaneInter, CrossingParallelAndInPlane) {
    const struct {
        const char* name;
        Position a, b, p0, n;
        int result;
        Position out;  // as left or written
    } cases[] = {
        {"crossing", P(0, 0, -1), P(0, 0, 1), P(0, 0, 0), P(0, 0, 1), 1, P(0, 0, 0)},
        {"crossing a tilted plane", P(1, 1, -4), P(1, 1, 4), P(0, 0, 1), P(1, 0, 1), 1, P(1, 1, 0)},
        {"ending on the plane", P(2, 3, 5), P(2, 3, 0), P(0, 0, 0), P(0, 0, 1), 1, P(2, 3, 0)},
        {"plane behind a (t = -1)", P(0, 0, 1), P(0, 0, 2), P(0, 0, 0), P(0, 0, 1), 0, P(7, 7, 7)},
        {"plane beyond b", P(0, 0, -3), P(0, 0, -2), P(0, 0, 0), P(0, 0, 1), 0, P(7, 7, 7)},
        {"in the plane", P(1, 0, 0), P(2, 0, 0), P(0, 0, 0), P(0, 0, 1), 2, P(7, 7, 7)},
        {"parallel off the plane", P(1, 0, 1), P(2, 0, 1), P(0, 0, 0), P(0, 0, 1), 0, P(7, 7, 7)},
        // The parallel test is on the unnormalised product: a short normal makes any segment parallel.
        {"short normal", P(0, 0, -1), P(0, 0, 1), P(0, 0, 0), P(0, 0, 0.001f), 0, P(7, 7, 7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Position out = P(7, 7, 7);
        EXPECT_EQ(SegNormalPlaneInter(c.a, c.b, c.p0, c.n, out), c.result);
        EXPECT_TRUE(IsAt(out, c.out));
    }
}

// Shared polygons for the crossing tests. They are const, so a test that needs a damaged list has
// to copy one first.
class LineRegionInterTest : public testing::Test {
protected:
    const RegionVertices square = Region({P(0, 0), P(1, 0), P(1, 1), P(0, 1)});
    // Convex pentagon; its fan from vertex 1 has three triangles.
    const RegionVertices pentagon = Region({P(0, 0), P(2, 0), P(3, 2), P(1, 3), P(-1, 2)});
    // This square lies in the plane z = x, so a vertical segment at x = 0.5 must cross it at z =
    // 0.5.
    const RegionVertices slanted = Region({P(0, 0, 0), P(1, 0, 1), P(1, 1, 1), P(0, 1, 0)});
};

// A false result has two forms: if the segment crosses the plane outside the polygon, the crossing
// point is still written; if there is no single crossing, the point keeps its old value. Callers
// must go by the return value and not by whether the point changed.
TEST_F(LineRegionInterTest, InsideOutsideAndNoCrossing) {
    const struct {
        const char* name;
        const RegionVertices& region;
        Position a, b;
        bool inside;
        Position out;
    } cases[] = {
        {"through the square", square, P(0.5f, 0.5f, -1), P(0.5f, 0.5f, 1), true, P(0.5f, 0.5f, 0)},
        {"through a corner", square, P(1, 1, -1), P(1, 1, 1), true, P(1, 1, 0)},
        {"beside the square", square, P(2, 2, -1), P(2, 2, 1), false, P(2, 2, 0)},
        {"ending short of the plane", square, P(0.5f, 0.5f, -1), P(0.5f, 0.5f, -0.01f), false, P(7, 7, 7)},
        {"lying in the plane", square, P(0.2f, 0.5f, 0), P(0.8f, 0.5f, 0), false, P(7, 7, 7)},
        {"third fan triangle", pentagon, P(-0.3f, 1.5f, 2), P(-0.3f, 1.5f, -2), true, P(-0.3f, 1.5f, 0)},
        {"outside the pentagon, inside its box", pentagon, P(2.8f, 2.8f, 2), P(2.8f, 2.8f, -2), false,
         P(2.8f, 2.8f, 0)},
        {"slanted square", slanted, P(0.5f, 0.5f, -5), P(0.5f, 0.5f, 5), true, P(0.5f, 0.5f, 0.5f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Position out = P(7, 7, 7);
        // Entry 0 of a vertex list is unused, so the square's list of five entries counts four
        // vertices.
        const int32_t count = static_cast<int32_t>(c.region.size()) - 1;
        EXPECT_EQ(LineRegionInter(c.a, c.b, c.region, count, out), c.inside);
        EXPECT_TRUE(IsAt(out, c.out));
    }
}

TEST_F(LineRegionInterTest, ResultMayBeTheSegmentsOwnPoint) {
    Position a = P(0.5f, 0.5f, -1);
    // The start point doubles as the result, so the function must be done with the start before it
    // writes the crossing.
    EXPECT_TRUE(LineRegionInter(a, P(0.5f, 0.5f, 1), square, 4, a));
    EXPECT_TRUE(IsAt(a, 0.5f, 0.5f, 0));
}

TEST_F(LineRegionInterTest, VertexListMustHoldTheCountedVertices) {
    Position out = P(7, 7, 7);
    EXPECT_FALSE(LineRegionInter(P(0.5f, 0.5f, -1), P(0.5f, 0.5f, 1), square, 2, out));  // no plane
    // The square's list ends at index 4, so a count of 5 reaches past it.
    EXPECT_THROW(LineRegionInter(P(0.5f, 0.5f, -1), P(0.5f, 0.5f, 1), square, 5, out), SubscriptError);
    RegionVertices holed = square;
    holed[4] = nullptr;
    EXPECT_THROW(LineRegionInter(P(0.5f, 0.5f, -1), P(0.5f, 0.5f, 1), holed, 4, out), VbError);
    // Zero tolerance: neither the failed call nor the two that threw may have touched the point.
    EXPECT_TRUE(IsAt(out, 7, 7, 7, 0));
}

// The plane comes from every vertex: collinear first vertices still have one; a polygon on one line
// has none.
TEST_F(LineRegionInterTest, CollinearFirstVerticesKeepThePlaneOfTheOthers) {
    Position out = P(7, 7, 7);
    // The first three vertices lie on the x-axis and span no plane; only the fourth gives one. The
    // point (1, 0.5) lies in the triangle (0, 0), (2, 0), (1, 1).
    const RegionVertices flat = Region({P(0, 0), P(1, 0), P(2, 0), P(1, 1)});
    EXPECT_TRUE(LineRegionInter(P(1, 0.5f, -1), P(1, 0.5f, 1), flat, 4, out));
    EXPECT_TRUE(IsAt(out, 1, 0.5f, 0));
    // The outline is a triangle at z = 2 whose long side is x + y = 4: (1.5, 1.5) sums to 3 and is
    // inside, (2.5, 2.5) sums to 5 and is outside.
    const RegionVertices raised = Region({P(1, 1, 2), P(2, 1, 2), P(3, 1, 2), P(1, 3, 2)});
    EXPECT_TRUE(LineRegionInter(P(1.5f, 1.5f, 5), P(1.5f, 1.5f, -5), raised, 4, out));
    EXPECT_TRUE(IsAt(out, 1.5f, 1.5f, 2));
    EXPECT_FALSE(LineRegionInter(P(2.5f, 2.5f, 5), P(2.5f, 2.5f, -5), raised, 4, out));  // beside it
    // The earlier calls wrote the point, so the marker has to be set again before checking that it
    // stays.
    out = P(7, 7, 7);
    const RegionVertices line = Region({P(0, 0), P(1, 0), P(2, 0), P(3, 0)});
    EXPECT_FALSE(LineRegionInter(P(1, 0, -1), P(1, 0, 1), line, 4, out));
    EXPECT_TRUE(IsAt(out, 7, 7, 7, 0));
}

TEST(LineRegionInter, RandomSegmentsAgreeWithBarycentricCoordinates) {
    kerneltest::RandomPoints random(4121, 10);
    int inside = 0, outside = 0;
    // Runs until both outcomes have come up 150 times, so neither answer can go nearly untested.
    while (inside < 150 || outside < 150) {
        // A triangle in a random plane, and a segment through a random point of that plane.
        const Position p1 = random.Space(), p2 = random.Space(), p3 = random.Space();
        // Both coordinates range from -0.3 to 1.3, which puts targets on either side of every
        // edge.
        const double u = 1.6 * random.Unit() - 0.3, v = 1.6 * random.Unit() - 0.3;
        const double e1[3] = {double(p2.x) - p1.x, double(p2.y) - p1.y, double(p2.z) - p1.z};
        const double e2[3] = {double(p3.x) - p1.x, double(p3.y) - p1.y, double(p3.z) - p1.z};
        const double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                             e1[0] * e2[1] - e1[1] * e2[0]};
        // The cross product's length is twice the triangle's area, hence the halving.
        const double area = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / 2;
        if (area < 5) continue;
        // Keep clear of the edges, where the area slack of 0.01 decides.
        const double w = 1 - u - v, margin = std::fmin(u, std::fmin(v, w));
        // With an area of at least 5, a margin of 0.02 means a part triangle of at least 0.1, ten
        // times the slack.
        if (std::fabs(margin) < 0.02) continue;
        const double target[3] = {p1.x + u * e1[0] + v * e2[0], p1.y + u * e1[1] + v * e2[1],
                                  p1.z + u * e1[2] + v * e2[2]};
        // The normal is 2 * area long, so dividing by the area puts each end 2 units from the
        // target, on opposite sides of the plane.
        const Position a = P(float(target[0] + n[0] / area), float(target[1] + n[1] / area),
                             float(target[2] + n[2] / area));
        const Position b = P(float(target[0] - n[0] / area), float(target[1] - n[1] / area),
                             float(target[2] - n[2] / area));
        // A point is inside when all three barycentric weights are positive, so the smallest one
        // decides.
        const bool expected = margin > 0;
        (expected ? inside : outside)++;
        Position out = P(-7, -7, -7);
        EXPECT_EQ(LineRegionInter(a, b, Region({p1, p2, p3}), 3, out), expected);
        EXPECT_TRUE(IsAt(out, target[0], target[1], target[2], 1e-4));
    }
}
