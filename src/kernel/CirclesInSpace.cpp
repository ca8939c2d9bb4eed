// Circles through three points in space and circle sampling about an axis.
#include "kernel/CirclesInSpace.h"

#include "common/RoundedPi.h"
#include "kernel/DoubleVector.h"
#include "kernel/KernelSupport.h"
#include "kernel/MatrixInversion.h"
#include "kernel/PlanarGeometry.h"
#include "kernel/PlanesAndFeet.h"

#include <array>
#include <cmath>

namespace Geometry {

namespace {

using RoundedPi::kTwoPi;

double LengthOf(const Vec& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

double SquaredLength(const Position& p) { return double(p.x) * p.x + double(p.y) * p.y + double(p.z) * p.z; }

// The unit vectors spanning the circle's plane for an axis direction u off the coordinate axes:
// e1 along u x (ux, 0, 0) (or u x (0, uy, 0) when that is zero) and e2 along u x e1.
bool PlaneBasis(const Vec& u, Vec& e1, Vec& e2) {
    // For u = (0.6, 0.8, 0) this gives w = (0, 0, -0.48) and v = (-0.384, 0.288, 0), both of
    // length 0.48, hence e1 = (0, 0, -1) and e2 = (-0.8, 0.6, 0).
    Vec w = CrossOf(u, {u[0], 0, 0});
    // The first product vanishes when u has no x part; the y part then serves instead.
    if (w[0] == 0 && w[1] == 0 && w[2] == 0) w = CrossOf(u, {0, u[1], 0});
    const Vec v = CrossOf(u, w);
    const double lw = LengthOf(w), lv = LengthOf(v);
    if (lw == 0 || lv == 0) return false;
    e1 = {w[0] / lw, w[1] / lw, w[2] / lw};
    e2 = {v[0] / lv, v[1] / lv, v[2] / lv};
    return true;
}

}  // namespace

// Solves three linear equations for the centre: it lies in the plane of the points, and it is as
// far from p1 as from p2 and as from p3. Each row of m with its entry in k reads m * x + k = 0, so
// the solution is minus the inverse times k.
bool Circle3P3D(const Position& p1, const Position& p2, const Position& p3, std::shared_ptr<Position>& centre,
                float& r) {
    float A, B, C, D;
    PlaneCoef(p1, p2, p3, A, B, C, D);
    // Rows and columns count from 1; index 0 is only padding.
    SingleMatrix m{};
    m[1] = {0, A, B, C};
    m[2] = {0, detail::ToSingle(2 * (double(p2.x) - p1.x)), detail::ToSingle(2 * (double(p2.y) - p1.y)),
            detail::ToSingle(2 * (double(p2.z) - p1.z))};
    m[3] = {0, detail::ToSingle(2 * (double(p3.x) - p1.x)), detail::ToSingle(2 * (double(p3.y) - p1.y)),
            detail::ToSingle(2 * (double(p3.z) - p1.z))};
    // Equal distances to p1 and p2 give 2(p2 - p1) * x + |p1|² - |p2|² = 0; for p1 at the origin
    // and p2 = (2,0,0) that is 4x - 4 = 0, so x = 1.
    const double k[4] = {0, D, SquaredLength(p1) - SquaredLength(p2), SquaredLength(p1) - SquaredLength(p3)};
    if (!InvertMatrix(3, m)) return false;
    double x[3];
    for (int i = 1; i <= 3; ++i) x[i - 1] = -(m[i][1] * k[1] + m[i][2] * k[2] + m[i][3] * k[3]);
    for (double v : x)
        if (!std::isfinite(v)) return false;
    auto found = detail::NewPosition(x[0], x[1], x[2]);
    // Measured before centre is replaced, because p1 may refer to the very point centre holds.
    const float radius = Distance(*found, p1);
    centre = std::move(found);
    r = radius;
    return true;
}

void CirclePoints3D(float r, const Position& centre, const Position& axisBegin, const Position& axisEnd, int16_t n,
                    std::vector<std::shared_ptr<Position>>& pts) {
    // Also keeps the division by n below away from zero.
    if (n < 1) return;
    const double dx = double(axisEnd.x) - axisBegin.x, dy = double(axisEnd.y) - axisBegin.y,
                 dz = double(axisEnd.z) - axisBegin.z;
    float length = detail::ToSingle(std::sqrt(dx * dx + dy * dy + dz * dz));
    // The components then become 0 / 0.0001 = 0, which the alongZ test accepts, so a missing axis
    // gives a circle in the xy-plane.
    if (length == 0) length = 0.0001f;
    const Vec u = {detail::ToSingle(dx / length), detail::ToSingle(dy / length), detail::ToSingle(dz / length)};
    const double step = kTwoPi / n;
    const double cx = centre.x, cy = centre.y, cz = centre.z;

    // The points are built apart from pts, so an exception on the way leaves the caller's list as
    // it was. Entry 0 stays unused to keep the numbering from 1.
    std::vector<std::shared_ptr<Position>> circle(static_cast<size_t>(n) + 1);
    Vec e1{}, e2{};
    // The axis-parallel cases start one step past angle 0; the general case starts at 0.
    const bool alongZ = u[0] == 0 && u[1] == 0;
    const bool alongY = !alongZ && u[0] == 0 && u[2] == 0;
    const bool alongX = !alongZ && !alongY && u[1] == 0 && u[2] == 0;
    // PlaneBasis runs only for an oblique axis; if it finds no basis, general is false and the
    // loop's last branch draws in the xy-plane.
    const bool general = !alongZ && !alongY && !alongX && PlaneBasis(u, e1, e2);
    for (int32_t i = 1; i <= n; ++i) {
        // With n = 4 the general case takes 0, 90, 180 and 270 degrees, the others 90, 180, 270
        // and 360: the same angles from a different start. About z with r = 2, the first point is
        // (cx, cy + 2) and the last (cx + 2, cy).
        const double a = general ? double(detail::ToSingle((i - 1) * step)) : i * step;
        const double rc = r * std::cos(a), rs = r * std::sin(a);
        if (alongY)
            circle[i] = detail::NewPosition(cx + rc, cy, cz + rs);
        else if (alongX)
            circle[i] = detail::NewPosition(cx, cy + rc, cz + rs);
        else if (general)
            circle[i] = detail::NewPosition(cx + rc * e1[0] + rs * e2[0], cy + rc * e1[1] + rs * e2[1],
                                            cz + rc * e1[2] + rs * e2[2]);
        else
            circle[i] = detail::NewPosition(cx + rc, cy + rs, cz);
    }
    // The list only grows here; a longer one keeps its size and its tail.
    if (pts.size() < circle.size()) pts.resize(circle.size());
    for (int32_t i = 1; i <= n; ++i) pts[i] = std::move(circle[i]);
}

}  // namespace Geometry
