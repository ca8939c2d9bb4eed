// Points at a distance, plane coefficients, normals and feet on regions.
#include "kernel/PlanesAndFeet.h"

#include "kernel/MatrixInversion.h"

#include <cmath>

namespace Geometry {

std::shared_ptr<Position> PointAtDistance(const Position& a, const Position& b, float d) {
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, dz = double(b.z) - a.z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (length == 0 || !std::isfinite(length)) return detail::CopyOf(b);
    const double s = d / length;
    return detail::NewPosition(b.x + s * dx, b.y + s * dy, b.z + s * dz);
}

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
    float A, B, C, D;
    PlaneCoef(detail::PointAt(vertices, 1), detail::PointAt(vertices, 2), detail::PointAt(vertices, 3), A, B, C, D);
    const double length = std::sqrt(double(A) * A + double(B) * B + double(C) * C);
    if (length == 0 || !std::isfinite(length)) {
        q1 = detail::CopyOf(p);
        q2 = detail::CopyOf(p);
        return;
    }
    const double s = (C < 0 ? -1.0 : 1.0) / length;  // unit normal towards growing z
    const double nx = A * s, ny = B * s, nz = C * s;
    auto first = detail::NewPosition(p.x + d * nx, p.y + d * ny, p.z + d * nz);
    auto second = detail::NewPosition(p.x + 100 * nx, p.y + 100 * ny, p.z + 100 * nz);
    q1 = std::move(first);
    q2 = std::move(second);
}

std::shared_ptr<Position> RegionFoot(const Position& p, const RegionVertices& vertices) {
    const Position& p1 = detail::PointAt(vertices, 1);
    const Position& p2 = detail::PointAt(vertices, 2);
    const Position& p3 = detail::PointAt(vertices, 3);
    float A, B, C, D;
    PlaneCoef(p1, p2, p3, A, B, C, D);
    // Rows: the two edges from P1 and the normal. The foot X satisfies edge . X = edge . p for both
    // edges and A x + B y + C z = -D.
    const double e1[3] = {double(p2.x) - p1.x, double(p2.y) - p1.y, double(p2.z) - p1.z};
    const double e2[3] = {double(p3.x) - p1.x, double(p3.y) - p1.y, double(p3.z) - p1.z};
    SingleMatrix m{};
    for (int j = 0; j < 3; ++j) {
        m[1][j + 1] = detail::ToSingle(e1[j]);
        m[2][j + 1] = detail::ToSingle(e2[j]);
    }
    m[3][1] = A;
    m[3][2] = B;
    m[3][3] = C;
    const double rhs[4] = {0, m[1][1] * double(p.x) + m[1][2] * double(p.y) + m[1][3] * double(p.z),
                           m[2][1] * double(p.x) + m[2][2] * double(p.y) + m[2][3] * double(p.z), -double(D)};
    if (!InvertMatrix(3, m)) return detail::CopyOf(p);
    double foot[3];
    for (int i = 1; i <= 3; ++i) foot[i - 1] = m[i][1] * rhs[1] + m[i][2] * rhs[2] + m[i][3] * rhs[3];
    for (double v : foot)
        if (!std::isfinite(v)) return detail::CopyOf(p);
    return detail::NewPosition(foot[0], foot[1], foot[2]);
}

}  // namespace Geometry
