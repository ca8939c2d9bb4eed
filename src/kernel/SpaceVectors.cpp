// Vector operations in space.
#include "kernel/SpaceVectors.h"

#include <cmath>

namespace Geometry {

float VecLength(const Position& v) {
    return detail::ToSingle(std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z));
}

float Dot(const Position& a, const Position& b) {
    return detail::ToSingle(double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z);
}

std::shared_ptr<Position> VecSub(const Position& a, const Position& b) {
    return detail::NewPosition(double(a.x) - b.x, double(a.y) - b.y, double(a.z) - b.z);
}

std::shared_ptr<Position> Cross(const Position& a, const Position& b) {
    return detail::NewPosition(double(a.y) * b.z - double(a.z) * b.y, double(a.z) * b.x - double(a.x) * b.z,
                               double(a.x) * b.y - double(a.y) * b.x);
}

std::shared_ptr<Position> Normal3P(const Position& a, const Position& b, const Position& c) {
    return Cross(*VecSub(a, b), *VecSub(b, c));
}

std::shared_ptr<Position> RegionNormal(const RegionVertices& vertices) {
    const Position& p1 = detail::PointAt(vertices, 1);
    const Position& p2 = detail::PointAt(vertices, 2);
    const Position& p3 = detail::PointAt(vertices, 3);
    return Cross(*VecSub(p1, p2), *VecSub(p2, p3));
}

bool IsCoplanar4P(const Position& a, const Position& b, const Position& c, const Position& d) {
    const auto n = Normal3P(a, b, c);
    return std::fabs(Dot(*n, *VecSub(d, a))) < 0.000001f;
}

bool IsParallel3D(const Position& b1, const Position& e1, const Position& b2, const Position& e2) {
    return VecLength(*Cross(*VecSub(b1, e1), *VecSub(b2, e2))) < 0.000001f;
}

}  // namespace Geometry
