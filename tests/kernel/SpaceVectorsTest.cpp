// Vector operations, plane normals and the coplanar and parallel tests.
#include "kernel/SpaceVectors.h"

#include "KernelTestSupport.h"

#include <gtest/gtest.h>

using namespace Geometry;
using kerneltest::IsAt;
using kerneltest::P;
using kerneltest::Region;

// Checks the basic vector operations, then plane normals, then the tests for four coplanar points
// and for parallel lines. The normals are not scaled to unit length: their size grows with the
// figure and their sign follows the turning sense of the corners. The coplanarity test works on a
// product of that kind, so the size of the triangle affects its verdict.
TEST(SpaceVectors, LengthDotDifferenceCross) {
    EXPECT_FLOAT_EQ(VecLength(P(2, 3, 6)), 7);
    EXPECT_FLOAT_EQ(Dot(P(1, 2, 3), P(4, -5, 6)), 12);
    EXPECT_TRUE(IsAt(*VecSub(P(1, 2, 3), P(0, 0, 1)), 1, 2, 2));
    EXPECT_TRUE(IsAt(*Cross(P(1, 0, 0), P(0, 1, 0)), 0, 0, 1));
    EXPECT_TRUE(IsAt(*Cross(P(0, 1, 0), P(1, 0, 0)), 0, 0, -1));
    EXPECT_TRUE(IsAt(*Cross(P(1, 2, 3), P(4, 5, 6)), -3, 6, -3));
}

TEST(SpaceVectors, NormalsOfThreePointsAndOfATriangleAgree) {
    const struct {
        Position a, b, c, normal;
    } cases[] = {
        {P(0, 0, 0), P(1, 0, 0), P(0, 1, 0), P(0, 0, 1)},   // counter-clockwise from above
        {P(0, 0, 0), P(0, 1, 0), P(1, 0, 0), P(0, 0, -1)},  // clockwise
        {P(1, 2, 3), P(2, 4, 3), P(1, 5, 7), P(8, -4, 3)},  // (b - a) x (c - a)
    };
    // In the last row b - a = (1, 2, 0) and c - a = (0, 3, 4), whose cross product is (8, -4, 3).
    // Both functions must agree in length as well as direction.
    for (const auto& c : cases) {
        EXPECT_TRUE(IsAt(*Normal3P(c.a, c.b, c.c), c.normal));
        EXPECT_TRUE(IsAt(*RegionNormal(Region({c.a, c.b, c.c})), c.normal));
    }
    // Fewer than three vertices throw, whereas three or more on one line give the zero vector.
    EXPECT_THROW(RegionNormal(Region({P(0, 0), P(1, 0)})), SubscriptError);
}

// The normal of a polygon comes from all its vertices: its length is twice the area, and the first
// three vertices may lie on one line.
TEST(SpaceVectors, RegionNormalTakesEveryVertex) {
    const struct {
        const char* name;
        RegionVertices region;
        // The L has area 3 in its xy-projection, hence z = 6, and the slope of z = x makes x = -6.
        // The far square has area 4 and so 8, a small result from coordinates whose products are
        // near 1000000.
        Position normal;
    } cases[] = {
        {"first three on one line", Region({P(1, 1), P(2, 1), P(3, 1), P(1, 3)}), P(0, 0, 4)},
        {"first three on one line, clockwise", Region({P(1, 3), P(3, 1), P(2, 1), P(1, 1)}), P(0, 0, -4)},
        {"square far from the origin", Region({P(1000, 1000), P(1002, 1000), P(1002, 1002), P(1000, 1002)}),
         P(0, 0, 8)},
        {"upright, first three on one line", Region({P(0, 0, 0), P(0, 1, 0), P(0, 2, 0), P(0, 2, 2)}), P(4, 0, 0)},
        {"L in the plane z = x", Region({P(0, 0, 0), P(2, 0, 2), P(2, 1, 2), P(1, 1, 1), P(1, 2, 1), P(0, 2, 0)}),
         P(-6, 0, 6)},
        {"every vertex on one line", Region({P(0, 0), P(1, 1), P(2, 2), P(3, 3)}), P(0, 0, 0)},
    };
    for (const auto& c : cases) EXPECT_TRUE(IsAt(*RegionNormal(c.region), c.normal)) << c.name;
}

// The same height of 0.0000005 passes on the unit triangle, where the product is 0.0000005, and
// fails on the larger one, where it is 10000 * 0.0000005 = 0.005. With the first three points on
// one line the product is 0 wherever the fourth lies.
TEST(IsCoplanar4P, ThresholdOnTheUnnormalisedProduct) {
    const struct {
        const char* name;
        Position a, b, c, d;
        bool coplanar;
    } cases[] = {
        {"0.0000005 off a unit triangle", P(0, 0), P(1, 0), P(0, 1), P(0.3f, 0.3f, 0.0000005f), true},
        {"0.00001 off", P(0, 0), P(1, 0), P(0, 1), P(0.3f, 0.3f, 0.00001f), false},
        {"far in the plane", P(0, 0), P(1, 0), P(0, 1), P(500, -300, 0), true},
        {"0.0000005 off a triangle 100 times larger", P(0, 0), P(100, 0), P(0, 100), P(3, 3, 0.0000005f), false},
        {"collinear first three", P(0, 0), P(1, 1), P(2, 2), P(0, 0, 5), true},
    };
    for (const auto& c : cases) EXPECT_EQ(IsCoplanar4P(c.a, c.b, c.c, c.d), c.coplanar) << c.name;
}

// Only directions count, in either sense. A line of zero length is parallel to the other line, so
// true does not prove that both lines have a direction.
TEST(IsParallel3D, DirectionsAndZeroLength) {
    const struct {
        const char* name;
        Position b1, e1, b2, e2;
        bool parallel;
    } cases[] = {
        {"same direction", P(0, 0, 0), P(1, 2, 3), P(5, 5, 5), P(7, 9, 11), true},
        {"opposite direction", P(0, 0, 0), P(1, 2, 3), P(5, 5, 5), P(4, 3, 2), true},
        {"crossing", P(0, 0, 0), P(1, 0, 0), P(0, 0, 0), P(0, 1, 0), false},
        {"skew", P(0, 0, 0), P(1, 0, 0), P(0, 0, 1), P(0, 1, 1), false},
        {"zero length", P(1, 1, 1), P(1, 1, 1), P(0, 0, 0), P(0, 1, 0), true},
    };
    for (const auto& c : cases) EXPECT_EQ(IsParallel3D(c.b1, c.e1, c.b2, c.e2), c.parallel) << c.name;
}
