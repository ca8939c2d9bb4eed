// Triangle centres against the worked values, against their formulas in double precision, and on
// corners that make no triangle.
#include "kernel/TriangleCentres.h"

#include "KernelTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

using namespace Geometry;
using kerneltest::IsAt;
using kerneltest::P;

namespace {

struct Xy {
    double x, y;
};

Xy XyOf(const Position& p) { return {p.x, p.y}; }
double Length(Xy a, Xy b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Angle at corner p of the triangle p, q, r in radians.
double AngleAt(Xy p, Xy q, Xy r) {
    const double dot = (q.x - p.x) * (r.x - p.x) + (q.y - p.y) * (r.y - p.y);
    return std::acos(std::fmax(-1.0, std::fmin(1.0, dot / (Length(p, q) * Length(p, r)))));
}

Xy ExactCircumcentre(Xy a, Xy b, Xy c) {
    const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    return {(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
            (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
}

// Weiszfeld's iteration for the point with the smallest sum of distances (not at a corner).
Xy ExactFermat(Xy a, Xy b, Xy c) {
    Xy p{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
    for (int i = 0; i < 5000; ++i) {
        double wx = 0, wy = 0, w = 0;
        for (const Xy& q : {a, b, c}) {
            const double d = Length(p, q);
            wx += q.x / d;
            wy += q.y / d;
            w += 1 / d;
        }
        p = {wx / w, wy / w};
    }
    return p;
}

double DistanceSum(Xy p, Xy a, Xy b, Xy c) { return Length(p, a) + Length(p, b) + Length(p, c); }

}  // namespace

TEST(Atan2, QuadrantsAndAxes) {
    const double pi = 3.1416;
    const struct {
        float y, x;
        double angle;
    } cases[] = {
        {1, 0, pi / 2},
        {-1, 0, -pi / 2},
        {0, 0, 0},
        {0, 1, 0},
        {0, -1, pi},
        {1, 1, std::atan(1.0)},
        {-1, -1, std::atan(1.0) - pi},
        {1, -1, pi - std::atan(1.0)},
        {-1, 1, -std::atan(1.0)},
        {3, -4, std::atan(-0.75) + pi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        EXPECT_FLOAT_EQ(Atan2(c.y, c.x), float(c.angle));
    }
}

TEST(TriangleCentres, WorkedValues) {
    const Position a = P(0, 0), b = P(4, 0), c = P(0, 4);
    EXPECT_TRUE(IsAt(*Circumcenter(a, b, c), 2, 2, 0));
    EXPECT_TRUE(IsAt(*Barycenter(a, b, c), 4 / 3.0, 4 / 3.0, 0));
    EXPECT_TRUE(IsAt(*Orthocenter(a, b, c), 0, 0, 0));
    // The bisectors' angles take pi as 3.1416.
    EXPECT_TRUE(IsAt(*Incenter(P(0, 0), P(4, 0), P(0, 3)), 1, 1, 0, 1e-4));
    // The order of the corners does not matter.
    EXPECT_TRUE(IsAt(*Incenter(P(0, 3), P(0, 0), P(4, 0)), 1, 1, 0, 1e-4));
    EXPECT_TRUE(IsAt(*Circumcenter(c, a, b), 2, 2, 0));
    EXPECT_TRUE(IsAt(*Orthocenter(b, c, a), 0, 0, 0));
}

// Only x and y count: corners at different heights give the centres of their shadow, at z = 0.
TEST(TriangleCentres, HeightsOfTheCornersAreNotRead) {
    const Position a = P(0, 0, 1), b = P(4, 0, 2), c = P(0, 4, 3);
    EXPECT_TRUE(IsAt(*Circumcenter(a, b, c), 2, 2, 0));
    EXPECT_TRUE(IsAt(*Barycenter(a, b, c), 4 / 3.0, 4 / 3.0, 0));
    EXPECT_TRUE(IsAt(*Orthocenter(a, b, c), 0, 0, 0));
    EXPECT_TRUE(IsAt(*Incenter(P(0, 0, 5), P(4, 0, -1), P(0, 3, 2)), 1, 1, 0, 1e-4));
}

TEST(TriangleCentres, RandomTrianglesAgreeWithTheFormulas) {
    std::mt19937 random(4115);
    std::uniform_real_distribution<float> coordinate(-100, 100);
    int compared = 0;
    while (compared < 300) {
        const Position a = P(coordinate(random), coordinate(random)), b = P(coordinate(random), coordinate(random)),
                       c = P(coordinate(random), coordinate(random));
        const Xy A = XyOf(a), B = XyOf(b), C = XyOf(c);
        const double smallest = std::fmin(AngleAt(A, B, C), std::fmin(AngleAt(B, C, A), AngleAt(C, A, B)));
        if (smallest < 0.35 || Length(A, B) < 5 || Length(B, C) < 5 || Length(C, A) < 5) continue;
        ++compared;
        SCOPED_TRACE(compared);
        const Xy O = ExactCircumcentre(A, B, C);
        const double ab = Length(A, B), bc = Length(B, C), ca = Length(C, A), perimeter = ab + bc + ca;
        // Single-precision corners 100 units out: a few thousandths.
        const double tolerance = 5e-3;
        EXPECT_TRUE(IsAt(*Circumcenter(a, b, c), O.x, O.y, 0, tolerance));
        EXPECT_TRUE(IsAt(*Orthocenter(a, b, c), A.x + B.x + C.x - 2 * O.x, A.y + B.y + C.y - 2 * O.y, 0, tolerance));
        EXPECT_TRUE(IsAt(*Barycenter(a, b, c), (A.x + B.x + C.x) / 3, (A.y + B.y + C.y) / 3, 0, tolerance));
        EXPECT_TRUE(IsAt(*Incenter(a, b, c), (bc * A.x + ca * B.x + ab * C.x) / perimeter,
                         (bc * A.y + ca * B.y + ab * C.y) / perimeter, 0, tolerance));
    }
}

TEST(TriangleCentres, CornersWithoutATriangleGiveTheOriginWithoutNaN) {
    const struct {
        const char* name;
        Position a, b, c;
    } cases[] = {
        {"collinear", P(1, 1), P(2, 2), P(4, 4)},
        {"collinear, vertical", P(3, 0), P(3, 5), P(3, -2)},
        {"two corners at one place", P(1, 2), P(1, 2), P(5, 7)},
        {"all at one place", P(2, 3), P(2, 3), P(2, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(IsAt(*Circumcenter(c.a, c.b, c.c), 0, 0, 0, 0));
        EXPECT_TRUE(IsAt(*Orthocenter(c.a, c.b, c.c), 0, 0, 0, 0));
        EXPECT_TRUE(IsAt(*Barycenter(c.a, c.b, c.c), 0, 0, 0, 0));
        const auto in = Incenter(c.a, c.b, c.c);
        EXPECT_TRUE(std::isfinite(in->x) && std::isfinite(in->y) && std::isfinite(in->z));
        const auto fermat = FermatPoint(c.a, c.b, c.c);
        EXPECT_TRUE(std::isfinite(fermat->x) && std::isfinite(fermat->y));
    }
}

TEST(FermatPoint, WorkedValuesWithinTheFinalStep) {
    const struct {
        const char* name;
        Position a, b, c;
        double x, y;
    } cases[] = {
        {"right triangle", P(0, 0), P(4, 0), P(0, 3), 0.696, 0.751},
        {"equilateral: the centroid", P(0, 0), P(2, 0), P(1, 1.732f), 1, 0.577},
        {"angle above 120 degrees: that corner", P(0, 0), P(10, 0), P(5, 1), 5, 1},
        {"all corners at the origin", P(0, 0), P(0, 0), P(0, 0), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(IsAt(*FermatPoint(c.a, c.b, c.c), c.x, c.y, 0, 0.002));
    }
}

TEST(FermatPoint, RandomTrianglesReachTheSmallestSumOfDistances) {
    std::mt19937 random(4116);
    std::uniform_real_distribution<float> coordinate(-100, 100);
    int compared = 0;
    while (compared < 100) {
        const Position a = P(coordinate(random), coordinate(random)), b = P(coordinate(random), coordinate(random)),
                       c = P(coordinate(random), coordinate(random));
        const Xy A = XyOf(a), B = XyOf(b), C = XyOf(c);
        const double largest = std::fmax(AngleAt(A, B, C), std::fmax(AngleAt(B, C, A), AngleAt(C, A, B)));
        if (largest > 1.9 || Length(A, B) < 5 || Length(B, C) < 5 || Length(C, A) < 5) continue;
        ++compared;
        SCOPED_TRACE(compared);
        const Xy exact = ExactFermat(A, B, C);
        const Xy found = XyOf(*FermatPoint(a, b, c));
        // The sums are compared in single precision, which hides differences below about 1e-5 of the
        // sum; near the minimum the sum is flat, so the point itself is found to about 0.1.
        const double best = DistanceSum(exact, A, B, C);
        EXPECT_LE(DistanceSum(found, A, B, C) - best, 2e-5 * best);
        EXPECT_LT(Length(found, exact), 0.1);
    }
}
