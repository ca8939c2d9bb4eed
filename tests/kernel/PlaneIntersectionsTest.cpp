// Intersections of lines and circles in the xy-plane, against the worked values and against
// independent computations in double precision.
#include "kernel/PlaneIntersections.h"

#include "KernelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace Geometry;
using kerneltest::IsAt;
using kerneltest::P;

namespace {

// Random points and radii for the comparisons; the seed is fixed.
class PlaneRandom {
public:
    Position Point() { return points_.Flat(); }
    // Maps a draw of 0 to radius 1 and a draw of 1 to radius 60, so no circle shrinks to a point.
    float Radius() { return float(1 + 59 * points_.Unit()); }
    float Unit() { return float(points_.Unit()); }

private:
    // A new PlaneRandom starts the same sequence again, and each draw advances it. Adding,
    // removing or reordering draws in a test therefore changes the figures that follow them.
    kerneltest::RandomPoints points_{4112};
};

// Widening a's coordinates first makes the subtraction run in double, so the check adds no
// single-precision error of its own. z is ignored.
double DistanceXY(const Position& a, const Position& b) { return std::hypot(double(a.x) - b.x, double(a.y) - b.y); }

// Distance from p to the line through a and b, in double precision.
double LineDistance(const Position& p, const Position& a, const Position& b) {
    // The cross product of the direction with the vector from a to p is the distance times the
    // line's length. For a (0, 0), b (4, 0) and p (1, 3) it is 4 * 3 - 0 * 1 = 12, and 12 / 4 = 3.
    // The points a and b must differ, otherwise the division is 0 / 0.
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    return std::fabs(dx * (double(p.y) - a.y) - dy * (double(p.x) - a.x)) / std::hypot(dx, dy);
}

// Needed on its own because NaN compares unequal to itself: a NaN result would pass a check that
// two points differ.
bool IsFinite(const Position& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

}  // namespace

TEST(LineABC, CoefficientsAndTheCrossProduct) {
    float A = 0, B = 0, C = 0;
    LineABC(P(1, 2), P(4, 6), A, B, C);
    // The values match A = y2 - y1 = 6 - 2 and B = x1 - x2 = 1 - 4, without scaling to unit
    // length. The signs depend on the order of the two points.
    EXPECT_EQ(A, 4);
    EXPECT_EQ(B, -3);
    EXPECT_EQ(C, 2);  // 4 x - 3 y + 2 = 0 holds at both points
    // The sign tells the side: (1, 3) lies left of the direction (4, 4) and gives 4 * 3 - 4 * 1 =
    // 8, while its mirror image (3, 1) gives -8. The third call is the first moved by (10, 10), so
    // the vectors must be taken from the first point.
    EXPECT_EQ(Cross2D(P(0, 0), P(4, 4), P(1, 3)), 8);
    EXPECT_EQ(Cross2D(P(0, 0), P(4, 4), P(3, 1)), -8);
    EXPECT_EQ(Cross2D(P(10, 10), P(14, 14), P(11, 13)), 8);
}

TEST(OnSegment, PointsOnAndOffTheSegment) {
    // The last two rows bracket the tolerance. At x = 450 the line has y = 100 + 333 * 150 / 400 =
    // 224.875, so the points are 0.002 and 0.02 too high, which is about 0.0015 and 0.015 measured
    // across the line. The offsets of 0.01 in the vertical and zero-length rows must already be
    // refused.
    const struct {
        const char* name;
        Position begin, end, p;
        bool on;
    } cases[] = {
        {"middle", P(0, 0), P(4, 4), P(2, 2), true},
        {"begin", P(0, 0), P(4, 4), P(0, 0), true},
        {"end", P(0, 0), P(4, 4), P(4, 4), true},
        {"beyond the end", P(0, 0), P(4, 4), P(5, 5), false},
        {"left of the segment", P(0, 0), P(4, 4), P(1, 3), false},
        {"right of the segment", P(0, 0), P(4, 4), P(3, 1), false},
        {"vertical", P(2, -1), P(2, 5), P(2, 4), true},
        {"beside a vertical one", P(2, -1), P(2, 5), P(2.01f, 4), false},
        {"zero length, its point", P(3, 3), P(3, 3), P(3, 3), true},
        {"zero length, another point", P(3, 3), P(3, 3), P(3, 3.01f), false},
        {"0.0015 off, far out", P(300, 100), P(700, 433), P(450, 224.877f), true},
        {"0.015 off, far out", P(300, 100), P(700, 433), P(450, 224.895f), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OnSegment(c.begin, c.end, c.p), c.on);
    }
}

TEST(LineLineInter, CrossingParallelAndDegenerateLines) {
    // Shared by all rows: q starts as a second pointer to this same object. A function that wrote
    // through q instead of replacing it would alter the object for the rows after it as well.
    auto untouched = std::make_shared<Position>(P(-7, -7));
    const struct {
        const char* name;
        // The points only define infinite lines. In "beyond both ends" the crossing (5, 0) lies
        // past x = 1 on the first line and below y = 1 on the second, and still counts.
        Position b1, e1, b2, e2;
        bool found;
        float x, y;
    } cases[] = {
        {"diagonals", P(0, 0), P(1, 1), P(0, 2), P(2, 0), true, 1, 1},
        {"beyond both ends", P(0, 0), P(1, 0), P(5, 1), P(5, 2), true, 5, 0},
        {"vertical and horizontal", P(3, -10), P(3, 10), P(-1, 4), P(1, 4), true, 3, 4},
        {"parallel", P(0, 0), P(1, 1), P(0, 1), P(1, 2), false, 0, 0},
        {"same line", P(0, 0), P(1, 1), P(2, 2), P(3, 3), false, 0, 0},
        {"first has no length", P(1, 1), P(1, 1), P(0, 2), P(2, 0), false, 0, 0},
        {"both have no length", P(1, 1), P(1, 1), P(2, 2), P(2, 2), false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto q = untouched;
        EXPECT_EQ(LineLineInter(c.b1, c.e1, c.b2, c.e2, q), c.found);
        if (c.found) {
            // Success must hand back a new object, so that callers sharing the old one keep their
            // value.
            EXPECT_NE(q, untouched);
            EXPECT_TRUE(IsAt(*q, c.x, c.y, 0));
        } else {
            // On failure both the pointer and the value behind it must be as before.
            EXPECT_EQ(q, untouched);
            EXPECT_TRUE(IsAt(*q, -7, -7, 0));
        }
    }
}

TEST(LineLineInter, AgreesWithTheParametricSolution) {
    PlaneRandom random;
    // Counts accepted draws only, so the rejections below do not reduce the number of comparisons.
    int compared = 0;
    while (compared < 300) {
        const Position b1 = random.Point(), e1 = random.Point(), b2 = random.Point(), e2 = random.Point();
        const double d1x = double(e1.x) - b1.x, d1y = double(e1.y) - b1.y;
        const double d2x = double(e2.x) - b2.x, d2y = double(e2.y) - b2.y;
        // This is len1 * len2 times the sine of the angle between the lines. The filter below
        // therefore keeps angles with a sine of at least 0.2, about 11.5 degrees or more, where
        // rounding of the inputs moves the crossing only a little.
        const double den = d1x * d2y - d1y * d2x;
        const double len1 = std::hypot(d1x, d1y), len2 = std::hypot(d2x, d2y);
        if (len1 < 10 || len2 < 10 || std::fabs(den) < 0.2 * len1 * len2) continue;  // well conditioned only
        // Solves b1 + s * d1 = b2 + t * d2 for s; the cross product with d2 removes t. For (0,
        // 0)-(1, 1) and (0, 2)-(2, 0), den is -4 and the numerator is 0 * -2 - 2 * 2 = -4, so s =
        // 1 and the crossing is (1, 1).
        const double s = ((double(b2.x) - b1.x) * d2y - (double(b2.y) - b1.y) * d2x) / den;
        if (std::fabs(s) > 3) continue;  // crossing within reach
        ++compared;
        std::shared_ptr<Position> q;
        ASSERT_TRUE(LineLineInter(b1, e1, b2, e2, q));
        EXPECT_TRUE(IsAt(*q, b1.x + s * d1x, b1.y + s * d1y, 0, 2e-3));
    }
}

TEST(SegSegInter, CrossingMustLieOnBothSegments) {
    const struct {
        const char* name;
        Position b1, e1, b2, e2;
        bool on;
        // Kept apart from on because q is filled even when the result is false. In "outside the
        // second" the segment (0, 4)-(1, 3) stops short, yet q holds the crossing (2, 2) of the
        // two lines. Parallel and overlapping segments leave q null.
        bool crossed;  // the lines cross, so q refers to their crossing
        float x, y;
    } cases[] = {
        {"crossing", P(0, 0), P(4, 4), P(0, 4), P(4, 0), true, true, 2, 2},
        {"shared end", P(0, 0), P(2, 2), P(2, 2), P(4, 0), true, true, 2, 2},
        {"touching in the middle", P(0, 0), P(4, 0), P(2, 0), P(2, 3), true, true, 2, 0},
        {"outside the second", P(0, 0), P(4, 4), P(0, 4), P(1, 3), false, true, 2, 2},
        {"outside both", P(0, 0), P(1, 1), P(4, 0), P(3, 1), false, true, 2, 2},
        {"parallel", P(0, 0), P(4, 4), P(0, 1), P(4, 5), false, false, 0, 0},
        {"overlapping on one line", P(0, 0), P(4, 4), P(2, 2), P(6, 6), false, false, 0, 0},
        {"zero length", P(2, 2), P(2, 2), P(0, 4), P(4, 0), false, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Position> q;
        EXPECT_EQ(SegSegInter(c.b1, c.e1, c.b2, c.e2, q), c.on);
        // An assertion that stops the test, since the next check dereferences q.
        ASSERT_EQ(q != nullptr, c.crossed);
        if (c.crossed) {
            EXPECT_TRUE(IsAt(*q, c.x, c.y, 0));
        }
    }
}

TEST(SegSegInter, CrossingsOfRandomSegmentsAreFoundAtLargeCoordinates) {
    // Segments built to cross at a chosen point: the rounded crossing must still count as on both.
    PlaneRandom random;
    for (int i = 0; i < 300; ++i) {
        // Single-precision values near 400 to 500 are about 3e-5 apart, so the rounded ends no
        // longer define lines that meet exactly at (cx, cy).
        const double cx = 400 + 100 * random.Unit(), cy = -500 + 100 * random.Unit();
        // For draws from 0 to 1 the second direction is 0.5 to 2.5 radians past the first. That
        // stays clear of 0 and of 3.14, so the segments are never nearly parallel.
        const double a1 = 6.2832 * random.Unit(), a2 = a1 + 0.5 + 2 * random.Unit();
        // The crossing lies at least 1 from both begin points, and 30 and 20 from the end points.
        // It is well inside both segments, and only rounding could make the result false.
        const double t1 = 1 + 50 * random.Unit(), t2 = 1 + 50 * random.Unit();
        const Position b1 = P(float(cx - t1 * std::cos(a1)), float(cy - t1 * std::sin(a1)));
        const Position e1 = P(float(cx + 30 * std::cos(a1)), float(cy + 30 * std::sin(a1)));
        const Position b2 = P(float(cx - t2 * std::cos(a2)), float(cy - t2 * std::sin(a2)));
        const Position e2 = P(float(cx + 20 * std::cos(a2)), float(cy + 20 * std::sin(a2)));
        std::shared_ptr<Position> q;
        EXPECT_TRUE(SegSegInter(b1, e1, b2, e2, q)) << i;
        ASSERT_TRUE(q);
        EXPECT_TRUE(IsAt(*q, cx, cy, 0, 1e-3));
    }
}

// The code follows from comparing the centre distance with the sum and the difference of the
// radii. For radii 8 and 1 the difference is 7: a distance of 6.9 gives 5, and 7.5 gives 3. Equal
// circles have distance 0 and difference 0, which is the condition for touching from inside, hence
// 4.
TEST(CirclePosition, CodesOfTheRelativePositions) {
    const struct {
        const char* name;
        Position c2;
        float r1, r2;
        int16_t code;
    } cases[] = {
        {"apart", P(10, 0), 3, 4, 1},
        {"touching from outside", P(10, 0), 6, 4, 2},
        {"two common points", P(10, 0), 6, 6, 3},
        {"touching from inside", P(10, 0), 15, 5, 4},
        {"inside, centres closer than 7", P(6.9f, 0), 8, 1, 5},
        {"not inside when 7.5 apart", P(7.5f, 0), 8, 1, 3},
        {"equal circles", P(0, 0), 5, 5, 4},
        {"same centre, other radius", P(0, 0), 5, 2, 5},
        {"only x and y count", P(6, 0, 40), 5, 5, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CirclePosition(P(0, 0), c.r1, c.c2, c.r2), c.code);
    }
}

TEST(CircleCircleInter, CommonPointsAndTheirOrder) {
    const struct {
        const char* name;
        Position c1;
        float r1;
        Position c2;
        float r2;
        int16_t count;
        // The point with the larger y comes first, and with equal y the one with the larger x: (4,
        // 3) before (-4, 3), but (3, 4) before (4, -3). When the circles touch, both results hold
        // the same point.
        float x1, y1, x2, y2;
    } cases[] = {
        {"side by side", P(0, 0), 5, P(6, 0), 5, 2, 3, 4, 3, -4},
        {"one above the other", P(0, 0), 5, P(0, 6), 5, 2, 4, 3, -4, 3},
        {"moved off the origin", P(10, 20), 5, P(10, 26), 5, 2, 14, 23, 6, 23},
        {"oblique", P(0, 0), 5, P(7, 1), 5, 2, 3, 4, 4, -3},
        {"touching from outside", P(0, 0), 2, P(5, 0), 3, 1, 2, 0, 2, 0},
        {"touching from inside", P(0, 0), 5, P(0, 2), 3, 1, 0, 5, 0, 5},
        {"touching from inside, the first inside", P(0, 0), 3, P(0, 2), 5, 1, 0, -3, 0, -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Position q1 = P(0, 0, 7), q2 = P(0, 0, 8);
        EXPECT_EQ(CircleCircleInter(c.c1, c.r1, c.c2, c.r2, q1, q2), c.count);
        EXPECT_TRUE(IsAt(q1, c.x1, c.y1, 7, 1e-5));
        EXPECT_TRUE(IsAt(q2, c.x2, c.y2, 8, 1e-5));  // z is never written
    }
}

// A result of 0 covers identical circles too, although they share all their points. In the row "up
// to rounding" the centres differ by about 2e-7 and the radii by about 5e-7, which must not be
// taken for circles touching from inside.
TEST(CircleCircleInter, NoCommonPointLeavesTheResults) {
    const struct {
        const char* name;
        Position c1;
        float r1;
        Position c2;
        float r2;
    } cases[] = {
        {"apart", P(0, 0), 3, P(10, 0), 4},
        {"one inside the other", P(0, 0), 8, P(1, 0), 1},
        {"the same circle", P(2, 3), 5, P(2, 3), 5},
        {"the same circle up to rounding", P(2, 3), 5, P(2.0000002f, 3), 5.0000005f},
        {"same centre", P(2, 3), 5, P(2, 3), 1},
        {"two points at one place", P(2, 3), 0, P(2, 3), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Different start values and a tolerance of 0 reveal any write, including a swap of the
        // two.
        Position q1 = P(-7, -7), q2 = P(-8, -8);
        EXPECT_EQ(CircleCircleInter(c.c1, c.r1, c.c2, c.r2, q1, q2), 0);
        EXPECT_TRUE(IsAt(q1, -7, -7, 0, 0));
        EXPECT_TRUE(IsAt(q2, -8, -8, 0, 0));
    }
}

TEST(CircleCircleInter, PairsTouchingUpToRoundingGiveOnePointAndNoNaN) {
    // Radii and distances that are sums only up to rounding in single precision.
    const struct {
        // Summed in double, 0.1f + 0.2f is about 0.3000000045 while 0.3f is about 0.3000000119.
        // Compared exactly, the first pair would be apart and have no common point.
        Position c1;
        float r1;
        Position c2;
        float r2;
    } cases[] = {
        {P(0, 0), 0.1f, P(0.3f, 0), 0.2f},
        {P(0.1f, 0.7f), 0.3f, P(0.1f, 1.4f), 0.4f},
        {P(123.456f, -78.9f), 33.3f, P(123.456f, -12.3f), 33.3f},
        {P(0, 0), 0.3f, P(0.1f, 0), 0.2f},  // from inside
        {P(1e-3f, 2e-3f), 1e-3f, P(3e-3f, 2e-3f), 1e-3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "r1 " << c.r1 << ", r2 " << c.r2);
        Position q1 = P(-7, -7), q2 = P(-8, -8);
        const int16_t count = CircleCircleInter(c.c1, c.r1, c.c2, c.r2, q1, q2);
        // Rounding may also turn a touching pair into a slight overlap, so 2 is accepted as long
        // as the points differ; 0 is not.
        EXPECT_GE(count, 1);
        EXPECT_TRUE(IsFinite(q1) && IsFinite(q2));
        EXPECT_NEAR(DistanceXY(q1, c.c1), c.r1, 1e-4);
        EXPECT_NEAR(DistanceXY(q1, c.c2), c.r2, 1e-4);
        if (count == 2) {
            EXPECT_FALSE(q1.x == q2.x && q1.y == q2.y) << "one point reported twice";
        }
    }
}

TEST(CircleCircleInter, RandomCrossingCirclesAgreeWithTheirEquations) {
    PlaneRandom random;
    for (int i = 0; i < 300; ++i) {
        const Position c1 = random.Point();
        const float r1 = random.Radius(), r2 = random.Radius();
        // A distance well between |r1 - r2| and r1 + r2, in a random direction.
        const double d = std::fabs(r1 - r2) + (0.1 + 0.8 * random.Unit()) * (r1 + r2 - std::fabs(r1 - r2));
        // The distance above keeps a tenth of the allowed span free at both ends. For radii 5 and
        // 3 it runs from 2 + 0.1 * 6 = 2.6 to 2 + 0.9 * 6 = 7.4, inside the limits 2 and 8, so
        // rounding c2 cannot turn the pair into a touching one.
        const double angle = 6.2832 * random.Unit();
        const Position c2 = P(float(c1.x + d * std::cos(angle)), float(c1.y + d * std::sin(angle)));
        Position q1, q2;
        ASSERT_EQ(CircleCircleInter(c1, r1, c2, r2, q1, q2), 2);
        for (const Position* q : {&q1, &q2}) {
            EXPECT_NEAR(DistanceXY(*q, c1), r1, 1e-3);
            EXPECT_NEAR(DistanceXY(*q, c2), r2, 1e-3);
        }
        EXPECT_GE(q1.y, q2.y);
    }
}

TEST(LineCircleInter, WhichPointsLieOnTheSegment) {
    const Position c = P(0, 0);
    const struct {
        const char* name;
        Position begin, end;
        // 4 means both points lie on the segment, 2 only q1, 3 only q2, and 1 a tangent point on
        // it. 0 does not mean that the results are unset: in "neither" the segment ends inside the
        // circle, yet q1 and q2 hold the crossings of the whole line, x = 4 and -4 from the root
        // of 25 - 9.
        int16_t code;
        float x1, y1, x2, y2;
    } cases[] = {
        {"both", P(-10, 3), P(10, 3), 4, 4, 3, -4, 3},
        {"only q1", P(0, 3), P(10, 3), 2, 4, 3, -4, 3},
        {"only q2", P(-10, 3), P(0, 3), 3, 4, 3, -4, 3},
        {"neither", P(-1, 3), P(1, 3), 0, 4, 3, -4, 3},
        {"vertical", P(3, -10), P(3, 10), 4, 3, 4, 3, -4},
        {"oblique", P(-10, -5), P(10, 5), 4, float(2 * std::sqrt(5.0)), float(std::sqrt(5.0)),
         float(-2 * std::sqrt(5.0)), float(-std::sqrt(5.0))},
        {"tangent", P(-10, 5), P(10, 5), 1, 0, 5, 0, 5},
        {"tangent off the segment", P(1, 5), P(10, 5), 0, 0, 5, 0, 5},
        {"tangent, vertical", P(-5, -1), P(-5, 1), 1, -5, 0, -5, 0},
        {"tangent, vertical, off the segment", P(-5, 1), P(-5, 2), 0, -5, 0, -5, 0},
    };
    for (const auto& c2 : cases) {
        SCOPED_TRACE(c2.name);
        Position q1 = P(0, 0, 7), q2 = P(0, 0, 8);
        EXPECT_EQ(LineCircleInter(c, 5, c2.begin, c2.end, q1, q2), c2.code);
        EXPECT_TRUE(IsAt(q1, c2.x1, c2.y1, 7, 1e-5));
        EXPECT_TRUE(IsAt(q2, c2.x2, c2.y2, 8, 1e-5));
    }
}

// Here 0 comes with untouched results, unlike the rows above where the line meets the circle
// outside the segment. Two equal points define no line, so even a point on the circle such as (3,
// 4) gives nothing.
TEST(LineCircleInter, NoCommonPointLeavesTheResults) {
    const struct {
        const char* name;
        Position begin, end;
    } cases[] = {
        {"passes by", P(-10, 6), P(10, 6)},
        {"line without length", P(1, 1), P(1, 1)},
        {"line without length on the circle", P(3, 4), P(3, 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Position q1 = P(-7, -7), q2 = P(-8, -8);
        EXPECT_EQ(LineCircleInter(P(0, 0), 5, c.begin, c.end, q1, q2), 0);
        EXPECT_TRUE(IsAt(q1, -7, -7, 0, 0));
        EXPECT_TRUE(IsAt(q2, -8, -8, 0, 0));
    }
}

TEST(LineCircleInter, RandomSecantsAgreeWithTheEquations) {
    PlaneRandom random;
    for (int i = 0; i < 300; ++i) {
        const Position c = random.Point();
        const float r = random.Radius();
        // A line at a distance well inside the radius, in a random direction, long enough to hold both.
        const double angle = 6.2832 * random.Unit(), offset = r * (1.8 * random.Unit() - 0.9);
        // (nx, ny) is the unit normal of the line and (ny, -nx) its direction. The ends lie 100 to
        // either side of the foot of the centre, while half the chord is at most the radius, 60.
        // Both crossings are thus on the segment, and code 4 is the only right answer.
        const double nx = std::cos(angle), ny = std::sin(angle);
        const Position begin = P(float(c.x + offset * nx + 100 * ny), float(c.y + offset * ny - 100 * nx));
        const Position end = P(float(c.x + offset * nx - 100 * ny), float(c.y + offset * ny + 100 * nx));
        Position q1, q2;
        ASSERT_EQ(LineCircleInter(c, r, begin, end, q1, q2), 4) << i;
        for (const Position* q : {&q1, &q2}) {
            EXPECT_NEAR(DistanceXY(*q, c), r, 1e-3);
            EXPECT_NEAR(LineDistance(*q, begin, end), 0, 1e-3);
        }
        EXPECT_GE(q1.y, q2.y);
    }
}
