// Intersections through sampled polylines: arcs, circles and curves crossed edge by edge.
#include "kernel/PolylineIntersections.h"

#include "KernelTestSupport.h"
#include "common/VbError.h"
#include "figures/ArcKind.h"
#include "figures/CircleKind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <random>

using namespace Geometry;
using kerneltest::IsAt;
using kerneltest::P;
using kerneltest::SP;

namespace {

// Copies every position into a shared object of its own, so a test can set one vertex to null in a
// copied list and leave the first list as it was.
Polyline Line(std::initializer_list<Position> points) {
    Polyline list;
    for (const Position& p : points) list.push_back(std::make_shared<Position>(p));
    return list;
}

// The functions under test take the number of points as a separate int32_t, hence the cast from
// the list's unsigned size.
int32_t CountOf(const Polyline& points) { return static_cast<int32_t>(points.size()); }

// A circle of stored centre and radius.
CCircle Circle(float cx, float cy, float r) {
    CCircle circle;
    circle.CType = CircleKind::StoredRadius;
    circle.SetPCenter(SP(cx, cy));
    circle.SetR(r);
    return circle;
}

// An arc about a centre, counter-clockwise from the direction of its begin to that of its end.
CArc Arc(Position centre, Position begin, Position end) {
    // In the tests below begin and end lie at the same distance, 10, from the centre, so both ends
    // are points of the arc as well as directions.
    CArc arc;
    arc.AType = ArcKind::CentreAndEnds;
    arc.SetPCenter(std::make_shared<Position>(centre));
    arc.pBegin = std::make_shared<Position>(begin);
    arc.pEnd = std::make_shared<Position>(end);
    return arc;
}

// The curve y = slope x + offset from x = -10 to 10 as a polyline of 21 points.
Polyline StraightCurve(float slope, float offset) {
    Polyline curve;
    // Counting from -10 to 10 inclusive gives edges one unit wide in x. With slope 0 and offset 6
    // the curve is the level line y = 6, long enough to pass the crossings at x = -8 and x = 8
    // with a circle of radius 10.
    for (int i = -10; i <= 10; ++i) curve.push_back(SP(float(i), slope * i + offset));
    return curve;
}

// Sagitta of an edge of a 50-edge polyline of radius 10: how far a sampled crossing may lie off the
// exact one.
constexpr double kSampling = 0.05;

}  // namespace

TEST(LinePolylineInter, CrossingsComeInTheOrderOfThePolyline) {
    // The edges rise and fall at slope 1 between peaks at (2, 2) and (6, 2). A level line at y = 1
    // meets them at x = 1, 3, 5 and 7, but there are just two output points, so the count stops at
    // 2 and the first two along the polyline are expected.
    const Polyline zigzag = Line({P(0, 0), P(2, 2), P(4, 0), P(6, 2), P(8, 0)});
    // An expected (-7, -7) means that the output keeps its starting value. In the last case the
    // segment follows y = 3 - x / 2 and starts on the peak (2, 2), where two edges end, yet that
    // peak counts once. It then meets the edge y = x - 4 where 1.5 x = 7, at (14/3, 2/3).
    const struct {
        const char* name;
        Position begin, end;
        int16_t count;
        Position first, second;
    } cases[] = {
        {"two of four crossings", P(-1, 1), P(9, 1), 2, P(1, 1), P(3, 1)},
        {"right to left is the same order", P(9, 1), P(-1, 1), 2, P(1, 1), P(3, 1)},
        {"one crossing", P(-1, 1), P(2, 1), 1, P(1, 1), P(-7, -7)},
        {"none", P(-1, 3), P(9, 3), 0, P(-7, -7), P(-7, -7)},
        {"through the shared vertices counts each once", P(-1, 2), P(9, 2), 2, P(2, 2), P(6, 2)},
        {"from a vertex, then an edge", P(2, 2), P(5, 0.5f), 2, P(2, 2), P(14 / 3.f, 2 / 3.f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh placeholders for each case, since a result left over from the case before would
        // hide an output that was not written.
        auto q1 = SP(-7, -7), q2 = SP(-7, -7);
        EXPECT_EQ(LinePolylineInter(zigzag, CountOf(zigzag), c.begin, c.end, q1, q2), c.count);
        EXPECT_TRUE(IsAt(*q1, c.first, 1e-5));
        EXPECT_TRUE(IsAt(*q2, c.second, 1e-5));
    }
}

TEST(LinePolylineInter, OnlyTheGivenCountOfPointsIsSearched) {
    const Polyline zigzag = Line({P(0, 0), P(2, 2), P(4, 0), P(6, 2), P(8, 0)});
    std::shared_ptr<Position> q1, q2;
    // Two points make one edge, (0, 0) to (2, 2), so the crossing at (1, 1) is found and the one
    // at (3, 1) is not. No points give no edge and a count of 0, while 6 exceeds the five stored
    // points and is an error.
    EXPECT_EQ(LinePolylineInter(zigzag, 2, P(-1, 1), P(9, 1), q1, q2), 1);
    EXPECT_EQ(LinePolylineInter(zigzag, 0, P(-1, 1), P(9, 1), q1, q2), 0);
    EXPECT_THROW(LinePolylineInter(zigzag, 6, P(-1, 1), P(9, 1), q1, q2), SubscriptError);
    Polyline gap = zigzag;
    // The missing vertex is the fourth, behind both edges that supply the two crossings at x = 1
    // and x = 3. The error expected here therefore means that the search must not end quietly once
    // two crossings are known.
    gap[3] = nullptr;
    EXPECT_THROW(LinePolylineInter(gap, CountOf(gap), P(-1, 1), P(9, 1), q1, q2), ObjectNotSetError);
}

TEST(PolylinePolylineInter, OrderOfTheFirstThenTheSecondAndVerticesOnce) {
    const Polyline zigzag = Line({P(0, 0), P(2, 2), P(4, 0), P(6, 2), P(8, 0)});
    // Crossings are ordered by the edges of the zigzag first, so reversing the level line changes
    // nothing. The case with two crossings on one edge goes down x = 0.5, along y = 0 below the
    // edge y = x, and up x = 1.5, which gives (0.5, 0.5) before (1.5, 1.5). The case that shares a
    // vertex also ends exactly on the last edge at (7, 1), and that end counts.
    const struct {
        const char* name;
        Polyline other;
        int16_t count;
        Position first, second;
    } cases[] = {
        {"level line", Line({P(-1, 1), P(9, 1)}), 2, P(1, 1), P(3, 1)},
        {"level line, reversed", Line({P(9, 1), P(-1, 1)}), 2, P(1, 1), P(3, 1)},
        // Both crossings lie on the first edge of the zigzag: the second polyline's order decides.
        {"two crossings on one edge", Line({P(0.5f, 2), P(0.5f, 0), P(1.5f, 0), P(1.5f, 2)}), 2, P(0.5f, 0.5f),
         P(1.5f, 1.5f)},
        {"sharing a vertex with the zigzag", Line({P(2, 2), P(2, 4), P(7, 4), P(7, 1)}), 2, P(2, 2), P(7, 1)},
        {"apart", Line({P(0, 5), P(8, 5)}), 0, P(-7, -7), P(-7, -7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto q1 = SP(-7, -7), q2 = SP(-7, -7);
        EXPECT_EQ(PolylinePolylineInter(zigzag, CountOf(zigzag), c.other, CountOf(c.other), q1, q2), c.count);
        EXPECT_TRUE(IsAt(*q1, c.first, 1e-5));
        EXPECT_TRUE(IsAt(*q2, c.second, 1e-5));
    }
}

TEST(LineArcInter, CrossingsOfTheSampledArc) {
    // Begin at angle 0 and end at 180 degrees, running counter-clockwise, keep the half with y >=
    // 0. A vertical at x = 6 would meet the whole circle at (6, 8) and (6, -8), but the arc has
    // just the upper one.
    const CArc upperHalf = Arc(P(0, 0), P(10, 0), P(-10, 0));
    const struct {
        const char* name;
        Position begin, end;
        int16_t count;
        Position first, second;
    } cases[] = {
        // Hits run along the arc from its begin: the right one first.
        {"level chord", P(-20, 6), P(20, 6), 2, P(8, 6), P(-8, 6)},
        {"the lower half is not part of the arc", P(-20, -6), P(20, -6), 0, P(-7, -7), P(-7, -7)},
        {"vertical, crossing once", P(6, -20), P(6, 20), 1, P(6, 8), P(-7, -7)},
        {"segment ending inside", P(0, 6), P(20, 6), 1, P(8, 6), P(-7, -7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto q1 = SP(-7, -7), q2 = SP(-7, -7);
        EXPECT_EQ(LineArcInter(upperHalf, c.begin, c.end, q1, q2), c.count);
        // For 50 edges round a circle of radius 10 the sagitta is 10 * (1 - cos(pi / 50)), about
        // 0.02. A level line meets the circle at (8, 6) at a slant, which stretches the shift
        // along the line to about 0.02 / 0.8 = 0.025, still below kSampling.
        EXPECT_TRUE(IsAt(*q1, c.first.x, c.first.y, 0, kSampling));
        EXPECT_TRUE(IsAt(*q2, c.second.x, c.second.y, 0, kSampling));
    }
}

TEST(CircleArcInter, ArcsAndCirclesThroughTheirPolylines) {
    const CArc upperHalf = Arc(P(0, 0), P(10, 0), P(-10, 0));
    auto q1 = SP(-7, -7), q2 = SP(-7, -7);
    // The circle about (0, 12) with radius 10 meets the upper half circle at (+-8, 6).
    EXPECT_EQ(CircleArcInter(upperHalf, Circle(0, 12, 10), q1, q2), 2);
    EXPECT_TRUE(IsAt(*q1, 8, 6, 0, kSampling));
    EXPECT_TRUE(IsAt(*q2, -8, 6, 0, kSampling));

    q1 = SP(-7, -7);
    q2 = SP(-7, -7);
    // Mirrored below the x axis, the circle meets the whole circle of radius 10 at (8, -6) and
    // (-8, -6), both on the half that the arc leaves out. The zero tolerance that follows checks
    // that q1 was not touched.
    EXPECT_EQ(CircleArcInter(upperHalf, Circle(0, -12, 10), q1, q2), 0);
    EXPECT_TRUE(IsAt(*q1, -7, -7, 0, 0));

    // A quarter of the circle about (12, 0) crosses the upper half once.
    const CArc quarterOnRight = Arc(P(12, 0), P(12, 10), P(2, 0));
    // The arc runs from (12, 10) over the top left to (2, 0). The two full circles meet at (6, 8)
    // and (6, -8), as 36 + 64 = 100 for both centres, and the lower point is on neither arc.
    EXPECT_EQ(ArcArcInter(upperHalf, quarterOnRight, q1, q2), 1);
    EXPECT_TRUE(IsAt(*q1, 6, 8, 0, kSampling));
}

TEST(CurveIntersections, CurvesEnterAsTheirPolylines) {
    auto q1 = SP(-7, -7), q2 = SP(-7, -7);
    // The circle starts at angle 0 and runs counter-clockwise: (8, 6) first, then (-8, 6).
    EXPECT_EQ(CircleCurveInter(Circle(0, 0, 10), StraightCurve(0, 6), q1, q2), 2);
    EXPECT_TRUE(IsAt(*q1, 8, 6, 0, kSampling));
    EXPECT_TRUE(IsAt(*q2, -8, 6, 0, kSampling));

    q1 = SP(-7, -7);
    q2 = SP(-7, -7);
    // From (0, 10) counter-clockwise to (0, -10) is the left half, so of the two crossings with y
    // = 6 just (-8, 6) remains, and it goes into q1 although the circle reported it second.
    EXPECT_EQ(ArcCurveInter(Arc(P(0, 0), P(0, 10), P(0, -10)), StraightCurve(0, 6), q1, q2), 1);
    EXPECT_TRUE(IsAt(*q1, -8, 6, 0, kSampling));
    EXPECT_TRUE(IsAt(*q2, -7, -7, 0, 0));

    // A curve without points is valid input and gives no crossing, not an error.
    EXPECT_EQ(CircleCurveInter(Circle(0, 0, 10), Polyline{}, q1, q2), 0);
}

TEST(CurveIntersections, RandomLinesAgreeWithTheExactCircle) {
    std::mt19937 random(4112);
    std::uniform_real_distribution<float> unit(0, 1);
    const CCircle circle = Circle(3, -2, 10);
    for (int i = 0; i < 100; ++i) {
        // The offset from the centre lies between -8 and 8, so the line stays clear of a tangent
        // to the radius of 10 and half its chord is at least sqrt(100 - 64) = 6. Nearer the rim
        // the sampled edges would shift the crossings much more.
        const double angle = 6.2832 * unit(random), offset = 10 * (1.6 * unit(random) - 0.8);
        const double nx = std::cos(angle), ny = std::sin(angle);
        // (nx, ny) is the line's unit normal and (fx, fy) the foot of the perpendicular from the
        // centre (3, -2). The curve is one edge reaching 30 to both sides of that foot, well
        // outside the circle.
        const double fx = 3 + offset * nx, fy = -2 + offset * ny;
        const Polyline curve =
            Line({P(float(fx + 30 * ny), float(fy - 30 * nx)), P(float(fx - 30 * ny), float(fy + 30 * nx))});
        std::shared_ptr<Position> q1, q2;
        // Fatal on a mismatch, because the outputs start as null and are dereferenced below.
        ASSERT_EQ(CircleCurveInter(circle, curve, q1, q2), 2) << i;
        const double h = std::sqrt(100 - offset * offset);
        for (const auto& q : {q1, q2}) {
            // On the line, and as near the exact circle as the polyline comes.
            EXPECT_NEAR((q->x - fx) * nx + (q->y - fy) * ny, 0, 1e-3);
            const double along = std::fabs((q->x - fx) * ny - (q->y - fy) * nx);
            EXPECT_NEAR(along, h, 0.2);
        }
        // The checks in the loop would accept the same crossing twice. Demanding nearly the full
        // chord between the two puts them on opposite sides of the foot.
        EXPECT_GT(std::hypot(q1->x - q2->x, q1->y - q2->y), 2 * h - 0.4);
    }
}
