// Points at a distance, plane coefficients, normals and feet on regions.
#include "kernel/PlanesAndFeet.h"

#include "kernel/SpaceVectors.h"

#include <cmath>

namespace Geometry {

// Places points relative to lines and planes, working in double precision on Single coordinates
// and handing back new points or Single coefficients. The two region functions take Newell's
// normal over the vertices from index 1 on and then step from p along it, by a set distance or by
// exactly the amount that reaches the plane. Where a direction or normal has no usable length, the
// functions that divide by it return copies of an input point. No state is kept between calls.
std::shared_ptr<Position> PointAtDistance(const Position& a, const Position& b, float d) {
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, dz = double(b.z) - a.z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (length == 0 || !std::isfinite(length)) return detail::CopyOf(b);
    // Scales the step a-b to length d. From a = (0, 0, 0), b = (3, 4, 0) and d = 5 the length is
    // 5, s is 1 and the result (6, 8, 0); d = -5 gives a again.
    const double s = d / length;
    return detail::NewPosition(b.x + s * dx, b.y + s * dy, b.z + s * dz);
}

// Expands the cross product and the determinant in double and rounds once per coefficient. The
// points (0, 0, 2), (1, 0, 2) and (0, 1, 2) give A = 0, B = 0, C = 1, D = -2, the plane z = 2. The
// normal is not scaled to unit length, and collinear points give A = B = C = 0 up to rounding.
void PlaneCoef(const Position& p1, const Position& p2, const Position& p3, float& A, float& B, float& C, float& D) {
    const double x1 = p1.x, y1 = p1.y, z1 = p1.z;
    const double x2 = p2.x, y2 = p2.y, z2 = p2.z;
    const double x3 = p3.x, y3 = p3.y, z3 = p3.z;
    const float a = detail::ToSingle(y1 * (z2 - z3) + y2 * (z3 - z1) + y3 * (z1 - z2));
    const float b = detail::ToSingle(x1 * (z3 - z2) + x2 * (z1 - z3) + x3 * (z2 - z1));
    const float c = detail::ToSingle(x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2));
    const float d = detail::ToSingle(-(x1 * (y2 * z3 - y3 * z2) - y1 * (x2 * z3 - x3 * z2) + z1 * (x2 * y3 - x3 * y2)));
    A = a;
    B = b;
    C = c;
    D = d;
}

void RegionVerticalPoint(const Position& p, const RegionVertices& vertices, float d, std::shared_ptr<Position>& q1,
                         std::shared_ptr<Position>& q2) {
    // The list is indexed from 1, so its size less one is the number of vertices.
    const Vector3<double> n = NewellNormal(vertices, static_cast<int64_t>(vertices.size()) - 1);
    const double length = Length(n);
    if (length == 0 || !std::isfinite(length)) {
        q1 = detail::CopyOf(p);
        q2 = detail::CopyOf(p);
        return;
    }
    // Folds the sign flip into the scaling: a normal (0, 0, -2) has s = -0.5 and becomes (0, 0,
    // 1).
    const double s = (n.z < 0 ? -1.0 : 1.0) / length;  // unit normal towards growing z
    const double nx = n.x * s, ny = n.y * s, nz = n.z * s;
    // Both points are computed before either reference is replaced, so the second still reads the
    // old p.
    auto first = detail::NewPosition(p.x + d * nx, p.y + d * ny, p.z + d * nz);
    auto second = detail::NewPosition(p.x + 100 * nx, p.y + 100 * ny, p.z + 100 * nz);
    q1 = std::move(first);
    q2 = std::move(second);
}

std::shared_ptr<Position> RegionFoot(const Position& p, const RegionVertices& vertices) {
    const Position& p1 = detail::PointAt(vertices, 1);
    const Vector3<double> n = NewellNormal(vertices, static_cast<int64_t>(vertices.size()) - 1);
    const double square = Dot(n, n);
    if (square == 0 || !std::isfinite(square)) return detail::CopyOf(p);
    const Vector3<double> from{double(p.x) - p1.x, double(p.y) - p1.y, double(p.z) - p1.z};
    // Dividing by the squared length makes up for the unscaled normal without a square root. With
    // n = (0, 0, 2), vertex 1 at the origin and p = (1, 1, 3), s is 6 / 4 = 1.5 and the foot is
    // (1, 1, 0).
    const double s = Dot(from, n) / square;
    const double foot[3] = {p.x - s * n.x, p.y - s * n.y, p.z - s * n.z};
    for (double v : foot)
        if (!std::isfinite(v)) return detail::CopyOf(p);
    return detail::NewPosition(foot[0], foot[1], foot[2]);
}

}  // namespace Geometry
