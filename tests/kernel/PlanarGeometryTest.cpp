// Planar primitives: direction angles, feet and projections, points on circles and arcs, turned
// directions and the box test.
#include "kernel/PlanarGeometry.h"

#include "KernelTestSupport.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Geometry;
using kerneltest::IsAt;
using kerneltest::P;

TEST(GetAngle, QuadrantsAndTheAxes) {
    const float steep = float(std::atan(double(float(1 / double(0.0001f)))));
    const struct {
        Position to;
        float angle;
    } cases[] = {
        {P(0, 0), 0},                                     // equal points
        {P(1, 1), float(std::atan(1.0))},                 // first quadrant
        {P(-1, 1), float(3.1416 - std::atan(1.0))},       // second
        {P(-1, -1), float(std::atan(1.0) + 3.1416)},      // third
        {P(1, -1), float(6.2832 - std::atan(1.0))},       // fourth
        {P(1, 0), 0},                                     // positive x axis
        {P(-1, 0), 3.1416f},                              // negative x axis
        {P(0, 1), steep},                                 // x equal: divisor 0.0001
        {P(0, -1), float(double(steep) + 3.1416)},
        {P(2, 2 * std::sqrt(3.0f)), float(std::atan(double(std::sqrt(3.0f))))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "to (" << c.to.x << ", " << c.to.y << ")");
        EXPECT_FLOAT_EQ(GetAngle(P(0, 0), c.to), c.angle);
    }
    // Only x and y count; the result is relative to the first point.
    EXPECT_FLOAT_EQ(GetAngle(P(5, 5, 9), P(6, 6, -3)), float(std::atan(1.0)));
}

TEST(GetAngle, HugeQuotientStaysAQuarterTurn) {
    EXPECT_NEAR(GetAngle(P(0, 0), P(0, 3e38f)), 1.5708, 1e-4);
}

TEST(Distance, IsMeasuredInSpace) {
    EXPECT_FLOAT_EQ(Distance(P(1, 2, 3), P(4, 6, 15)), 13);
    EXPECT_FLOAT_EQ(Distance(P(1, 2, 3), P(1, 2, 3)), 0);
}

// Feet on the line through a and b, with and without the rule for points far off the plane z = 0.
TEST(PerpFoot, FootOnTheLineAndTheFarPointRule) {
    const struct {
        const char* name;
        Position p, a, b, foot;
        float distance;
    } cases[] = {
        {"plain", P(1, 1, 0), P(0, 0, 0), P(4, 0, 0), P(1, 0, 0), 1},
        {"beyond b", P(6, -2, 0), P(0, 0, 0), P(4, 0, 0), P(6, 0, 0), 2},
        {"in space", P(1, 0, 0), P(0, 0, 0), P(1, 1, 1), P(1 / 3.f, 1 / 3.f, 1 / 3.f), std::sqrt(2 / 3.f)},
        {"far point is dropped on z = 0", P(0, 0, 1000), P(0, 0, 0), P(0, 0, 1), P(0, 0, 0), 1000},
        {"z of 800 is not far", P(0, 0, 800), P(0, 0, 0), P(0, 0, 1), P(0, 0, 800), 0},
        {"coincident line points give a", P(3, 4, 0), P(0, 0, 0), P(0, 0, 0), P(0, 0, 0), 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(IsAt(*PerpFoot(c.p, c.a, c.b), c.foot));
        EXPECT_NEAR(PointLineDistance(c.p, c.a, c.b), c.distance, 1e-5);
    }
}

TEST(ProjectOnSegment, HoldsTheFootOnTheKindsEnds) {
    const Position a = P(0, 0, 0), b = P(2, 0, 0);
    enum { Segment = 1, Line = 2, Ray = 3, Vector = 4, Other = 9 };
    const struct {
        Position p;
        int kind;
        Position expected;
    } cases[] = {
        {P(3, 1), Segment, b},     {P(3, 1), Line, P(3, 0)},   {P(3, 1), Ray, P(3, 0)},
        {P(3, 1), Vector, b},      {P(3, 1), Other, P(3, 0)},  {P(-1, 1), Segment, a},
        {P(-1, 1), Line, P(-1, 0)}, {P(-1, 1), Ray, a},        {P(-1, 1), Vector, a},
        {P(1, 5), Segment, P(1, 0)}, {P(1, 5), Ray, P(1, 0)},
        // No far-point rule here.
        {P(1, 0, 1000), Line, P(1, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "p (" << c.p.x << ", " << c.p.y << ") kind " << c.kind);
        EXPECT_TRUE(IsAt(*ProjectOnSegment(c.p, a, b, c.kind), c.expected));
    }
    for (int kind : {1, 2, 3, 4}) EXPECT_TRUE(IsAt(*ProjectOnSegment(P(5, 5), a, a, kind), a)) << kind;
    EXPECT_TRUE(IsAt(*ProjectOnSegment(P(0, 0, 1000), P(0, 0, 0), P(0, 0, 1), 2), 0, 0, 1000));
}

TEST(PointOnCircle, DirectionFromCRadiusFromTheCircle) {
    // Circle about (1, 1, 2) through (4, 5, 2): radius 5; the result lies in z = 0.
    const auto q = PointOnCircle(P(3, 3, 7), P(1, 1, 0), P(1, 1, 2), P(4, 5, 2));
    const double h = 5 * std::cos(std::atan(1.0));
    EXPECT_TRUE(IsAt(*q, 1 + h, 1 + h, 0, 1e-4));
}

// An arc of radius 1 about the origin whose begin and end points lie at the given directions.
class PointOnArcTest : public testing::Test {
protected:
    static Position At(double angle) { return P(float(std::cos(angle)), float(std::sin(angle))); }
    static double DirectionOf(const Position& q) { return GetAngle(P(0, 0), q); }
    static double Clamped(double begin, double end, double direction, const Position* mid = nullptr) {
        const Position from = At(begin), to = At(end), p = At(direction);
        const auto q = PointOnArc(p, P(0, 0), P(0, 0), from, to, mid);
        EXPECT_NEAR(std::hypot(q->x, q->y), 1, 1e-5);
        EXPECT_EQ(q->z, 0);
        return DirectionOf(*q);
    }
};

TEST_F(PointOnArcTest, ArcCrossingAngleZeroKeepsDirectionsOnItsSweep) {
    // Counter-clockwise from 5.5 through 0 to 0.5: directions on it stay, others go to the nearer end.
    const struct {
        double direction, expected;
    } cases[] = {{6.0, 6.0}, {0.2, 0.2}, {5.6, 5.6}, {2.0, 0.5}, {4.0, 5.5}, {0.7, 0.5}, {5.3, 5.5}};
    for (const auto& c : cases) EXPECT_NEAR(Clamped(5.5, 0.5, c.direction), c.expected, 1e-3) << c.direction;
}

TEST_F(PointOnArcTest, ArcBelowAngleZeroMovesOffDirectionsToTheNearerEnd) {
    const struct {
        double direction, expected;
    } cases[] = {{1.5, 1.5}, {2.5, 2.0}, {0.5, 1.0}, {6.0, 1.0}, {4.0, 2.0}};
    for (const auto& c : cases) EXPECT_NEAR(Clamped(1.0, 2.0, c.direction), c.expected, 1e-3) << c.direction;
}

TEST_F(PointOnArcTest, MiddlePointChoosesTheSideOfTheArc) {
    // Begin at 2.0, end at 1.0. Through 1.5 the arc is the short side between them; through 4.0 it
    // is the long side counter-clockwise from 2.0 round to 1.0.
    const Position shortSide = At(1.5), longSide = At(4.0);
    EXPECT_NEAR(Clamped(2.0, 1.0, 1.2, &shortSide), 1.2, 1e-3);
    EXPECT_NEAR(Clamped(2.0, 1.0, 3.0, &shortSide), 2.0, 1e-3);
    EXPECT_NEAR(Clamped(2.0, 1.0, 3.0, &longSide), 3.0, 1e-3);
    EXPECT_NEAR(Clamped(2.0, 1.0, 1.2, &longSide), 1.0, 1e-3);
}

TEST_F(PointOnArcTest, RadiusAndPlacementComeFromTheArcsCentre) {
    // Directions are seen from c (the origin); the point is placed about the arc's centre (5, 5)
    // at its begin distance 3. Seen from c the arc spans about 1.012 to 1.190.
    const auto q = PointOnArc(P(1, 2), P(0, 0), P(5, 5), P(5, 8), P(2, 5));
    const double direction = std::atan(2.0);
    EXPECT_TRUE(IsAt(*q, 5 + 3 * std::cos(direction), 5 + 3 * std::sin(direction), 0, 1e-5));
}

TEST(DirectedPoint2D, TurnsTheDirectionAndPlacesBothPoints) {
    Position q1 = P(0, 0, 7), q2 = P(0, 0, 8);
    ASSERT_TRUE(DirectedPoint2D(P(1, 1), P(4, 1), 1.5708f, 2, q1, q2));
    EXPECT_TRUE(IsAt(q1, 1, 3, 7, 1e-4));
    EXPECT_TRUE(IsAt(q2, 1, 503, 8, 1e-2));

    // The unit vector uses the distance in space; z stays as it was.
    ASSERT_TRUE(DirectedPoint2D(P(0, 0, 5), P(3, 4, 5), 0, 10, q1, q2));
    EXPECT_TRUE(IsAt(q1, 6, 8, 7, 1e-4));
    EXPECT_TRUE(IsAt(q2, 306, 408, 8, 1e-3));
}

TEST(DirectedPoint2D, DifferentZShowsTheMessageAndLeavesTheResults) {
    RecordingUserInterface ui;
    Position q1 = P(9, 9, 9), q2 = P(8, 8, 8);
    EXPECT_FALSE(DirectedPoint2D(P(0, 0, 0), P(1, 0, 1), 1, 1, q1, q2));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "The start point and end point of the given line must have the same z value.");
    EXPECT_EQ(ui.messages[0].style, UserInterface::OkOnly);
    EXPECT_EQ(ui.messages[0].title, "Nelvora");
    EXPECT_TRUE(IsAt(q1, 9, 9, 9, 0));
    EXPECT_TRUE(IsAt(q2, 8, 8, 8, 0));
}

TEST(DirectedPoint2D, CoincidentPointsGiveNoDirection) {
    RecordingUserInterface ui;
    Position q1 = P(9, 9, 9), q2 = P(8, 8, 8);
    EXPECT_FALSE(DirectedPoint2D(P(2, 3, 1), P(2, 3, 1), 1, 1, q1, q2));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(IsAt(q1, 9, 9, 9, 0));
    EXPECT_TRUE(IsAt(q2, 8, 8, 8, 0));
}

TEST(DirectedPoint2D, ResultMayBeTheStartPoint) {
    Position p1 = P(1, 1), q2;
    ASSERT_TRUE(DirectedPoint2D(p1, P(4, 1), 0, 2, p1, q2));
    EXPECT_TRUE(IsAt(p1, 3, 1, 0, 1e-5));
    EXPECT_TRUE(IsAt(q2, 503, 1, 0, 1e-3));
}

TEST(InBox, StrictlyInsideInXAndY) {
    BoundingBox box;
    box.MinX = 0, box.MaxX = 10, box.MinY = 0, box.MaxY = 10, box.MinZ = 0, box.MaxZ = 1;
    const struct {
        Position p;
        bool inside;
    } cases[] = {{P(5, 5), true}, {P(5, 5, 1000), true}, {P(0, 5), false},  {P(10, 5), false},
                 {P(5, 0), false}, {P(5, 10), false},   {P(11, 5), false}, {P(5, -1), false}};
    for (const auto& c : cases) EXPECT_EQ(InBox(box, c.p), c.inside) << c.p.x << ", " << c.p.y << ", " << c.p.z;
}

TEST(MinMax, SmallerAndLarger) {
    EXPECT_EQ(MinS(1, 2), 1);
    EXPECT_EQ(MinS(2, -1), -1);
    EXPECT_EQ(MaxS(1, 2), 2);
    EXPECT_EQ(MaxS(2, -1), 2);
}
