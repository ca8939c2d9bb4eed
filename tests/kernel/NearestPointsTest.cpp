// Nearest points of segments and polylines in the xy-plane.
#include "kernel/NearestPoints.h"

#include "KernelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Geometry;
using kerneltest::IsAt;
using kerneltest::P;
using kerneltest::SP;

// Tests the nearest point on one segment and on a chain of segments. Nearness is judged in the
// xy-plane, while the result carries the z of the segment at that place. Fixed cases cover feet
// inside and beyond the ends, and random ones are compared with a projection computed here.
TEST(NearestOnSegment, FootOrNearerEnd) {
    const Position a = P(0, 0, 0), b = P(4, 0, 0);
    // In the space case the foot is halfway along, so z is half of 8, or 4. Where the ends
    // coincide in xy, the squared distances are 19 and 22, so the first end wins.
    const struct {
        const char* name;
        Position p, a, b, expected;
    } cases[] = {
        {"foot inside", P(2, 5, 0), a, b, P(2, 0, 0)},
        {"beyond b", P(7, 1, 0), a, b, b},
        {"before a", P(-3, -1, 0), a, b, a},
        {"foot exactly at b", P(4, 3, 0), a, b, b},
        {"slanted segment", P(0, 4, 0), P(0, 0, 0), P(4, 4, 0), P(2, 2, 0)},
        // The foot lies on the segment: its z is the segment's there, not the point's.
        {"segment in space", P(2, 5, 3), P(0, 0, 0), P(4, 0, 8), P(2, 0, 4)},
        {"point above a flat segment", P(1, 1, 9), a, b, P(1, 0, 0)},
        // A segment that is one point in xy has only its ends: the nearer in space.
        {"ends coincide in xy", P(5, 5, 1), P(2, 2, 0), P(2, 2, 3), P(2, 2, 0)},
    };
    for (const auto& c : cases) EXPECT_TRUE(IsAt(*NearestOnSegment(c.p, c.a, c.b), c.expected)) << c.name;
}

TEST(NearestOnSegment, EndPointResultIsACopy) {
    const auto a = SP(0, 0, 0), b = SP(4, 0, 0);
    const auto q = NearestOnSegment(P(7, 1, 0), *a, *b);
    EXPECT_NE(q.get(), b.get());
    // Callers may change the result freely, because doing so must not move the segment's own end.
    q->x = 100;
    EXPECT_EQ(b->x, 4);
}

class NearestOnPolylineTest : public testing::Test {
protected:
    // Unlike a region's vertex list, this one starts at index 0. The count passed is the number of
    // segments, so these three points allow at most 2.
    const std::vector<std::shared_ptr<Position>> corner{SP(0, 0), SP(2, 0), SP(2, 2)};
};

TEST_F(NearestOnPolylineTest, NearestOverAllSegmentsFirstWinsTies) {
    // (1, 0) on the first segment and (2, 1) on the second are equally near (1, 1).
    EXPECT_TRUE(IsAt(*NearestOnPolyline(P(1, 1), 2, corner), 1, 0, 0));
    EXPECT_TRUE(IsAt(*NearestOnPolyline(P(3, 1.5f), 2, corner), 2, 1.5f, 0));
    EXPECT_TRUE(IsAt(*NearestOnPolyline(P(5, 5), 2, corner), 2, 2, 0));
    EXPECT_TRUE(IsAt(*NearestOnPolyline(P(3, 1.5f), 1, corner), 2, 0, 0));  // first segment only
}

TEST_F(NearestOnPolylineTest, NothingWithinReachGivesNoPoint) {
    EXPECT_FALSE(NearestOnPolyline(P(1, 1), 0, corner));
    EXPECT_FALSE(NearestOnPolyline(P(1, 1), -2, corner));
    // The nearest point, (2, 0), is 19998 away. That is out of reach, so the result is null and
    // callers must check for it.
    EXPECT_FALSE(NearestOnPolyline(P(20000, 0), 2, corner));
}

TEST_F(NearestOnPolylineTest, CountBeyondTheListIsASubscriptError) {
    // Three segments would need a fourth point.
    EXPECT_THROW(NearestOnPolyline(P(1, 1), 3, corner), SubscriptError);
    auto holed = corner;
    // The middle point belongs to both segments, so the search can't avoid the null entry.
    holed[1] = nullptr;
    EXPECT_THROW(NearestOnPolyline(P(1, 1), 2, holed), VbError);
}

TEST(NearestOnSegment, RandomPointsAgreeWithTheClampedFoot) {
    kerneltest::RandomPoints random(4122);
    for (int i = 0; i < 300; ++i) {
        const Position p = random.Flat(), a = random.Flat(), b = random.Flat();
        const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
        // Projects the point onto the line and clamps the parameter to 0..1: a value of 1.75
        // becomes 1, which is the end b.
        const double t = std::fmin(1, std::fmax(0, ((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy) /
                                                       (dx * dx + dy * dy)));
        const auto q = NearestOnSegment(p, a, b);
        EXPECT_NEAR(q->x, a.x + t * dx, 1e-3) << i;
        EXPECT_NEAR(q->y, a.y + t * dy, 1e-3) << i;
    }
}
