// Nearest points on segments and polylines.
#include "kernel/NearestPoints.h"

#include "kernel/KernelSupport.h"
#include "kernel/PlanarGeometry.h"
#include "kernel/PlaneIntersections.h"
#include "kernel/SpaceIntersections.h"

namespace Geometry {

namespace {

std::shared_ptr<Position> NearerEnd(const Position& p, const Position& a, const Position& b) {
    return detail::CopyOf(Distance(p, b) <= Distance(p, a) ? b : a);
}

}  // namespace

std::shared_ptr<Position> NearestOnSegment(const Position& p, const Position& a, const Position& b) {
    // A segment that is a point in the xy-plane has no direction to drop a perpendicular on.
    if (a.x == b.x && a.y == b.y) return NearerEnd(p, a, b);
    // p-T is perpendicular to a-b.
    Position t;
    t.x = detail::ToSingle(double(p.x) + a.y - b.y);
    t.y = detail::ToSingle(double(p.y) + b.x - a.x);
    const float sideB = Cross2D(b, t, p), sideA = Cross2D(a, t, p);
    const bool sameSide = (sideB > 0 && sideA > 0) || (sideB < 0 && sideA < 0);
    if (sameSide) return NearerEnd(p, a, b);
    // The foot lies on the segment: read it, z included, along a-b.
    return LineInterXY(a, b, p, t);
}

std::shared_ptr<Position> NearestOnPolyline(const Position& p, int32_t n,
                                            const std::vector<std::shared_ptr<Position>>& pts) {
    if (n >= 1) detail::PointAt(pts, n);  // the last entry must exist
    float best = 9999;
    std::shared_ptr<Position> nearest;
    for (int32_t i = 1; i <= n; ++i) {
        auto q = NearestOnSegment(p, detail::PointAt(pts, i - 1), detail::PointAt(pts, i));
        const float dist = Distance(p, *q);
        if (dist < best) {
            best = dist;
            nearest = std::move(q);
        }
    }
    return nearest;
}

}  // namespace Geometry
