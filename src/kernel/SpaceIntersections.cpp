// Line-line and segment-plane intersections in space.
#include "kernel/SpaceIntersections.h"

#include "kernel/DoubleVector.h"
#include "kernel/KernelSupport.h"
#include "kernel/SpaceVectors.h"

#include <array>
#include <cmath>

namespace Geometry {

namespace {

Vec Diff(const Position& a, const Position& b) { return {double(a.x) - b.x, double(a.y) - b.y, double(a.z) - b.z}; }

// Parameter t of the crossing on b1 + t (e1 - b1), read from the projection of both lines on a
// coordinate plane. Component k of (w x d2) / (d1 x d2) is that projection's formula; the xy-plane
// is component 2. False when the chosen projections are parallel.
bool CrossingParameter(const Position& b1, const Position& e1, const Position& b2, const Position& e2, bool xyOnly,
                       double& t) {
    const Vec d1 = Diff(b1, e1), d2 = Diff(b2, e2), w = Diff(b1, b2);
    const Vec den = CrossOf(d1, d2);
    const Vec num = CrossOf(w, d2);
    int k = 2;
    const int other = std::fabs(den[1]) > std::fabs(den[0]) ? 1 : 0;
    // xy-projections parallel up to rounding: the other projection that shows the crossing best.
    if (!xyOnly && std::fabs(den[2]) <= 1e-6 * std::fabs(den[other])) k = other;
    if (den[k] == 0) return false;
    t = num[k] / den[k];
    return std::isfinite(t);
}

std::shared_ptr<Position> Along(const Position& a, const Position& b, double t) {
    return detail::NewPosition(a.x + t * (double(b.x) - a.x), a.y + t * (double(b.y) - a.y),
                               a.z + t * (double(b.z) - a.z));
}

}  // namespace

bool LineInter3D(const Position& b1, const Position& e1, const Position& b2, const Position& e2,
                 std::shared_ptr<Position>& p) {
    if (!IsCoplanar4P(b1, e1, b2, e2) || IsParallel3D(b1, e1, b2, e2)) return false;
    double t = 0;
    if (!CrossingParameter(b1, e1, b2, e2, false, t)) return false;
    p = Along(b1, e1, t);
    return true;
}

std::shared_ptr<Position> LineInterXY(const Position& a, const Position& b, const Position& c, const Position& d) {
    double t = 0;
    if (!CrossingParameter(a, b, c, d, true, t)) t = 0;
    return Along(a, b, t);
}

bool SegPlaneInter(const Position& a, const Position& b, const Position& q1, const Position& q2, const Position& q3,
                   std::shared_ptr<Position>& p) {
    const auto n = Normal3P(q1, q2, q3);
    if (n->x == 0 && n->y == 0 && n->z == 0) return false;  // no plane
    float den = Dot(*VecSub(b, a), *n);
    if (std::fabs(den) < 0.0001f) den = den > 0 ? 0.0001f : -0.0001f;
    const auto toPlane = VecSub(q1, a);
    const double t = (double(toPlane->x) * n->x + double(toPlane->y) * n->y + double(toPlane->z) * n->z) / den;
    if (!(t >= 0 && t <= 1)) return false;
    p = Along(a, b, t);
    return true;
}

}  // namespace Geometry
