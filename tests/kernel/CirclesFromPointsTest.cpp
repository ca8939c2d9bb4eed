// Circles through three points and inscribed circles in the xy-plane.
#include "kernel/CirclesFromPoints.h"

#include "KernelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace Geometry;
using kerneltest::IsAt;
using kerneltest::P;

// Checks circles through three points, inscribed circles and touching points of tangents, first on
// cases solvable by hand and then on random input against formulas in double. The functions return
// their success or a count and write to reference arguments, so tests fill these with odd values
// beforehand and can see whether they were written or left alone. The z of such an argument is
// kept.
TEST(CircleCenter3P, CentreAndRadius) {
    const struct {
        Position p1, p2, p3;
        float cx, cy, r;
    } cases[] = {
        {P(0, 0), P(4, 0), P(0, 4), 2, 2, std::sqrt(8.0f)},
        {P(0, 4), P(4, 0), P(0, 0), 2, 2, std::sqrt(8.0f)},  // clockwise
        {P(1, 0), P(0, 1), P(-1, 0), 0, 0, 1},
        {P(10, 10), P(16, 10), P(13, 13), 13, 10, 3},
    };
    for (const auto& c : cases) {
        // The z of 0 matters: CircleCenter3P measures the radius from the centre with the z it
        // came with, so another z would lengthen it.
        Position centre = P(-7, -7, 0);
        float r = -1;
        ASSERT_TRUE(CircleCenter3P(c.p1, c.p2, c.p3, centre, r));
        EXPECT_TRUE(IsAt(centre, c.cx, c.cy, 0, 1e-5));
        EXPECT_NEAR(r, c.r, 1e-5);
    }
}

// The last case is a proper right triangle, but with legs of 0.0001 and 0.001 its doubled area is
// only 1e-7, and it is refused like collinear points.
TEST(CircleCenter3P, CollinearOrRepeatedPointsLeaveTheResults) {
    const struct {
        Position p1, p2, p3;
    } cases[] = {{P(0, 0), P(1, 1), P(2, 2)}, {P(1, 1), P(1, 1), P(3, 0)}, {P(0, 0), P(0.0001f, 0), P(0, 0.001f)}};
    for (const auto& c : cases) {
        Position centre = P(-7, -8, -9);
        float r = -1;
        EXPECT_FALSE(CircleCenter3P(c.p1, c.p2, c.p3, centre, r));
        EXPECT_TRUE(IsAt(centre, -7, -8, -9, 0));
        EXPECT_EQ(r, -1);
    }
}

// The points lie at z = 0 and the centre at z = 3, so the radius is the root of 2*2 + 2*2 + 3*3 =
// 17 and not of 8.
TEST(CircleCenter3P, CentreKeepsItsZAndTheRadiusIsMeasuredInSpace) {
    Position centre = P(0, 0, 3);
    float r = 0;
    ASSERT_TRUE(CircleCenter3P(P(0, 0), P(4, 0), P(0, 4), centre, r));
    EXPECT_TRUE(IsAt(centre, 2, 2, 3));
    EXPECT_NEAR(r, std::sqrt(17.0), 1e-5);
}

// p1 is read and written in the same call. If the centre were stored too early, a radius then
// measured from p1 would come out as 0 instead of the root of 8.
TEST(CircleCenter3P, CentreMayBeOneOfThePoints) {
    Position p1 = P(0, 0);
    float r = 0;
    ASSERT_TRUE(CircleCenter3P(p1, P(4, 0), P(0, 4), p1, r));
    EXPECT_TRUE(IsAt(p1, 2, 2, 0));
    EXPECT_NEAR(r, std::sqrt(8.0), 1e-5);
}

// In the 3-4-5 triangle the doubled area 12 over the perimeter 12 gives r = 1. The centre keeps
// its z of 9 while r stays that of the plane, unlike in CircleCenter3P.
TEST(InCircle3P, CentreAndRadius) {
    const double s3 = std::sqrt(3.0);
    const struct {
        Position a, b, c;
        double cx, cy, r;
    } cases[] = {
        {P(0, 0), P(4, 0), P(0, 3), 1, 1, 1},
        {P(0, 3), P(4, 0), P(0, 0), 1, 1, 1},  // other order
        {P(0, 0), P(2, 0), P(1, float(s3)), 1, s3 / 3, s3 / 3},
        {P(10, 20, 5), P(14, 20, -5), P(10, 23, 0), 11, 21, 1},  // z is not read
    };
    for (const auto& c : cases) {
        Position centre = P(0, 0, 9);
        float r = 0;
        ASSERT_TRUE(InCircle3P(c.a, c.b, c.c, centre, r));
        EXPECT_TRUE(IsAt(centre, c.cx, c.cy, 9, 1e-5));
        EXPECT_NEAR(r, c.r, 1e-5);
    }
}

// Corners are judged by x and y alone, so two that differ only in z count as one point.
TEST(InCircle3P, CornersWithoutATriangleLeaveTheResults) {
    const struct {
        Position a, b, c;
    } cases[] = {
        {P(0, 0), P(1, 1), P(3, 3)},        // collinear
        {P(1, 2), P(1, 2), P(4, 0)},        // a and b coincide
        {P(1, 2), P(4, 0), P(1, 2)},        // a and c coincide
        {P(0, 0, 0), P(0, 0, 5), P(3, 1)},  // coincide in xy only
        {P(2, 2), P(2, 2), P(2, 2)},
    };
    for (const auto& c : cases) {
        Position centre = P(-7, -8, -9);
        float r = -1;
        EXPECT_FALSE(InCircle3P(c.a, c.b, c.c, centre, r));
        EXPECT_TRUE(IsAt(centre, -7, -8, -9, 0));
        EXPECT_EQ(r, -1);
    }
}

// For p at distance 2 from a unit circle the touching points lie 60 degrees to either side, at
// (0.5, +-0.866). Their order is checked too: q1 has the larger y when p is to the right, and the
// larger x when p is straight above or below.
TEST(TangentPoints, TouchingPointsFromOutsideOnAndInside) {
    const double s3 = std::sqrt(3.0) / 2;
    const struct {
        const char* name;
        Position c;
        float r;
        Position p;
        int16_t count;
        double x1, y1, x2, y2;
    } cases[] = {
        {"outside", P(0, 0), 1, P(2, 0), 2, 0.5, s3, 0.5, -s3},
        {"outside, above", P(0, 0), 1, P(0, 2), 2, s3, 0.5, -s3, 0.5},
        {"outside, moved", P(10, -4), 1, P(10, -6), 2, 10 + s3, -4.5, 10 - s3, -4.5},
        {"on the circle", P(0, 0), 1, P(1, 0), 1, 1, 0, 1, 0},
        {"inside", P(0, 0), 1, P(0.5f, 0), 0, -7, -7, -8, -8},
        {"at the centre", P(3, 3), 1, P(3, 3), 0, -7, -7, -8, -8},
        {"radius 0 at the point", P(3, 3), 0, P(3, 3), 0, -7, -7, -8, -8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With a count of 0 both results keep these values, even for radius 0 at the point itself.
        // With a count of 1 both receive the one touching point.
        Position q1 = P(-7, -7, 5), q2 = P(-8, -8, 6);
        EXPECT_EQ(TangentPoints(c.c, c.r, c.p, q1, q2), c.count);
        EXPECT_TRUE(IsAt(q1, c.x1, c.y1, 5, 1e-5));
        EXPECT_TRUE(IsAt(q2, c.x2, c.y2, 6, 1e-5));
    }
}

TEST(TangentPoints, RandomPointsOutsideGiveRightAnglesAtTheCircle) {
    // The seed is fixed, but the standard does not fix the numbers a distribution makes of it, so
    // another library may test other points.
    std::mt19937 random(4113);
    std::uniform_real_distribution<float> coordinate(-100, 100), radius(1, 40), unit(0, 1);
    for (int i = 0; i < 300; ++i) {
        const Position c = P(coordinate(random), coordinate(random));
        const float r = radius(random);
        // The distance runs from 1.05 to 4.05 radii, clear of the circle, where the two touching
        // points merge and the count would be 1.
        const double angle = 6.2832 * unit(random), distance = r * (1.05 + 3 * unit(random));
        const Position p = P(float(c.x + distance * std::cos(angle)), float(c.y + distance * std::sin(angle)));
        Position q1, q2;
        ASSERT_EQ(TangentPoints(c, r, p, q1, q2), 2) << i;
        // Both points pass the same two checks, lying on the circle and at a right angle, so their
        // order plays no part here.
        for (const Position* q : {&q1, &q2}) {
            const double rx = double(q->x) - c.x, ry = double(q->y) - c.y;
            const double tx = double(p.x) - q->x, ty = double(p.y) - q->y;
            EXPECT_NEAR(std::hypot(rx, ry), r, 1e-3);
            // The radius to the touching point is perpendicular to the tangent from p.
            EXPECT_NEAR((rx * tx + ry * ty) / (r * std::hypot(tx, ty)), 0, 1e-4);
        }
    }
}

TEST(CirclesFromPoints, RandomTrianglesAgreeWithTheFormulas) {
    kerneltest::RandomPoints random(4124);
    int compared = 0;
    // Counts only the triangles compared, so rejected ones are replaced until 300 have been
    // checked.
    while (compared < 300) {
        const Position a = random.Flat(), b = random.Flat(), c = random.Flat();
        const double ab = std::hypot(double(b.x) - a.x, double(b.y) - a.y);
        const double bc = std::hypot(double(c.x) - b.x, double(c.y) - b.y);
        const double ca = std::hypot(double(a.x) - c.x, double(a.y) - c.y);
        // Signed by the direction of the corners, hence the fabs where it is used. Divided by the
        // product of the two longest sides it is the sine of the angle between them, the smallest
        // sine in the triangle, so testing the largest product covers all three angles.
        const double twiceArea = (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
        // Well away from collinear: the sine of every angle at least 0.3.
        if (std::fabs(twiceArea) < 0.3 * std::fmax(ab * bc, std::fmax(bc * ca, ca * ab))) continue;
        ++compared;
        SCOPED_TRACE(compared);
        const double aa = double(a.x) * a.x + double(a.y) * a.y, bb = double(b.x) * b.x + double(b.y) * b.y,
                     cc = double(c.x) * c.x + double(c.y) * c.y;
        // This equals twice twiceArea, and the rejection above keeps it away from 0 before it is
        // divided by.
        const double d = 2 * (a.x * (double(b.y) - c.y) + b.x * (double(c.y) - a.y) + c.x * (double(a.y) - b.y));
        const double ox = (aa * (double(b.y) - c.y) + bb * (double(c.y) - a.y) + cc * (double(a.y) - b.y)) / d;
        const double oy = (aa * (double(c.x) - b.x) + bb * (double(a.x) - c.x) + cc * (double(b.x) - a.x)) / d;
        Position centre;
        float r = 0;
        ASSERT_TRUE(CircleCenter3P(a, b, c, centre, r));
        EXPECT_TRUE(IsAt(centre, ox, oy, 0, 5e-3));
        EXPECT_NEAR(r, std::hypot(ox - a.x, oy - a.y), 5e-3);

        const double perimeter = ab + bc + ca;
        // centre still holds the result of the call before; its x and y are overwritten.
        ASSERT_TRUE(InCircle3P(a, b, c, centre, r));
        // Each corner is weighted by the length of the opposite side: a by bc, b by ca and c by
        // ab.
        const double ix = (bc * a.x + ca * b.x + ab * c.x) / perimeter;
        const double iy = (bc * a.y + ca * b.y + ab * c.y) / perimeter;
        EXPECT_TRUE(IsAt(centre, ix, iy, 0, 5e-3));
        EXPECT_NEAR(r, std::fabs(twiceArea) / perimeter, 5e-3);
    }
}
