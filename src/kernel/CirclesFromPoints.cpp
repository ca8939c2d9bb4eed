// Circles through three points, inscribed circles and tangent points.
#include "kernel/CirclesFromPoints.h"

#include "kernel/KernelSupport.h"
#include "kernel/PlanarGeometry.h"
#include "kernel/PlaneIntersections.h"

#include <cmath>

namespace Geometry {

namespace {

double LengthXY(const Position& a, const Position& b) { return std::hypot(double(b.x) - a.x, double(b.y) - a.y); }

}  // namespace

bool CircleCenter3P(const Position& p1, const Position& p2, const Position& p3, Position& centre, float& r) {
    const double dx2 = double(p2.x) - p1.x, dy2 = double(p2.y) - p1.y;
    const double dx3 = double(p3.x) - p1.x, dy3 = double(p3.y) - p1.y;
    const double e2 = (double(p2.y) + p1.y) * dy2 + (double(p2.x) + p1.x) * dx2;
    const double e3 = (double(p3.y) + p1.y) * dy3 + (double(p3.x) + p1.x) * dx3;
    const float det = detail::ToSingle(2 * ((double(p3.y) - p2.y) * dx2 - (double(p3.x) - p2.x) * dy2));
    if (!(std::fabs(det) >= 0.000001f)) return false;

    Position found;
    found.x = detail::ToSingle((dy3 * e2 - dy2 * e3) / det);
    found.y = detail::ToSingle((e3 * dx2 - e2 * dx3) / det);
    found.z = centre.z;
    const float radius = Distance(p1, found);
    centre.x = found.x;
    centre.y = found.y;
    r = radius;
    return true;
}

bool InCircle3P(const Position& a, const Position& b, const Position& c, Position& centre, float& r) {
    const double area2 = (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
    if (area2 == 0) return false;  // collinear or coincident corners
    // The corners weighted by the sides across from them, as the incentre; the radius is twice the
    // area over the perimeter.
    const double wa = LengthXY(b, c), wb = LengthXY(c, a), wc = LengthXY(a, b);
    const double perimeter = wa + wb + wc;
    const double cx = (wa * a.x + wb * b.x + wc * c.x) / perimeter;
    const double cy = (wa * a.y + wb * b.y + wc * c.y) / perimeter;
    const double radius = std::fabs(area2) / perimeter;
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(radius)) return false;
    const float fx = detail::ToSingle(cx), fy = detail::ToSingle(cy), fr = detail::ToSingle(radius);
    centre.x = fx;
    centre.y = fy;
    r = fr;
    return true;
}

int16_t TangentPoints(const Position& c, float r, const Position& p, Position& q1, Position& q2) {
    // The tangent points lie on the circle whose diameter runs from c to p.
    Position middle;
    middle.x = detail::ToSingle((double(p.x) + c.x) / 2);
    middle.y = detail::ToSingle((double(p.y) + c.y) / 2);
    const float rMiddle = detail::ToSingle(LengthXY(middle, c));
    return CircleCircleInter(c, r, middle, rMiddle, q1, q2);
}

}  // namespace Geometry
