// The segment two faces have in common: worked cases, faces that meet only each other's plane, and
// random triangles against the crossings of their edges computed independently.
#include "kernel/RegionRegionIntersection.h"

#include "KernelTestSupport.h"
#include "common/VbError.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

using namespace Geometry;
using kerneltest::IsAt;
using kerneltest::P;
using kerneltest::Region;
using kerneltest::SP;

namespace {

using Vec = std::array<double, 3>;

// Widens to double, so that the reference calculation below adds little rounding of its own.
Vec Of(const Position& p) { return {p.x, p.y, p.z}; }
Vec Sub(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double DotOf(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec CrossOf(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Norm(const Vec& a) { return std::sqrt(DotOf(a, a)); }

// Where the segment p-q passes through the triangle t (Moller-Trumbore), if it does.
std::optional<Vec> EdgeThroughTriangle(const Vec& p, const Vec& q, const std::array<Vec, 3>& t) {
    // Solves p + along * d = t[0] + u * e1 + v * e2 by ratios of triple products. For the edge
    // (0.5, 0.5, -1) to (0.5, 0.5, 1) and the corners (0, 0, 0), (2, 0, 0), (0, 2, 0), det is -8
    // and u = v = 0.25, along = 0.5, which gives the point (0.5, 0.5, 0).
    const Vec d = Sub(q, p), e1 = Sub(t[1], t[0]), e2 = Sub(t[2], t[0]);
    const Vec h = CrossOf(d, e2);
    const double det = DotOf(e1, h);
    // The determinant vanishes when the edge runs parallel to the triangle's plane or the triangle
    // has no area. There is then no single crossing to divide out.
    if (std::fabs(det) < 1e-12) return std::nullopt;
    const Vec s = Sub(p, t[0]);
    const double u = DotOf(s, h) / det;
    const Vec k = CrossOf(s, e1);
    const double v = DotOf(d, k) / det;
    const double along = DotOf(e2, k) / det;
    // The limits themselves count as hits, so an edge that ends on the triangle or passes through
    // its border is included.
    if (u < 0 || v < 0 || u + v > 1 || along < 0 || along > 1) return std::nullopt;
    return Vec{p[0] + along * d[0], p[1] + along * d[1], p[2] + along * d[2]};
}

// The two crossings farthest apart among those of each triangle's edges with the other triangle.
std::optional<std::array<Vec, 2>> ExactSegment(const std::array<Vec, 3>& a, const std::array<Vec, 3>& b) {
    // When two triangles in different planes share a segment, each of its ends lies where an edge
    // of one triangle passes through the other. Testing the edges of both, with the roles swapped
    // in the second pass, therefore finds both ends.
    std::vector<Vec> found;
    for (int pass = 0; pass < 2; ++pass) {
        const auto& edges = pass == 0 ? a : b;
        const auto& other = pass == 0 ? b : a;
        for (int i = 0; i < 3; ++i)
            if (auto hit = EdgeThroughTriangle(edges[i], edges[(i + 1) % 3], other)) found.push_back(*hit);
    }
    if (found.empty()) return std::nullopt;
    // Both ends start at the first hit, so a single crossing yields a segment of length zero
    // instead of an undefined second end.
    std::array<Vec, 2> best{found[0], found[0]};
    for (const Vec& p : found)
        for (const Vec& q : found)
            if (Norm(Sub(p, q)) > Norm(Sub(best[0], best[1]))) best = {p, q};
    return best;
}

// The vertices of a face count from 1, so entry 0 is not read.
std::array<Vec, 3> Triangle(const RegionVertices& face) { return {Of(*face[1]), Of(*face[2]), Of(*face[3])}; }

// The segment from begin to end is the one from p to q, in either direction.
testing::AssertionResult IsSegment(const Position& begin, const Position& end, const Vec& p, const Vec& q,
                                   double tol) {
    // The direction in which the common segment is reported is not fixed, so both pairings of the
    // ends are accepted.
    if ((IsAt(begin, p[0], p[1], p[2], tol) && IsAt(end, q[0], q[1], q[2], tol)) ||
        (IsAt(begin, q[0], q[1], q[2], tol) && IsAt(end, p[0], p[1], p[2], tol)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << begin.x << ", " << begin.y << ", " << begin.z << ") to (" << end.x
                                       << ", " << end.y << ", " << end.z << ")";
}

}  // namespace

TEST(RegionRegionInter, SegmentsInBothFaces) {
    // The ground is the right triangle x + y <= 2 in the plane z = 0, which at height y spans x
    // from 0 to 2 - y.
    const RegionVertices ground = Region({P(0, 0, 0), P(2, 0, 0), P(0, 2, 0)});
    // In the first case the face stands in the plane y = 0.5 and reaches z = 0 at x = 0.5 and at x
    // = (0.5 + 1.5) / 2 = 1. Moving its third corner to x = 3 shifts the second point to 1.75,
    // which the ground cuts back to 2 - 0.5 = 1.5. A single common corner also counts as meeting,
    // with begin and end at the same place.
    const struct {
        const char* name;
        RegionVertices b;
        Vec from, to;
    } cases[] = {
        {"crossing inside", Region({P(0.5f, 0.5f, -1), P(0.5f, 0.5f, 1), P(1.5f, 0.5f, 1)}),
         {0.5, 0.5, 0},
         {1, 0.5, 0}},
        {"cut at the ground's long side", Region({P(0.5f, 0.5f, -1), P(0.5f, 0.5f, 1), P(3, 0.5f, 1)}),
         {0.5, 0.5, 0},
         {1.5, 0.5, 0}},
        {"wider than the ground on both sides", Region({P(-1, 1, -1), P(3, 1, -1), P(1, 1, 3)}), {0, 1, 0}, {1, 1, 0}},
        {"the other face wider still", Region({P(-5, 1, -1), P(5, 1, -1), P(0, 1, 0.5f)}), {0, 1, 0}, {1, 1, 0}},
        {"along an edge of the other face", Region({P(0.2f, 0.2f, 0), P(1, 0.2f, 0), P(0.2f, 0.2f, 3)}),
         {0.2, 0.2, 0},
         {1, 0.2, 0}},
        {"one corner on the ground", Region({P(0.5f, 0.5f, 0), P(0.5f, 1, 1), P(1, 0.5f, 1)}),
         {0.5, 0.5, 0},
         {0.5, 0.5, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Position> begin, end;
        ASSERT_TRUE(RegionRegionInter(ground, c.b, begin, end));
        EXPECT_TRUE(IsSegment(*begin, *end, c.from, c.to, 1e-5));
        // Either face may come first.
        std::shared_ptr<Position> begin2, end2;
        ASSERT_TRUE(RegionRegionInter(c.b, ground, begin2, end2));
        EXPECT_TRUE(IsSegment(*begin2, *end2, c.from, c.to, 1e-5));
    }
}

TEST(RegionRegionInter, FacesThatDoNotMeetLeaveTheLine) {
    const RegionVertices ground = Region({P(0, 0, 0), P(2, 0, 0), P(0, 2, 0)});
    // The cases fail at different stages. The chord at y = 1.5 starts at x = 1.5 while the ground
    // ends at 0.5 there, and the face above the ground has no point below z = 0.5. Faces in one
    // plane have no single line in common, so even identical ones give false. So do collinear
    // corners, although their line goes right through the ground.
    const struct {
        const char* name;
        RegionVertices b;
    } cases[] = {
        {"boxes apart", Region({P(0, 0, 5), P(1, 0, 5), P(0, 1, 5)})},
        {"chord of the other face outside the ground", Region({P(1.5f, 1.5f, -1), P(1.5f, 1.5f, 1), P(2.5f, 1.5f, 1)})},
        {"above the ground, its plane cutting the ground", Region({P(0, 1, 0.5f), P(2, 1, 0.5f), P(1, 1, 2)})},
        {"one corner on the ground's plane, outside it", Region({P(1.5f, 1.5f, 0), P(1, 1.8f, 1), P(1.8f, 1, 1)})},
        {"the same face", Region({P(0, 0, 0), P(2, 0, 0), P(0, 2, 0)})},
        {"the same plane, overlapping", Region({P(0.5f, 0.5f, 0), P(3, 0.5f, 0), P(0.5f, 3, 0)})},
        {"collinear corners", Region({P(0.5f, 0.5f, -1), P(0.5f, 0.5f, 0), P(0.5f, 0.5f, 1)})},
        {"all corners at one place", Region({P(0.5f, 0.5f, 0), P(0.5f, 0.5f, 0), P(0.5f, 0.5f, 0)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto begin = SP(-7, -7, -7), end = SP(-8, -8, -8);
        // Keeps the old pointers, so the test can tell an output that was replaced from a Position
        // that was overwritten in place.
        const auto oldBegin = begin, oldEnd = end;
        EXPECT_FALSE(RegionRegionInter(ground, c.b, begin, end));
        EXPECT_FALSE(RegionRegionInter(c.b, ground, begin, end));
        EXPECT_EQ(begin, oldBegin);
        EXPECT_EQ(end, oldEnd);
        EXPECT_TRUE(IsAt(*begin, -7, -7, -7, 0));
    }
}

TEST(RegionRegionInter, VerticalFacesAndFacesOfMoreVertices) {
    // Two vertical faces crossing along the z direction.
    const RegionVertices wallX = Region({P(0, -1, 0), P(0, 1, 0), P(0, 0, 4)});
    // On the z axis wallX reaches from 0 to 4 and wallY from 1 to 6, so the common part runs from
    // 1 to 4.
    const RegionVertices wallY = Region({P(-1, 0, 1), P(1, 0, 1), P(0, 0, 6)});
    std::shared_ptr<Position> begin, end;
    ASSERT_TRUE(RegionRegionInter(wallX, wallY, begin, end));
    EXPECT_TRUE(IsSegment(*begin, *end, {0, 0, 1}, {0, 0, 4}, 1e-5));

    // Only the first three vertices make the face.
    const RegionVertices square = Region({P(0, 0, 0), P(2, 0, 0), P(2, 2, 0), P(0, 2, 0)});
    const RegionVertices post = Region({P(0.5f, 1.8f, -1), P(0.5f, 1.8f, 1), P(0.2f, 1.8f, 1)});
    EXPECT_FALSE(RegionRegionInter(square, post, begin, end));

    // A face needs three vertices.
    const RegionVertices twoVertices = Region({P(0, 0, 0), P(1, 1, 1)});
    EXPECT_THROW(RegionRegionInter(square, twoVertices, begin, end), SubscriptError);
}

TEST(RegionRegionInter, RandomTrianglesAgreeWithTheirEdgeCrossings) {
    std::mt19937 random(4117);
    std::uniform_real_distribution<float> coordinate(-5, 5);
    // The order in which the three arguments are drawn is left to the compiler, so the triangles
    // may differ between builds. The checks depend on no particular triangle.
    auto point = [&] { return P(coordinate(random), coordinate(random), coordinate(random)); };
    int meeting = 0, apart = 0;
    // Runs until both outcomes have come up at least 200 times, so neither the meeting nor the
    // separate pairs can be under-represented by chance.
    while (meeting < 200 || apart < 200) {
        const RegionVertices a = Region({point(), point(), point()}), b = Region({point(), point(), point()});
        const auto ta = Triangle(a), tb = Triangle(b);
        const Vec na = CrossOf(Sub(ta[1], ta[0]), Sub(ta[2], ta[0]));
        const Vec nb = CrossOf(Sub(tb[1], tb[0]), Sub(tb[2], tb[0]));
        // Well-conditioned pairs only: proper triangles in planes clearly apart in direction.
        if (Norm(na) < 4 || Norm(nb) < 4 || Norm(CrossOf(na, nb)) < 0.2 * Norm(na) * Norm(nb)) continue;
        const auto exact = ExactSegment(ta, tb);
        std::shared_ptr<Position> begin, end;
        const bool found = RegionRegionInter(a, b, begin, end);
        if (!exact) {
            ++apart;
            EXPECT_FALSE(found);
            continue;
        }
        ++meeting;
        ASSERT_TRUE(found);
        EXPECT_TRUE(IsSegment(*begin, *end, (*exact)[0], (*exact)[1], 1e-4));
    }
}
