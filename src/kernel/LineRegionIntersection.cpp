// Segment-plane and segment-region intersections.
#include "kernel/LineRegionIntersection.h"

#include "kernel/SpaceVectors.h"

#include <cmath>

namespace Geometry {

// Finds where a segment pierces a polygon by cutting it with the polygon's plane and then
// comparing triangle areas. LineRegionInter derives the normal, has SegNormalPlaneInter compute
// the crossing, and measures the fan triangles with TriangleArea, which is half the length of a
// cross product.
double TriangleArea(const Position& p, const Position& q, const Position& r) {
    const auto c = Cross(*VecSub(p, q), *VecSub(p, r));
    return std::sqrt(double(c->x) * c->x + double(c->y) * c->y + double(c->z) * c->z) / 2;
}

int16_t SegNormalPlaneInter(const Position& a, const Position& b, const Position& P0, const Position& N,
                            Position& out) {
    const auto d = VecSub(b, a);
    const auto w = VecSub(a, P0);
    const double dn = double(d->x) * N.x + double(d->y) * N.y + double(d->z) * N.z;
    const double wn = -(double(w->x) * N.x + double(w->y) * N.y + double(w->z) * N.z);
    // dn grows with the lengths of both the segment and N, so the limit is not a pure angle. The
    // negated test also catches NaN.
    if (!(std::fabs(dn) >= 0.01)) return wn == 0 ? 2 : 0;
    // With N = (0, 0, 1), P0 at z = 0, a at z = 2 and b at z = -2, dn is -4 and wn is -2, so t is
    // 0.5.
    const double t = wn / dn;
    if (!(t >= 0 && t <= 1)) return 0;
    detail::SetCoordinates(out, a.x + t * d->x, a.y + t * d->y, a.z + t * d->z);
    return 1;
}

bool LineRegionInter(const Position& a, const Position& b, const RegionVertices& vertices, int32_t ptNum,
                     Position& out) {
    if (ptNum < 3) return false;
    for (int32_t i = 1; i <= ptNum; ++i) detail::PointAt(vertices, i);  // every vertex must exist
    const Position& p1 = detail::PointAt(vertices, 1);
    const Vector3<double> n = NewellNormal(vertices, ptNum);
    const auto normal = detail::NewPosition(n.x, n.y, n.z);

    Position crossing;
    // Code 2 ends here as well, so a segment lying in the plane counts as no crossing.
    if (SegNormalPlaneInter(a, b, p1, *normal, crossing) != 1) return false;
    bool inside = false;
    for (int32_t i = 1; i <= ptNum - 2 && !inside; ++i) {
        const Position& q = detail::PointAt(vertices, i + 1);
        const Position& r = detail::PointAt(vertices, i + 2);
        // The parts add up to the fan triangle's area only for a crossing within it. For the
        // triangle (0,0), (2,0), (0,2) of area 2, the point (2,2) gives 2 + 2 + 2 = 6.
        const double parts = TriangleArea(crossing, p1, q) + TriangleArea(crossing, q, r) + TriangleArea(crossing, r, p1);
        inside = std::fabs(parts - TriangleArea(p1, q, r)) < 0.01;
    }
    detail::SetCoordinates(out, crossing.x, crossing.y, crossing.z);
    return inside;
}

}  // namespace Geometry
