// Triangle centres.
#include "kernel/TriangleCentres.h"

#include "kernel/KernelSupport.h"
#include "kernel/SpaceIntersections.h"

#include <cmath>

namespace Geometry {

namespace {

// Construction points live on the stack; only results are new points.
Position Point(double x, double y) {
    Position p;
    p.x = detail::ToSingle(x);
    p.y = detail::ToSingle(y);
    return p;
}

std::shared_ptr<Position> At(double x, double y) { return detail::NewPosition(x, y, 0); }

Position Mid(const Position& p, const Position& q) { return Point((double(p.x) + q.x) / 2, (double(p.y) + q.y) / 2); }

// from + rot(to - toFrom): a quarter turn counter-clockwise of the direction toFrom -> to.
Position Turned(const Position& from, const Position& toFrom, const Position& to) {
    return Point(from.x - (double(to.y) - toFrom.y), from.y + (double(to.x) - toFrom.x));
}

// The crossing of the lines b1-e1 and b2-e2 in the xy-plane (heights are not read), or the origin.
std::shared_ptr<Position> Crossing(const Position& b1, const Position& e1, const Position& b2, const Position& e2) {
    std::shared_ptr<Position> p;
    if (!LineInter3D(Point(b1.x, b1.y), Point(e1.x, e1.y), Point(b2.x, b2.y), Point(e2.x, e2.y), p)) return At(0, 0);
    return p;
}

}  // namespace

std::shared_ptr<Position> Circumcenter(const Position& a, const Position& b, const Position& c) {
    const Position m1 = Mid(a, b), m2 = Mid(a, c);
    return Crossing(m1, Turned(m1, a, b), m2, Turned(m2, a, c));
}

std::shared_ptr<Position> Incenter(const Position& a, const Position& b, const Position& c) {
    // Each corner weighted by the length of the side across from it.
    const double wa = std::hypot(double(b.x) - c.x, double(b.y) - c.y);
    const double wb = std::hypot(double(c.x) - a.x, double(c.y) - a.y);
    const double wc = std::hypot(double(a.x) - b.x, double(a.y) - b.y);
    const double w = wa + wb + wc;
    if (!(w > 0) || !std::isfinite(w)) return At(a.x, a.y);  // one place, or no number
    return At((wa * a.x + wb * b.x + wc * c.x) / w, (wa * a.y + wb * b.y + wc * c.y) / w);
}

std::shared_ptr<Position> Orthocenter(const Position& a, const Position& b, const Position& c) {
    return Crossing(c, Turned(c, a, b), b, Turned(b, a, c));
}

std::shared_ptr<Position> Barycenter(const Position& a, const Position& b, const Position& c) {
    return At((double(a.x) + b.x + c.x) / 3, (double(a.y) + b.y + c.y) / 3);
}

std::shared_ptr<Position> FermatPoint(const Position& a, const Position& b, const Position& c) {
    const double ax = a.x, ay = a.y, bx = b.x, by = b.y, cx = c.x, cy = c.y;
    const double a2 = (bx - cx) * (bx - cx) + (by - cy) * (by - cy);  // squared sides across the corners
    const double b2 = (cx - ax) * (cx - ax) + (cy - ay) * (cy - ay);
    const double c2 = (ax - bx) * (ax - bx) + (ay - by) * (ay - by);
    const double area4 = 2 * std::fabs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax));
    const double root3 = std::sqrt(3.0);
    // 4 |XY| |XZ| sin(X + 60 degrees) at each corner X: not positive from an angle of 120 degrees up,
    // where the corner itself is the point.
    const double dA = area4 + root3 * (b2 + c2 - a2), dB = area4 + root3 * (c2 + a2 - b2),
                 dC = area4 + root3 * (a2 + b2 - c2);
    if (dA <= 0) return At(ax, ay);
    if (dB <= 0) return At(bx, by);
    if (dC <= 0) return At(cx, cy);
    // Otherwise the corners weighted by 1 / dX: the point that sees each side under 120 degrees.
    const double wA = dB * dC, wB = dA * dC, wC = dA * dB, w = wA + wB + wC;
    if (!std::isfinite(w) || !(w > 0)) return At((ax + bx + cx) / 3, (ay + by + cy) / 3);
    return At((wA * ax + wB * bx + wC * cx) / w, (wA * ay + wB * by + wC * cy) / w);
}

}  // namespace Geometry
