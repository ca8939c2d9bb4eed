// Crossings of lines in space, of their xy-projections, and of a segment with a plane.
#include "kernel/SpaceIntersections.h"

#include "KernelTestSupport.h"

#include <gtest/gtest.h>

using namespace Geometry;
using kerneltest::IsAt;
using kerneltest::P;
using kerneltest::SP;

TEST(LineInter3D, CrossingLinesGiveTheirPoint) {
    const struct {
        const char* name;
        Position b1, e1, b2, e2, crossing;
    } cases[] = {
        {"in the xy-plane", P(0, 0, 0), P(2, 2, 0), P(0, 2, 0), P(2, 0, 0), P(1, 1, 0)},
        {"beyond the given points", P(0, 0, 0), P(1, 1, 0), P(4, 0, 0), P(3, 1, 0), P(2, 2, 0)},
        {"in a slanted plane", P(0, 1, 2), P(2, 3, 2), P(1, 1, 1), P(1, 3, 3), P(1, 2, 2)},
        {"in a general plane", P(0, 0, 0), P(2, 4, 6), P(1, 0, 3), P(1, 4, 3), P(1, 2, 3)},
        // The xy-projections of these are parallel (both on x = 0): the plain formula divides by 0.
        {"in the vertical plane x = 0", P(0, 0, 0), P(0, 2, 2), P(0, 0, 2), P(0, 2, 0), P(0, 1, 1)},
        {"in the vertical plane x = y", P(0, 0, 0), P(2, 2, 2), P(0, 0, 2), P(2, 2, 0), P(1, 1, 1)},
        {"vertical line", P(3, 4, -1), P(3, 4, 1), P(0, 0, 0), P(6, 8, 0), P(3, 4, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Position> p;
        ASSERT_TRUE(LineInter3D(c.b1, c.e1, c.b2, c.e2, p));
        ASSERT_TRUE(p);
        EXPECT_TRUE(IsAt(*p, c.crossing));
    }
}

// Small lines pass the coplanarity test while 0.001 apart; their parameter then depends on the
// projection it is read from, and it is read from the xy-projection whenever that has a crossing.
TEST(LineInter3D, NearlyCoplanarLinesTakeTheParameterOfTheirXyProjections) {
    std::shared_ptr<Position> p;
    ASSERT_TRUE(LineInter3D(P(0, 0, 0), P(0.001f, 0.01f, 0.01f), P(0.001f, 0.01f, 0), P(0.002f, 0, 0.01f), p));
    ASSERT_TRUE(p);
    EXPECT_TRUE(IsAt(*p, 0.001, 0.01, 0.01, 1e-6));  // t = 1 on the first line
}

TEST(LineInter3D, SkewOrParallelLinesLeaveTheResult) {
    const struct {
        const char* name;
        Position b1, e1, b2, e2;
    } cases[] = {
        {"skew", P(0, 0, 0), P(1, 0, 0), P(0, 1, 1), P(0, 2, 1)},
        {"parallel", P(0, 0, 0), P(1, 1, 0), P(0, 1, 0), P(1, 2, 0)},
        {"same line", P(0, 0, 0), P(1, 1, 0), P(2, 2, 0), P(3, 3, 0)},
        {"zero length", P(0, 0, 0), P(0, 0, 0), P(0, 1, 0), P(1, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = SP(7, 7, 7);
        std::shared_ptr<Position> p = before;
        EXPECT_FALSE(LineInter3D(c.b1, c.e1, c.b2, c.e2, p));
        EXPECT_EQ(p, before);
        EXPECT_TRUE(IsAt(*p, 7, 7, 7, 0));
    }
}

TEST(LineInterXY, CrossingOfTheProjectionsOnTheFirstLine) {
    // z is read along a-b at the crossing of the projections.
    EXPECT_TRUE(IsAt(*LineInterXY(P(0, 0, 0), P(4, 0, 4), P(1, -1, 9), P(1, 1, 9)), 1, 0, 1));
    EXPECT_TRUE(IsAt(*LineInterXY(P(0, 0, 2), P(1, 1, 2), P(0, 4, 0), P(1, 3, 0)), 2, 2, 2));
    // Parallel projections have no crossing: a copy of a.
    const Position a = P(3, 1, 5);
    const auto q = LineInterXY(a, P(4, 1, 0), P(0, 2, 0), P(1, 2, 0));
    EXPECT_TRUE(IsAt(*q, a));
    EXPECT_TRUE(IsAt(*LineInterXY(P(0, 0, 0), P(0, 0, 5), P(0, 1, 0), P(0, 2, 5)), 0, 0, 0));
}

TEST(SegPlaneInter, SegmentAgainstThePlaneOfThreePoints) {
    const Position o = P(0, 0, 0), x = P(1, 0, 0), y = P(0, 1, 0);
    const struct {
        const char* name;
        Position a, b, q1, q2, q3;
        bool crosses;
        Position point;  // the result, or the untouched marker
    } cases[] = {
        {"crossing", P(0, 0, -1), P(0, 0, 1), o, x, y, true, P(0, 0, 0)},
        {"clockwise plane points", P(2, 3, -1), P(2, 3, 3), o, y, x, true, P(2, 3, 0)},
        {"plane beyond the segment", P(0, 0, 1), P(0, 0, 2), o, x, y, false, P(7, 7, 7)},
        {"ending on the plane (t = 1)", P(0, 0, -1), P(0, 0, 0), o, x, y, true, P(0, 0, 0)},
        {"slanted plane x + y + z = 1", P(0, 0, 0), P(1, 1, 1), x, y, P(0, 0, 1), true, P(1 / 3.f, 1 / 3.f, 1 / 3.f)},
        {"lying in the plane gives its start", P(0.2f, 0.2f, 0), P(0.8f, 0.2f, 0), o, x, y, true, P(0.2f, 0.2f, 0)},
        {"parallel above the plane", P(0, 0, 1), P(1, 0, 1), o, x, y, false, P(7, 7, 7)},
        {"collinear plane points span no plane", P(0, 0, -1), P(0, 0, 1), o, x, P(2, 0, 0), false, P(7, 7, 7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Position> p = SP(7, 7, 7);
        EXPECT_EQ(SegPlaneInter(c.a, c.b, c.q1, c.q2, c.q3, p), c.crosses);
        EXPECT_TRUE(IsAt(*p, c.point));
    }
}
