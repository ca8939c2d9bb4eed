// Circles through three points and inscribed circles in the xy-plane.
#include "kernel/CirclesFromPoints.h"

#include "KernelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace modInterDraw;
using kerneltest::IsAt;
using kerneltest::P;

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
        Position centre = P(-7, -7, 0);
        float r = -1;
        ASSERT_TRUE(CircleCenter3P(c.p1, c.p2, c.p3, centre, r));
        EXPECT_TRUE(IsAt(centre, c.cx, c.cy, 0, 1e-5));
        EXPECT_NEAR(r, c.r, 1e-5);
    }
}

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

TEST(CircleCenter3P, CentreKeepsItsZAndTheRadiusIsMeasuredInSpace) {
    Position centre = P(0, 0, 3);
    float r = 0;
    ASSERT_TRUE(CircleCenter3P(P(0, 0), P(4, 0), P(0, 4), centre, r));
    EXPECT_TRUE(IsAt(centre, 2, 2, 3));
    EXPECT_NEAR(r, std::sqrt(17.0), 1e-5);
}

TEST(CircleCenter3P, CentreMayBeOneOfThePoints) {
    Position p1 = P(0, 0);
    float r = 0;
    ASSERT_TRUE(CircleCenter3P(p1, P(4, 0), P(0, 4), p1, r));
    EXPECT_TRUE(IsAt(p1, 2, 2, 0));
    EXPECT_NEAR(r, std::sqrt(8.0), 1e-5);
}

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
