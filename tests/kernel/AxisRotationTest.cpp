// Rotation of points about axes in space.
#include "kernel/AxisRotation.h"

#include "KernelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Geometry;
using kerneltest::IsAt;
using kerneltest::P;

// Checks RotateAboutAxis from four sides: turns with known results, distances that a turn must
// keep, an axis without direction, and random turns against a formula computed in double. The axis
// runs from begin to end and that order sets the sense, so swapping the two turns the other way.
// In the diagonal case a third of a turn about (1, 1, 1) carries the x axis to the y axis.
TEST(RotateAboutAxis, RightHandRuleAboutTheAxisDirection) {
    const struct {
        const char* name;
        Position p, begin, end;
        float angle;
        Position expected;
    } cases[] = {
        {"quarter turn about +z", P(1, 0, 0), P(0, 0, 0), P(0, 0, 1), 1.5708f, P(0, 1, 0)},
        {"quarter turn about -z", P(1, 0, 0), P(0, 0, 1), P(0, 0, 0), 1.5708f, P(0, -1, 0)},
        {"quarter turn about +x", P(0, 1, 0), P(0, 0, 0), P(3, 0, 0), 1.5708f, P(0, 0, 1)},
        {"point on the axis stays", P(1, 1, 5), P(1, 1, 0), P(1, 1, 2), 0.7f, P(1, 1, 5)},
        {"half turn about an offset axis", P(2, 0, 3), P(1, 0, 0), P(1, 0, 1), 3.14159265f, P(0, 0, 3)},
        {"third turn about the diagonal", P(1, 0, 0), P(0, 0, 0), P(1, 1, 1), 2.09439510f, P(0, 1, 0)},
        // Far from z = 0 the foot is found for the dropped point; any foot on the axis serves.
        {"half turn of a far point", P(1, 0, 1000), P(0, 0, 0), P(0, 1, 1), 3.14159265f, P(-1, 1000, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(IsAt(*RotateAboutAxis(c.p, c.begin, c.end, c.angle), c.expected, 1e-3));
    }
}

// Distances to two points of the axis fix the circle on which the result must lie, though not
// where on it. The distance from begin, for example, is the length of (2, -4, 4), which is 6.
TEST(RotateAboutAxis, KeepsTheDistanceFromTheAxisPoints) {
    const Position p = P(3, -2, 7), begin = P(1, 2, 3), end = P(-4, 0.5f, 2);
    for (float angle : {0.3f, 1.0f, 2.5f, -4.0f}) {
        const auto q = RotateAboutAxis(p, begin, end, angle);
        EXPECT_NEAR(std::hypot(q->x - begin.x, q->y - begin.y, q->z - begin.z),
                    std::hypot(p.x - begin.x, p.y - begin.y, p.z - begin.z), 1e-4);
        EXPECT_NEAR(std::hypot(q->x - end.x, q->y - end.y, q->z - end.z),
                    std::hypot(p.x - end.x, p.y - end.y, p.z - end.z), 1e-4);
    }
}

// The result equals p exactly, hence the tolerance of 0, but is an object of its own.
TEST(RotateAboutAxis, AxisOfZeroLengthTurnsNothing) {
    const Position p = P(3, 4, 5);
    const auto q = RotateAboutAxis(p, P(1, 1, 1), P(1, 1, 1), 1.0f);
    EXPECT_NE(q.get(), &p);
    EXPECT_TRUE(IsAt(*q, p, 0));
}

TEST(RotateAboutAxis, RandomTurnsAgreeWithRodriguesFormula) {
    kerneltest::RandomPoints random(4118);
    for (int i = 0; i < 300; ++i) {
        const Position p = random.Space(), begin = random.Space(), end = random.Space();
        // Unit values from 0 to 1 give angles from -6.2832 to 6.2832, a full turn either way.
        const float angle = float(12.5664 * random.Unit() - 6.2832);
        const double ax = double(end.x) - begin.x, ay = double(end.y) - begin.y, az = double(end.z) - begin.z;
        const double length = std::sqrt(ax * ax + ay * ay + az * az);
        // A very short axis has a poorly determined direction in single precision, and a length of
        // 0 could not be divided by. Skipped rounds are not made up for.
        if (length < 1) continue;
        const double ux = ax / length, uy = ay / length, uz = az / length;
        const double vx = double(p.x) - begin.x, vy = double(p.y) - begin.y, vz = double(p.z) - begin.z;
        // The formula is v cos + (u x v) sin + u (u . v)(1 - cos), with u the unit axis and v the
        // point seen from begin; along is u . v, the part of v that the turn leaves alone.
        const double c = std::cos(double(angle)), s = std::sin(double(angle)), along = ux * vx + uy * vy + uz * vz;
        const double x = vx * c + (uy * vz - uz * vy) * s + ux * along * (1 - c);
        const double y = vy * c + (uz * vx - ux * vz) * s + uy * along * (1 - c);
        const double z = vz * c + (ux * vy - uy * vx) * s + uz * along * (1 - c);
        // Coordinates up to a few hundred in single precision.
        EXPECT_TRUE(IsAt(*RotateAboutAxis(p, begin, end, angle), begin.x + x, begin.y + y, begin.z + z, 2e-3)) << i;
    }
}
