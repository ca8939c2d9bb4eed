// Points at a distance, plane coefficients, points on a region's normal and feet on its plane.
#include "kernel/PlanesAndFeet.h"

#include "KernelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Geometry;
using kerneltest::IsAt;
using kerneltest::P;
using kerneltest::Region;
using kerneltest::SP;

TEST(PointAtDistance, BeyondTheSecondPoint) {
    // One unit along the diagonal adds 1 / sqrt(2) to both coordinates of (1, 1), giving about
    // 1.7071.
    const float h = float(1 + 1 / std::sqrt(2.0));
    const struct {
        Position a, b;
        // Measured from b in the direction from a to b. For a (0, 0, 0), b (3, 0, 4) and d = 5 the
        // unit vector is (0.6, 0, 0.8), so the result is (3 + 3, 0, 4 + 4).
        float d;
        Position expected;
    } cases[] = {
        {P(0, 0, 0), P(1, 1, 0), 1, P(h, h, 0)},
        {P(0, 0, 0), P(0, 0, 1), 1, P(0, 0, 2)},
        {P(0, 0, 5), P(0, 0, 0), 5, P(0, 0, -5)},
        {P(0, 0, 0), P(3, 0, 4), 5, P(6, 0, 8)},
        {P(0, 0, 0), P(1, 0, 0), 0, P(1, 0, 0)},
        {P(0, 0, 0), P(1, 0, 0), -0.5f, P(0.5f, 0, 0)},  // back towards a
        {P(2, 3, 4), P(2, 3, 4), 7, P(2, 3, 4)},         // no direction: b itself
    };
    for (const auto& c : cases) EXPECT_TRUE(IsAt(*PointAtDistance(c.a, c.b, c.d), c.expected)) << c.d;
}

TEST(PlaneCoef, CoefficientsOfThePlaneThroughThreePoints) {
    const struct {
        Position p1, p2, p3;
        // (A, B, C) is the cross product of p2 - p1 and p3 - p1, not scaled to length 1. In the
        // last row (1, 2, 0) x (0, 3, 4) = (8, -4, 3), and D = -(8 * 1 - 4 * 2 + 3 * 3) = -9.
        // Swapping p2 and p3 flips all four signs, as the second and third rows show.
        float A, B, C, D;
    } cases[] = {
        {P(0, 0, 0), P(1, 0, 0), P(0, 1, 0), 0, 0, 1, 0},
        {P(0, 0, 2), P(1, 0, 2), P(0, 1, 2), 0, 0, 1, -2},
        {P(0, 0, 2), P(0, 1, 2), P(1, 0, 2), 0, 0, -1, 2},
        {P(1, 0, 0), P(0, 1, 0), P(0, 0, 1), 1, 1, 1, -1},
        {P(1, 2, 3), P(2, 4, 3), P(1, 5, 7), 8, -4, 3, -9},
    };
    for (const auto& c : cases) {
        // No row expects 9, so a coefficient left unwritten is noticed.
        float A = 9, B = 9, C = 9, D = 9;
        PlaneCoef(c.p1, c.p2, c.p3, A, B, C, D);
        EXPECT_FLOAT_EQ(A, c.A);
        EXPECT_FLOAT_EQ(B, c.B);
        EXPECT_FLOAT_EQ(C, c.C);
        EXPECT_FLOAT_EQ(D, c.D);
    }
}

TEST(RegionVerticalPoint, PointsOnTheNormalAtTheGivenDistances) {
    const float r = float(std::sqrt(0.5));
    const struct {
        const char* name;
        RegionVertices region;
        Position p;
        float d;
        // q1 lies at distance d from p and q2 at 100, both on the side where z grows, whichever
        // way the vertices run. If the first three vertices are collinear, a later one must supply
        // the plane; if all are, there is no normal and both results equal p.
        Position q1, q2;
    } cases[] = {
        {"counter-clockwise ground", Region({P(0, 0), P(1, 0), P(1, 1)}), P(1, 1, 0), 3, P(1, 1, 3), P(1, 1, 100)},
        {"clockwise ground", Region({P(0, 0), P(1, 1), P(1, 0)}), P(1, 1, 0), 3, P(1, 1, 3), P(1, 1, 100)},
        {"slanted plane z = x", Region({P(0, 0, 0), P(1, 0, 1), P(0, 1, 0)}), P(0, 0, 0), 2, P(-2 * r, 0, 2 * r),
         P(-100 * r, 0, 100 * r)},
        // A vertical plane has no side of growing z: the normal of its vertex order is taken.
        {"vertical plane x = 0", Region({P(0, 0, 0), P(0, 1, 0), P(0, 0, 1)}), P(0, 5, 5), 3, P(3, 5, 5),
         P(100, 5, 5)},
        {"collinear vertices", Region({P(0, 0), P(1, 1), P(2, 2)}), P(4, 5, 6), 3, P(4, 5, 6), P(4, 5, 6)},
        {"first three collinear, raised", Region({P(1, 1, 2), P(2, 1, 2), P(3, 1, 2), P(1, 3, 2)}), P(1.5f, 1.5f, 2),
         3, P(1.5f, 1.5f, 5), P(1.5f, 1.5f, 102)},
        {"first three collinear, upright", Region({P(0, 0, 0), P(0, 0, 1), P(0, 0, 2), P(0, 2, 0)}), P(0, 1, 1), 2,
         P(-2, 1, 1), P(-100, 1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Position> q1, q2;
        RegionVerticalPoint(c.p, c.region, c.d, q1, q2);
        // Both pointers must be set even for collinear vertices, and the checks below dereference
        // them.
        ASSERT_TRUE(q1 && q2);
        EXPECT_TRUE(IsAt(*q1, c.q1, 1e-4));
        EXPECT_TRUE(IsAt(*q2, c.q2, 1e-4));
    }
}

TEST(RegionFoot, FootOnThePlaneFromEitherSide) {
    const RegionVertices raised = Region({P(0, 0, 1), P(5, 0, 1), P(5, 5, 1), P(0, 5, 1)});
    // The plane x + y + z = 1, whose foot from the origin is (1/3, 1/3, 1/3).
    const RegionVertices slanted = Region({P(1, 0, 0), P(0, 1, 0), P(0, 0, 1)});
    const struct {
        const char* name;
        Position p;
        // A reference, so rows can share the regions above. A temporary bound here through the
        // braces lives as long as the array; giving the struct a constructor would end that and
        // leave the reference dangling.
        const RegionVertices& region;
        Position foot;
    } cases[] = {
        {"above", P(2, 3, 7), raised, P(2, 3, 1)},
        {"below", P(2, 3, -7), raised, P(2, 3, 1)},
        {"outside the outline", P(20, -30, 4), raised, P(20, -30, 1)},
        {"on the plane", P(1, 1, 1), raised, P(1, 1, 1)},
        {"slanted plane", P(0, 0, 0), slanted, P(1 / 3.f, 1 / 3.f, 1 / 3.f)},
        {"collinear vertices: the point itself", P(4, 5, 6), Region({P(0, 0), P(1, 1), P(2, 2)}), P(4, 5, 6)},
        {"first three collinear", P(2, 2, 7), Region({P(1, 1, 1), P(2, 1, 1), P(3, 1, 1), P(1, 3, 1)}), P(2, 2, 1)},
        {"first three collinear, slanted", P(0, 0, 0),
         Region({P(1, 0, 0), P(0.5f, 0.5f, 0), P(0, 1, 0), P(0, 0, 1)}), P(1 / 3.f, 1 / 3.f, 1 / 3.f)},
    };
    for (const auto& c : cases) EXPECT_TRUE(IsAt(*RegionFoot(c.p, c.region), c.foot, 1e-5)) << c.name;
}

TEST(PointsOnRegions, MissingVerticesAreSubscriptErrors) {
    const RegionVertices two = Region({P(0, 0), P(1, 0)});
    std::shared_ptr<Position> q1, q2;
    EXPECT_THROW(RegionFoot(P(0, 0, 1), two), SubscriptError);
    EXPECT_THROW(RegionVerticalPoint(P(0, 0, 1), two, 1, q1, q2), SubscriptError);
    // The exception must come before any result is stored.
    EXPECT_FALSE(q1);
}

TEST(RegionFoot, RandomFeetAgreeWithTheProjectionOnThePlane) {
    kerneltest::RandomPoints random(4120, 10);
    int compared = 0;
    while (compared < 300) {
        const auto region = Region({random.Space(), random.Space(), random.Space()});
        const Position p = random.Space();
        // Vertices are numbered from 1, so the first three are 1, 2 and 3.
        const Position &p1 = *region[1], &p2 = *region[2], &p3 = *region[3];
        const double a[3] = {double(p2.x) - p1.x, double(p2.y) - p1.y, double(p2.z) - p1.z};
        const double b[3] = {double(p3.x) - p1.x, double(p3.y) - p1.y, double(p3.z) - p1.z};
        const double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
        const double nn = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
        // nn equals the product of the squared side lengths times the squared sine of their angle.
        // Triangles below about 18 degrees, or above 162, are skipped because their normal is too
        // sensitive to rounding.
        if (nn < 0.1 * (a[0] * a[0] + a[1] * a[1] + a[2] * a[2]) * (b[0] * b[0] + b[1] * b[1] + b[2] * b[2])) continue;
        ++compared;
        // Dividing by nn makes up for the normal not having length 1. For the plane z = 1 with n =
        // (0, 0, 25) and a point at z = 7, s = 25 * 6 / 625 = 0.24, and 7 - 0.24 * 25 = 1.
        const double s = (n[0] * (double(p.x) - p1.x) + n[1] * (double(p.y) - p1.y) + n[2] * (double(p.z) - p1.z)) / nn;
        // The matrix is inverted in single precision.
        EXPECT_TRUE(IsAt(*RegionFoot(p, region), p.x - s * n[0], p.y - s * n[1], p.z - s * n[2], 1e-3)) << compared;
    }
}
