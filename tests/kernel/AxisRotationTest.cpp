// Rotation of points about axes in space.
#include "kernel/AxisRotation.h"

#include "KernelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace modInterDraw;
using kerneltest::IsAt;
using kerneltest::P;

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

TEST(RotateAboutAxis, AxisOfZeroLengthTurnsNothing) {
    const Position p = P(3, 4, 5);
    const auto q = RotateAboutAxis(p, P(1, 1, 1), P(1, 1, 1), 1.0f);
    EXPECT_NE(q.get(), &p);
    EXPECT_TRUE(IsAt(*q, p, 0));
}
