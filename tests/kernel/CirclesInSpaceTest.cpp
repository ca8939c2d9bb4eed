// Circles through three points in space and circles sampled about an axis.
#include "kernel/CirclesInSpace.h"

#include "KernelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Geometry;
using kerneltest::IsAt;
using kerneltest::P;
using kerneltest::SP;

// Circle3P3D is checked against known circles, degenerate triangles and a circumcentre worked out
// independently, and CirclePoints3D against the points it puts into a list. Circle3P3D reports
// success by its return value and hands back centre and radius through its last two arguments,
// which a failed call leaves as they were. CirclePoints3D fills entries 1 to n of the list and
// leaves entry 0 to the caller, so a marker there shows whether the numbering has slipped. The
// expected coordinates depend on where a circle starts and which way it runs, and that differs
// with the direction of the axis.
TEST(Circle3P3D, CentreAndRadius) {
    const float third = 1 / 3.f;
    // The radius is the distance from the centre to any of the three points. In the second case
    // the offset from (1/3, 1/3, 1/3) to (0, 0, 1) is (-1/3, -1/3, 2/3), whose length is sqrt(6/9)
    // = sqrt(2/3). The last triangle has its right angle at (2, 2, 2), so the centre is the
    // midpoint (4, 4, 2) of the opposite side.
    const struct {
        Position p1, p2, p3, centre;
        double r;
    } cases[] = {
        {P(1, 0, 0), P(0, 1, 0), P(-1, 0, 0), P(0, 0, 0), 1},
        {P(0, 0, 1), P(0, 1, 0), P(1, 0, 0), P(third, third, third), std::sqrt(2 / 3.0)},
        {P(5, 1, 0), P(5, -1, 0), P(5, 0, 1), P(5, 0, 0), 1},  // plane x = 5
        {P(2, 2, 2), P(6, 2, 2), P(2, 6, 2), P(4, 4, 2), std::sqrt(8.0)},
    };
    for (const auto& c : cases) {
        std::shared_ptr<Position> centre;
        float r = 0;
        ASSERT_TRUE(Circle3P3D(c.p1, c.p2, c.p3, centre, r));
        // A null centre has to end the test here, because the next check dereferences it.
        ASSERT_TRUE(centre);
        EXPECT_TRUE(IsAt(*centre, c.centre, 1e-5));
        EXPECT_NEAR(r, c.r, 1e-5);
    }
}

TEST(Circle3P3D, CollinearOrRepeatedPointsGiveNoCircle) {
    // In each case p2 - p1 and p3 - p1 have a zero cross product, so the points fix no plane and
    // no single circle.
    const struct {
        Position p1, p2, p3;
    } cases[] = {{P(0, 0, 0), P(1, 1, 1), P(2, 2, 2)}, {P(1, 0, 0), P(1, 0, 0), P(0, 1, 0)}, {P(3, 3, 3), P(3, 3, 3), P(3, 3, 3)}};
    for (const auto& c : cases) {
        // The outputs start with values a success would replace. Comparing the pointers shows that
        // the caller still holds the very same object, not an equal one.
        const auto before = SP(7, 7, 7);
        std::shared_ptr<Position> centre = before;
        float r = -1;
        EXPECT_FALSE(Circle3P3D(c.p1, c.p2, c.p3, centre, r));
        EXPECT_EQ(centre, before);
        EXPECT_EQ(r, -1);
    }
}

// Every sample has the same radius and centre, so the tests vary just the axis and the count. The
// two axis points give a direction; the circle stays about (1, 1, 1) even where neither of them
// lies near it.
class CirclePoints3DTest : public testing::Test {
protected:
    // Samples n points with r = 2 about (1, 1, 1) into a list whose entry 0 is a marker.
    std::vector<std::shared_ptr<Position>> Sample(const Position& begin, const Position& end, int16_t n) {
        std::vector<std::shared_ptr<Position>> pts{marker};
        CirclePoints3D(2, P(1, 1, 1), begin, end, n, pts);
        return pts;
    }
    const std::shared_ptr<Position> marker = SP(-9, -9, -9);
};

TEST_F(CirclePoints3DTest, AxisParallelCirclesStartOneStepPastZero) {
    // Four points mean steps of 90 degrees. About z the first point is the centre plus 2 along +y,
    // which is 90 degrees from +x, and the second is at 180 degrees. The reversed axis and the one
    // of zero length give the same points as +z, so the sense of rotation does not follow the sign
    // here. About y the circle runs from +x towards +z, about x from +y towards +z.
    const struct {
        const char* name;
        Position begin, end;
        Position first, second;
    } cases[] = {
        {"axis along z", P(0, 0, 0), P(0, 0, 5), P(1, 3, 1), P(-1, 1, 1)},
        {"axis of zero length", P(4, 4, 4), P(4, 4, 4), P(1, 3, 1), P(-1, 1, 1)},
        {"axis along -z", P(0, 0, 5), P(0, 0, 0), P(1, 3, 1), P(-1, 1, 1)},
        {"axis along y", P(0, 0, 0), P(0, 3, 0), P(1, 1, 3), P(-1, 1, 1)},
        {"axis along x", P(0, 0, 0), P(3, 0, 0), P(1, 1, 3), P(1, -1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pts = Sample(c.begin, c.end, 4);
        ASSERT_EQ(pts.size(), 5u);
        EXPECT_TRUE(IsAt(*pts[1], c.first, 1e-3));
        EXPECT_TRUE(IsAt(*pts[2], c.second, 1e-3));
    }
    // Points 3 and 4 lie at 270 and 360 degrees, so the start angle of zero comes last in the list
    // instead of first.
    const auto pts = Sample(P(0, 0, 0), P(0, 0, 5), 4);
    EXPECT_TRUE(IsAt(*pts[3], 1, -1, 1, 1e-3));
    EXPECT_TRUE(IsAt(*pts[4], 3, 1, 1, 1e-3));
}

TEST_F(CirclePoints3DTest, GeneralAxisStartsAtZeroAndRunsCounterClockwise) {
    auto pts = Sample(P(0, 0, 0), P(0, 1, 1), 8);
    EXPECT_TRUE(IsAt(*pts[1], -1, 1, 1, 1e-5));  // first point in direction (-1, 0, 0)

    const Position begin = P(1, 2, 3), end = P(-2, 4, 9);
    const double ux = -3, uy = 2, uz = 6;  // end - begin, length 7
    pts = Sample(begin, end, 12);
    // Radius 2 from the centre and no component along the axis together put a point on the circle.
    // Dividing by the axis length 7 turns the dot product into a distance, so both tolerances mean
    // the same.
    for (int i = 1; i <= 12; ++i) {
        const double dx = pts[i]->x - 1, dy = pts[i]->y - 1, dz = pts[i]->z - 1;
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), 2, 1e-5) << i;
        EXPECT_NEAR((dx * ux + dy * uy + dz * uz) / 7, 0, 1e-5) << i;
    }
    // (p1 - c) x (p2 - c) points along the axis.
    const double ax = pts[1]->x - 1, ay = pts[1]->y - 1, az = pts[1]->z - 1;
    const double bx = pts[2]->x - 1, by = pts[2]->y - 1, bz = pts[2]->z - 1;
    // Neighbouring points are 30 degrees apart, so the sign of the triple product settles the
    // direction. Its expected size is 2 * 2 * sin(30) * 7 = 14, far from zero.
    EXPECT_GT((ay * bz - az * by) * ux + (az * bx - ax * bz) * uy + (ax * by - ay * bx) * uz, 0);
}

TEST_F(CirclePoints3DTest, ListGrowsToTheCountAndKeepsOtherEntries) {
    // Four points need entries 0 to 4, which eight slots already offer. The list must neither
    // shrink nor lose what lies behind entry 4.
    std::vector<std::shared_ptr<Position>> pts(8);
    pts[0] = marker;
    pts[7] = marker;
    CirclePoints3D(1, P(0, 0, 0), P(0, 0, 0), P(0, 0, 1), 4, pts);
    EXPECT_EQ(pts.size(), 8u);
    EXPECT_EQ(pts[0], marker);
    EXPECT_EQ(pts[7], marker);
    EXPECT_FALSE(pts[5]);
    for (int i = 1; i <= 4; ++i) ASSERT_TRUE(pts[i]) << i;

    // A list that is too short grows to n + 1 entries, the extra one being entry 0.
    EXPECT_EQ(Sample(P(0, 0, 0), P(0, 0, 1), 100).size(), 101u);
    EXPECT_EQ(Sample(P(0, 0, 0), P(0, 0, 1), 101).size(), 102u);
    // A count of zero or less adds no point and leaves the list as it was passed in.
    for (int16_t n : {0, -3}) {
        const auto none = Sample(P(0, 0, 0), P(0, 0, 1), n);
        ASSERT_EQ(none.size(), 1u);
        EXPECT_EQ(none[0], marker);
    }
}

TEST(Circle3P3D, RandomTrianglesAgreeWithTheCircumcentreFormula) {
    kerneltest::RandomPoints random(4119, 10);
    int compared = 0;
    // Rejected triangles do not count, so the loop goes on until 300 have been compared.
    while (compared < 300) {
        const Position p1 = random.Space(), p2 = random.Space(), p3 = random.Space();
        // The coordinates are widened before the subtraction, so the reference value does not pick
        // up single precision rounding.
        const double a[3] = {double(p2.x) - p1.x, double(p2.y) - p1.y, double(p2.z) - p1.z};
        const double b[3] = {double(p3.x) - p1.x, double(p3.y) - p1.y, double(p3.z) - p1.z};
        const double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
        const double aa = a[0] * a[0] + a[1] * a[1] + a[2] * a[2], bb = b[0] * b[0] + b[1] * b[1] + b[2] * b[2];
        const double nn = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
        // nn / (aa * bb) is the squared sine of the angle at p1. The limit 0.1 drops angles below
        // about 18 and above about 162 degrees, where small rounding errors would move the centre
        // a long way.
        if (nn < 0.1 * aa * bb) continue;  // angles well away from 0 and 180 degrees
        ++compared;
        // centre = p1 + ((|a|^2 b - |b|^2 a) x n) / (2 |n|^2)
        const double w[3] = {aa * b[0] - bb * a[0], aa * b[1] - bb * a[1], aa * b[2] - bb * a[2]};
        // With a = (2, 0, 0) and b = (0, 2, 0), n is (0, 0, 4) and w is (-8, 8, 0). Their cross
        // product (32, 32, 0) over 2 * 16 gives the offset (1, 1, 0), the middle of the
        // hypotenuse.
        const double offset[3] = {(w[1] * n[2] - w[2] * n[1]) / (2 * nn), (w[2] * n[0] - w[0] * n[2]) / (2 * nn),
                                  (w[0] * n[1] - w[1] * n[0]) / (2 * nn)};
        std::shared_ptr<Position> centre;
        float r = 0;
        ASSERT_TRUE(Circle3P3D(p1, p2, p3, centre, r));
        // The matrix is inverted in single precision.
        EXPECT_TRUE(IsAt(*centre, p1.x + offset[0], p1.y + offset[1], p1.z + offset[2], 1e-3)) << compared;
        // p1 lies on the circle, so the length of the offset from p1 to the centre is the radius.
        EXPECT_NEAR(r, std::sqrt(offset[0] * offset[0] + offset[1] * offset[1] + offset[2] * offset[2]), 1e-3);
    }
}
