// Vector operations in space.
#include "kernel/SpaceVectors.h"

#include "common/Vector3.h"

#include <cmath>

namespace Geometry {

namespace {

// Coordinates are widened to double here, so the operations below compute in double before their
// results are handed back.
Vector3<double> Of(const Position& p) { return {p.x, p.y, p.z}; }

std::shared_ptr<Position> NewPosition(const Vector3<double>& v) { return detail::NewPosition(v.x, v.y, v.z); }

}  // namespace

float VecLength(const Position& v) { return detail::ToSingle(Length(Of(v))); }

float Dot(const Position& a, const Position& b) { return detail::ToSingle(Dot(Of(a), Of(b))); }

std::shared_ptr<Position> VecSub(const Position& a, const Position& b) { return NewPosition(Of(a) - Of(b)); }

std::shared_ptr<Position> Cross(const Position& a, const Position& b) { return NewPosition(Cross(Of(a), Of(b))); }

std::shared_ptr<Position> Normal3P(const Position& a, const Position& b, const Position& c) {
    return Cross(*VecSub(a, b), *VecSub(b, c));
}

Vector3<double> NewellNormal(const RegionVertices& vertices, int64_t count) {
    detail::PointAt(vertices, 3);
    // Taken about the first vertex, so that a polygon far from the origin loses no digits.
    const Vector3<double> origin = Of(detail::PointAt(vertices, 1));
    Vector3<double> n{0, 0, 0};
    // Starting at the last vertex closes the outline. Terms touching vertex 1 vanish, as it is the
    // origin: a triangle leaves only i = 3, (P2 - P1) x (P3 - P1).
    Vector3<double> a = Of(detail::PointAt(vertices, count)) - origin;
    for (int64_t i = 1; i <= count; ++i) {
        const Vector3<double> b = Of(detail::PointAt(vertices, i)) - origin;
        n = n + Cross(a, b);
        a = b;
    }
    return n;
}

std::shared_ptr<Position> RegionNormal(const RegionVertices& vertices) {
    // Vertices count from 1, so the size is one more than their number: four entries make a
    // triangle.
    return NewPosition(NewellNormal(vertices, static_cast<int64_t>(vertices.size()) - 1));
}

bool IsCoplanar4P(const Position& a, const Position& b, const Position& c, const Position& d) {
    const auto n = Normal3P(a, b, c);
    // The product is d's height over the plane times the normal's length: with perpendicular legs
    // of 10 that length is 100, so heights must stay below 0.00000001.
    return std::fabs(Dot(*n, *VecSub(d, a))) < 0.000001f;
}

bool IsParallel3D(const Position& b1, const Position& e1, const Position& b2, const Position& e2) {
    // This length is both line lengths times the sine of their angle, so the limit is no fixed
    // angle.
    return VecLength(*Cross(*VecSub(b1, e1), *VecSub(b2, e2))) < 0.000001f;
}

}  // namespace Geometry
