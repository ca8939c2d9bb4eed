// Distances and angles in space.
#include "kernel/SpaceMeasures.h"

#include "kernel/InverseTrig.h"
#include "kernel/PlanarGeometry.h"
#include "kernel/SpaceVectors.h"

#include <algorithm>
#include <cmath>

namespace Geometry {

namespace {

double Degrees(double radians) { return radians * 180 / 3.1416; }

// Distance from p to the line through a and b, or to a itself when a and b coincide.
double DistanceToLine(const Position& p, const Position& a, const Position& b) {
    return Distance(p, *ProjectOnSegment(p, a, b, 2));
}

}  // namespace

float PointRegionDist(const Position& p, const RegionVertices& vertices) {
    const auto n = RegionNormal(vertices);
    const float length = VecLength(*n);
    if (length == 0) return 0;
    return detail::ToSingle(std::fabs(Dot(*n, *VecSub(p, detail::PointAt(vertices, 1)))) / double(length));
}

float LineLineDist(const Position& b1, const Position& e1, const Position& b2, const Position& e2) {
    const auto c = Cross(*VecSub(b1, e1), *VecSub(b2, e2));
    const float length = VecLength(*c);
    if (length == 0) {
        // Parallel lines, or a line of zero length: measure from a point of one to the other.
        const bool secondIsPoint = b2.x == e2.x && b2.y == e2.y && b2.z == e2.z;
        return detail::ToSingle(secondIsPoint ? DistanceToLine(b2, b1, e1) : DistanceToLine(b1, b2, e2));
    }
    return detail::ToSingle(std::fabs(Dot(*VecSub(b1, e2), *c)) / double(length));
}

float RayLineDist(const Position& a, const Position& b, const Position& c, const Position& d) {
    const auto n = Cross(*VecSub(a, b), *VecSub(c, d));
    const float length = VecLength(*n);
    if (length == 0) return 9999;
    return detail::ToSingle(std::fabs(Dot(*VecSub(a, c), *n)) / double(length));
}

float LineLineAngle(const Position& b1, const Position& e1, const Position& b2, const Position& e2) {
    const auto d1 = VecSub(b1, e1);
    const auto d2 = VecSub(b2, e2);
    const float len1 = VecLength(*d1), len2 = VecLength(*d2);
    if (len1 == 0 || len2 == 0) return 0;
    // Rounding may push the cosine just past 1 in magnitude.
    const float cosine = std::clamp(detail::ToSingle(double(Dot(*d1, *d2)) / len1 / len2), -1.0f, 1.0f);
    if (cosine == 1) return 0;
    const double alpha = InverseTrig::ArcCos(cosine);
    const double degrees = alpha > 0 ? Degrees(alpha) : 180 - Degrees(std::fabs(alpha));
    return detail::ToSingle(degrees);
}

float LineRegionAngle(const Position& b, const Position& e, const RegionVertices& vertices) {
    const auto n = RegionNormal(vertices);
    const auto d = VecSub(b, e);
    const float lenN = VecLength(*n), lenD = VecLength(*d);
    if (lenN == 0 || lenD == 0) return 0;
    const float sine = std::clamp(detail::ToSingle(double(Dot(*d, *n)) / lenD / lenN), -1.0f, 1.0f);
    return detail::ToSingle(Degrees(std::fabs(InverseTrig::ArcSin(sine))));
}

}  // namespace Geometry
