// Distances and angles between points, lines and region planes in space.
#include "kernel/SpaceMeasures.h"

#include "KernelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Geometry;
using kerneltest::P;
using kerneltest::Region;

namespace {

// Measures distances from points to region planes and between lines, and angles between lines or
// between a line and a plane, on figures whose answers can be worked out by hand. A region stands
// for the unbounded plane of its vertices, so a point beside the polygon is measured like one
// above it. Degenerate input gives a fixed value instead of an error: 0 for an angle without a
// direction or plane and for the distance to a polygon on one line, 9999 from RayLineDist. The
// last two tests share this square.
const RegionVertices kGround = Region({P(0, 0), P(1, 0), P(1, 1), P(0, 1)});  // z = 0, normal +z

}  // namespace

TEST(PointRegionDist, DistanceToThePlaneOfTheVertices) {
    const RegionVertices raised = Region({P(0, 0, 1), P(1, 0, 1), P(0, 1, 1)});
    const RegionVertices slanted = Region({P(1, 0, 0), P(0, 1, 0), P(0, 0, 1)});
    EXPECT_FLOAT_EQ(PointRegionDist(P(5, 5, 7), raised), 6);
    // The distance has no sign: from z = -7 to the plane z = 1 it is 8.
    EXPECT_FLOAT_EQ(PointRegionDist(P(5, 5, -7), raised), 8);
    // The plane is x + y + z = 1, so the origin lies 1 / sqrt(3) from it.
    EXPECT_NEAR(PointRegionDist(P(0, 0, 0), slanted), 1 / std::sqrt(3.0), 1e-6);
    // The plane comes from every vertex: collinear first vertices still have it; a polygon on one line
    // has none.
    EXPECT_FLOAT_EQ(PointRegionDist(P(5, 5, 5), Region({P(0, 0), P(1, 1), P(2, 2), P(0, 1)})), 5);
    EXPECT_EQ(PointRegionDist(P(5, 5, 5), Region({P(0, 0), P(1, 1), P(2, 2), P(3, 3)})), 0);
}

// Parallel lines have no common normal from their cross product, so their distance is that of a
// point to a line: the offset (0, 3, 4) across the x-axis gives 5. A line of zero length counts as
// a point, and two of them give the distance of the points, here (3, 4, 0) long.
TEST(LineLineDist, SkewParallelAndDegenerateLines) {
    const struct {
        const char* name;
        Position b1, e1, b2, e2;
        float distance;
    } cases[] = {
        {"skew", P(0, 0, 0), P(1, 0, 0), P(0, 0, 5), P(0, 1, 5), 5},
        {"crossing", P(0, 0, 0), P(1, 0, 0), P(0, -1, 0), P(0, 1, 0), 0},
        {"parallel", P(0, 0, 0), P(1, 0, 0), P(0, 3, 4), P(1, 3, 4), 5},
        {"antiparallel", P(0, 0, 0), P(2, 0, 0), P(9, 3, 4), P(1, 3, 4), 5},
        {"second line is a point", P(0, 0, 0), P(1, 0, 0), P(7, 3, 4), P(7, 3, 4), 5},
        {"first line is a point", P(7, 3, 4), P(7, 3, 4), P(0, 0, 0), P(1, 0, 0), 5},
        {"both are points", P(1, 1, 1), P(1, 1, 1), P(4, 5, 1), P(4, 5, 1), 5},
    };
    for (const auto& c : cases) EXPECT_NEAR(LineLineDist(c.b1, c.e1, c.b2, c.e2), c.distance, 1e-5) << c.name;
}

TEST(RayLineDist, DistanceOrTheParallelMarker) {
    EXPECT_FLOAT_EQ(RayLineDist(P(0, 0, 0), P(1, 0, 0), P(0, 0, 5), P(0, 1, 5)), 5);
    EXPECT_FLOAT_EQ(RayLineDist(P(0, 0, 0), P(1, 0, 0), P(0, -1, 0), P(0, 1, 0)), 0);
    // These lines are 5 apart, but the answer is the marker 9999. A caller has to check for it
    // before using the result as a length.
    EXPECT_FLOAT_EQ(RayLineDist(P(0, 0, 0), P(1, 0, 0), P(0, 3, 4), P(5, 3, 4)), 9999);
    EXPECT_FLOAT_EQ(RayLineDist(P(0, 0, 0), P(0, 0, 0), P(0, 3, 4), P(5, 3, 4)), 9999);
}

TEST(LineLineAngle, AnglesBetweenDirections) {
    const float s3 = std::sqrt(3.0f) / 2;
    const struct {
        const char* name;
        Position e1, e2;  // both lines begin at the origin
        // The angle is directed and runs up to 180, so swapping the ends of one line changes it.
        // The perpendicular value is 0.00021 short of 90, within the tolerance of 1e-3.
        double degrees;
    } cases[] = {
        {"equal directions", P(3, 0, 0), P(5, 0, 0), 0},
        {"opposite directions", P(0, 2, 0), P(0, -7, 0), 180},
        {"perpendicular", P(1, 0, 0), P(0, 0, 1), 89.99979},
        {"60 degrees", P(1, 0, 0), P(0.5f, s3, 0), 60},
        {"120 degrees", P(1, 0, 0), P(-0.5f, s3, 0), 120},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(LineLineAngle(P(0, 0, 0), c.e1, P(0, 0, 0), c.e2), c.degrees, 1e-3) << c.name;
}

TEST(LineLineAngle, CosinePushedPastOneByRounding) {
    // For these parallel directions the Single cosine comes out as 1.00000012 or -1.00000012.
    const struct {
        // The second direction is the first times k, so the sign of k decides between 0 and 180.
        float x, y, z, k;
        double degrees;
    } cases[] = {{-6.60339165f, -8.81513596f, 7.56284904f, 3.41056061f, 0},
                 {-1.65390396f, -0.855903625f, 1.17379665f, -1.38602829f, 180}};
    for (const auto& c : cases) {
        // With the ends negated, the origin minus the end is exactly (x, y, z).
        const Position e1 = P(-c.x, -c.y, -c.z), e2 = P(-(c.x * c.k), -(c.y * c.k), -(c.z * c.k));
        const float angle = LineLineAngle(P(0, 0, 0), e1, P(0, 0, 0), e2);
        // The arccosine of a value past 1 is not a number, so the cosine has to be limited first.
        EXPECT_TRUE(std::isfinite(angle));
        EXPECT_NEAR(angle, c.degrees, 1e-3);
    }
}

// Such a line has no direction. The 0 is also the answer for equal directions, so the result alone
// does not tell the two apart.
TEST(LineLineAngle, LineOfZeroLengthGivesZero) {
    EXPECT_EQ(LineLineAngle(P(1, 1, 1), P(1, 1, 1), P(0, 0, 0), P(1, 0, 0)), 0);
    EXPECT_EQ(LineLineAngle(P(0, 0, 0), P(1, 0, 0), P(2, 2, 2), P(2, 2, 2)), 0);
}

// This angle stays between 0 and 90 whichever way the line points. The direction (sqrt(3), 0, 1)
// has length 2 and rises by 1, so its sine is 1/2 and the angle 30, above the plane or below.
TEST(LineRegionAngle, AngleToTheRegionsPlane) {
    const struct {
        const char* name;
        Position b, e;
        const RegionVertices& region;
        double degrees;
    } cases[] = {
        {"in the plane", P(0, 0, 0), P(3, 4, 0), kGround, 0},
        {"parallel to the plane", P(0, 0, 2), P(3, 4, 2), kGround, 0},
        {"B - E along the normal", P(0, 0, 1), P(0, 0, 0), kGround, 89.99979},
        {"B - E against the normal", P(0, 0, 0), P(0, 0, 1), kGround, 89.99979},
        {"30 degrees", P(0, 0, 0), P(std::sqrt(3.0f), 0, 1), kGround, 30},
        {"30 degrees below", P(0, 0, 0), P(std::sqrt(3.0f), 0, -1), kGround, 30},
    };
    for (const auto& c : cases) {
        const float angle = LineRegionAngle(c.b, c.e, c.region);
        EXPECT_TRUE(std::isfinite(angle)) << c.name;
        EXPECT_NEAR(angle, c.degrees, 1e-3) << c.name;
    }
}

TEST(LineRegionAngle, DegenerateLineOrRegionGivesZero) {
    EXPECT_EQ(LineRegionAngle(P(1, 1, 1), P(1, 1, 1), kGround), 0);
    // The vertices all lie on the x-axis and span no plane.
    EXPECT_EQ(LineRegionAngle(P(0, 0, 0), P(0, 0, 1), Region({P(0, 0), P(1, 0), P(2, 0)})), 0);
}
