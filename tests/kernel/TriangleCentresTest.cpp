// Triangle centres against the worked values, against their formulas in double precision (nearly
// collinear corners included), and on corners that make no triangle.
#include "kernel/TriangleCentres.h"

#include "kernel/CirclesFromPoints.h"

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

}  // namespace

TEST(TriangleCentres, WorkedValues) {
    const Position a = P(0, 0), b = P(4, 0), c = P(0, 4);
    EXPECT_TRUE(IsAt(*Circumcenter(a, b, c), 2, 2, 0));
    EXPECT_TRUE(IsAt(*Barycenter(a, b, c), 4 / 3.0, 4 / 3.0, 0));
    EXPECT_TRUE(IsAt(*Orthocenter(a, b, c), 0, 0, 0));
    EXPECT_TRUE(IsAt(*Incenter(P(0, 0), P(4, 0), P(0, 3)), 1, 1, 0, 1e-6));
    // The order of the corners does not matter.
    EXPECT_TRUE(IsAt(*Incenter(P(0, 3), P(0, 0), P(4, 0)), 1, 1, 0, 1e-6));
    EXPECT_TRUE(IsAt(*Circumcenter(c, a, b), 2, 2, 0));
    EXPECT_TRUE(IsAt(*Orthocenter(b, c, a), 0, 0, 0));
}

// The corners weighted by the sides across from them, also where the bisectors' angles meet at a
// shallow angle and an error in them moved the crossing far along the triangle.
TEST(Incenter, NearlyCollinearCorners) {
    const struct {
        Position a, b, c;
        double x, y;
    } cases[] = {
        {P(0, 0), P(10, 0.001f), P(20, 0), 10, 0.0005},
        {P(-50, 3), P(50, 3), P(49.99f, 3.0001f), 49.990001, 3.00005},
        {P(0, 0), P(1e-3f, 100), P(0, 200), 5e-4, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.a.x << ", " << c.a.y << "), (" << c.b.x << ", " << c.b.y
                                        << "), (" << c.c.x << ", " << c.c.y << ")");
        EXPECT_TRUE(IsAt(*Incenter(c.a, c.b, c.c), c.x, c.y, 0, 2e-5));
    }
}

// Only x and y count: corners at different heights give the centres of their shadow, at z = 0.
TEST(TriangleCentres, HeightsOfTheCornersAreNotRead) {
    const Position a = P(0, 0, 1), b = P(4, 0, 2), c = P(0, 4, 3);
    EXPECT_TRUE(IsAt(*Circumcenter(a, b, c), 2, 2, 0));
    EXPECT_TRUE(IsAt(*Barycenter(a, b, c), 4 / 3.0, 4 / 3.0, 0));
    EXPECT_TRUE(IsAt(*Orthocenter(a, b, c), 0, 0, 0));
    EXPECT_TRUE(IsAt(*Incenter(P(0, 0, 5), P(4, 0, -1), P(0, 3, 2)), 1, 1, 0, 1e-6));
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
        // Single-precision corners 100 units out: a few thousandths.
        const double tolerance = 5e-3;
        EXPECT_TRUE(IsAt(*Circumcenter(a, b, c), O.x, O.y, 0, tolerance));
        EXPECT_TRUE(IsAt(*Orthocenter(a, b, c), A.x + B.x + C.x - 2 * O.x, A.y + B.y + C.y - 2 * O.y, 0, tolerance));
        EXPECT_TRUE(IsAt(*Barycenter(a, b, c), (A.x + B.x + C.x) / 3, (A.y + B.y + C.y) / 3, 0, tolerance));
    }
}

TEST(TriangleCentres, CornersWithoutATriangle) {
    // The constructed lines do not cross: the origin. The incentre and the Fermat point of collinear
    // corners are the middle corner, of corners at one place that place; the barycentre stays the
    // mean of the corners.
    const struct {
        const char* name;
        Position a, b, c;
        double middleX, middleY;
    } cases[] = {
        {"collinear", P(1, 1), P(2, 2), P(4, 4), 2, 2},
        {"collinear, vertical", P(3, 0), P(3, 5), P(3, -2), 3, 0},
        {"two corners at one place", P(1, 2), P(1, 2), P(5, 7), 1, 2},
        {"all at one place", P(2, 3), P(2, 3), P(2, 3), 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(IsAt(*Circumcenter(c.a, c.b, c.c), 0, 0, 0, 0));
        EXPECT_TRUE(IsAt(*Orthocenter(c.a, c.b, c.c), 0, 0, 0, 0));
        EXPECT_TRUE(IsAt(*Barycenter(c.a, c.b, c.c), (double(c.a.x) + c.b.x + c.c.x) / 3,
                         (double(c.a.y) + c.b.y + c.c.y) / 3, 0, 1e-6));
        EXPECT_TRUE(IsAt(*Incenter(c.a, c.b, c.c), c.middleX, c.middleY, 0, 1e-6));
        EXPECT_TRUE(IsAt(*FermatPoint(c.a, c.b, c.c), c.middleX, c.middleY, 0, 0));
    }
}

TEST(FermatPoint, WorkedValues) {
    // A corner of 125.8 degrees at (1.776, 9.58583): sides of 5 and 4 from it.
    const double turn = 125.8 * 3.14159265358979 / 180;
    const Position wide = P(1.776f, 9.58583f), wideA = P(1.776f + 5, 9.58583f),
                   wideB = P(float(1.776 + 4 * std::cos(turn)), float(9.58583 + 4 * std::sin(turn)));
    const struct {
        const char* name;
        Position a, b, c;
        double x, y, tolerance;
    } cases[] = {
        {"right triangle", P(0, 0), P(4, 0), P(0, 3), 0.695789, 0.751176, 1e-6},
        {"equilateral: the centroid", P(0, 0), P(2, 0), P(1, std::sqrt(3.0f)), 1, 1 / std::sqrt(3.0), 1e-6},
        {"angle above 120 degrees: that corner", P(0, 0), P(10, 0), P(5, 1), 5, 1, 0},
        {"a corner of 125.8 degrees: that corner", wideA, wideB, wide, wide.x, wide.y, 0},
        // Just under 120 degrees at the third corner: (3.182568, 6.357693) sees each side under 120
        // degrees, 3.2e-4 from that corner; the pattern search stopped at (3.1447, 6.2250).
        {"a corner just under 120 degrees", P(7.048f, 2.256f), P(-8.85f, 3.513f), P(3.18266f, 6.358f), 3.182568,
         6.357693, 2e-6},
        {"all corners at the origin", P(0, 0), P(0, 0), P(0, 0), 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(IsAt(*FermatPoint(c.a, c.b, c.c), c.x, c.y, 0, c.tolerance));
    }
}

namespace {

// The apex of the equilateral triangle on p-q on the side away from `away`.
Xy Apex(Xy p, Xy q, Xy away) {
    const double h = std::sqrt(3.0) / 2;
    const Xy m{(p.x + q.x) / 2, (p.y + q.y) / 2}, n{-(q.y - p.y) * h, (q.x - p.x) * h};
    const auto side = [&](Xy r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const Xy plus{m.x + n.x, m.y + n.y};
    return side(plus) * side(away) < 0 ? plus : Xy{m.x - n.x, m.y - n.y};
}

// The crossing of the lines p1-p2 and q1-q2.
Xy LineCrossing(Xy p1, Xy p2, Xy q1, Xy q2) {
    const double dx = p2.x - p1.x, dy = p2.y - p1.y, ex = q2.x - q1.x, ey = q2.y - q1.y;
    const double t = ((q1.x - p1.x) * ey - (q1.y - p1.y) * ex) / (dx * ey - dy * ex);
    return {p1.x + t * dx, p1.y + t * dy};
}

// The Fermat point by its construction: a corner of 120 degrees or more, else the crossing of the
// lines from two corners to the apexes of the equilateral triangles on the sides across from them.
Xy FermatByConstruction(Xy a, Xy b, Xy c) {
    const double limit = 2 * std::acos(-1.0) / 3;
    if (AngleAt(a, b, c) >= limit) return a;
    if (AngleAt(b, c, a) >= limit) return b;
    if (AngleAt(c, a, b) >= limit) return c;
    return LineCrossing(a, Apex(b, c, a), b, Apex(c, a, b));
}

Xy Incentre(Xy a, Xy b, Xy c) {
    const double wa = Length(b, c), wb = Length(c, a), wc = Length(a, b), w = wa + wb + wc;
    return {(wa * a.x + wb * b.x + wc * c.x) / w, (wa * a.y + wb * b.y + wc * c.y) / w};
}

// Triangles of three families: anywhere; nearly collinear (the middle corner 10^-1 to 10^-6 of the
// long side off it); a corner within 10^-1 to 10^-7 degrees of 120.
std::array<Position, 3> GeneratedTriangle(std::mt19937& random, int family) {
    std::uniform_real_distribution<double> coordinate(-100, 100), unit(0, 1), exponent(1, 7);
    const Xy a{coordinate(random), coordinate(random)}, c{coordinate(random), coordinate(random)};
    if (family == 0) {
        const Xy b{coordinate(random), coordinate(random)};
        return {P(float(a.x), float(a.y)), P(float(b.x), float(b.y)), P(float(c.x), float(c.y))};
    }
    const double pi = std::acos(-1.0);
    if (family == 1) {
        const double t = unit(random), off = std::pow(10.0, -exponent(random)) * (unit(random) < 0.5 ? -1 : 1);
        const Xy b{a.x + t * (c.x - a.x) - off * (c.y - a.y), a.y + t * (c.y - a.y) + off * (c.x - a.x)};
        return {P(float(a.x), float(a.y)), P(float(b.x), float(b.y)), P(float(c.x), float(c.y))};
    }
    const double theta = 2 * pi * unit(random), r1 = 1 + 60 * unit(random), r2 = 1 + 60 * unit(random);
    const double phi = (120 + std::pow(10.0, -exponent(random)) * (unit(random) < 0.5 ? -1 : 1)) * pi / 180;
    return {P(float(a.x + r1 * std::cos(theta)), float(a.y + r1 * std::sin(theta))),
            P(float(a.x + r2 * std::cos(theta + phi)), float(a.y + r2 * std::sin(theta + phi))),
            P(float(a.x), float(a.y))};
}

}  // namespace

TEST(TriangleCentres, GeneratedTrianglesMatchTheirFormulas) {
    std::mt19937 random(46);
    for (int i = 0; i < 600; ++i) {
        const auto [a, b, c] = GeneratedTriangle(random, i % 3);
        SCOPED_TRACE(testing::Message() << "case " << i << ": (" << a.x << ", " << a.y << "), (" << b.x << ", " << b.y
                                        << "), (" << c.x << ", " << c.y << ")");
        const Xy A = XyOf(a), B = XyOf(b), C = XyOf(c);
        // Single-precision results of corners up to 160 units out.
        const double tolerance = 4e-6 * (1 + std::fmax(std::fmax(std::fabs(A.x), std::fabs(A.y)),
                                                       std::fmax(std::fmax(std::fabs(B.x), std::fabs(B.y)),
                                                                 std::fmax(std::fabs(C.x), std::fabs(C.y)))));
        const Xy in = Incentre(A, B, C);
        EXPECT_TRUE(IsAt(*Incenter(a, b, c), in.x, in.y, 0, tolerance));
        const Xy fermat = FermatByConstruction(A, B, C);
        EXPECT_TRUE(IsAt(*FermatPoint(a, b, c), fermat.x, fermat.y, 0, tolerance));
        EXPECT_TRUE(IsAt(*Barycenter(a, b, c), (A.x + B.x + C.x) / 3, (A.y + B.y + C.y) / 3, 0, tolerance));
        // The inscribed circle: the incentre, and twice the area over the perimeter.
        Position centre;
        float r = 0;
        const double twiceArea = std::fabs((B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x));
        ASSERT_TRUE(InCircle3P(a, b, c, centre, r));
        EXPECT_TRUE(IsAt(centre, in.x, in.y, 0, tolerance));
        EXPECT_NEAR(r, twiceArea / (Length(A, B) + Length(B, C) + Length(C, A)), tolerance);
    }
}

// The inscribed circle's centre is the incentre also where crossing two bisectors went far off.
TEST(InCircle3P, NearlyCollinearCornersGiveTheIncentre) {
    const Position a = P(510.805908f, 810.471313f), b = P(-864.998108f, -837.117981f),
                   c = P(-350.559723f, -221.054276f);
    Position centre;
    float r = 0;
    ASSERT_TRUE(InCircle3P(a, b, c, centre, r));
    EXPECT_TRUE(IsAt(centre, -350.55977, -221.05424, 0, 1e-3));
    const auto incentre = Incenter(a, b, c);
    EXPECT_EQ(centre.x, incentre->x);
    EXPECT_EQ(centre.y, incentre->y);
}
