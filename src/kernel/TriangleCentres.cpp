// Triangle centres.
#include "kernel/TriangleCentres.h"

#include "common/RoundedPi.h"
#include "kernel/KernelSupport.h"
#include "kernel/PlanarGeometry.h"
#include "kernel/SpaceIntersections.h"

#include <cmath>

namespace Geometry {

namespace {

using RoundedPi::kPi;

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

// Direction angle from `from` to `to`.
double AngleTo(const Position& from, const Position& to) {
    return Atan2(detail::ToSingle(double(to.y) - from.y), detail::ToSingle(double(to.x) - from.x));
}

// The direction point of the inner bisector at `corner` between the sides to p and to q: the mean
// of the two angles points along the bisector line, one way or the other.
Position Bisector(const Position& corner, const Position& p, const Position& q) {
    const double t = (AngleTo(corner, p) + AngleTo(corner, q)) / 2;
    return Point(corner.x + std::cos(t), corner.y + std::sin(t));
}

// Sum of the distances from (x, y, 0) to the corners, each addition rounded to a Single.
float DistanceSum(float x, float y, const Position& a, const Position& b, const Position& c) {
    const Position p = Point(x, y);
    float sum = Distance(p, a);
    sum = detail::ToSingle(double(sum) + Distance(p, b));
    return detail::ToSingle(double(sum) + Distance(p, c));
}

}  // namespace

float Atan2(float y, float x) {
    double angle = 0;
    if (x > 0)
        angle = std::atan(double(y) / x);
    else if (x == 0)
        angle = y > 0 ? kPi / 2 : (y < 0 ? -kPi / 2 : 0);
    else if (x < 0)
        angle = std::atan(double(y) / x) + (y < 0 ? -kPi : kPi);
    return float(angle);
}

std::shared_ptr<Position> Circumcenter(const Position& a, const Position& b, const Position& c) {
    const Position m1 = Mid(a, b), m2 = Mid(a, c);
    return Crossing(m1, Turned(m1, a, b), m2, Turned(m2, a, c));
}

std::shared_ptr<Position> Incenter(const Position& a, const Position& b, const Position& c) {
    return Crossing(a, Bisector(a, b, c), b, Bisector(b, a, c));
}

std::shared_ptr<Position> Orthocenter(const Position& a, const Position& b, const Position& c) {
    return Crossing(c, Turned(c, a, b), b, Turned(b, a, c));
}

std::shared_ptr<Position> Barycenter(const Position& a, const Position& b, const Position& c) {
    return Crossing(Mid(a, b), c, Mid(a, c), b);
}

std::shared_ptr<Position> FermatPoint(const Position& corner1, const Position& corner2, const Position& corner3) {
    // The corners' x and y, as the other centres take them.
    const Position a = Point(corner1.x, corner1.y), b = Point(corner2.x, corner2.y), c = Point(corner3.x, corner3.y);
    float step = detail::ToSingle(std::fabs(a.x) + std::fabs(a.y) + std::fabs(b.x) + std::fabs(b.y) +
                                  std::fabs(c.x) + std::fabs(c.y));
    float x = detail::ToSingle((double(a.x) + b.x + c.x) / 3);
    float y = detail::ToSingle((double(a.y) + b.y + c.y) / 3);
    if (!std::isfinite(step)) return At(x, y);  // halving would never end
    float best = DistanceSum(x, y, a, b, c);
    while (step > 0.001f) {
        for (int pass = 0; pass < 11; ++pass) {
            step /= 2;
            for (int i = -1; i <= 1; ++i) {
                for (int j = -1; j <= 1; ++j) {
                    const float qx = detail::ToSingle(x + double(i) * step);
                    const float qy = detail::ToSingle(y + double(j) * step);
                    const float sum = DistanceSum(qx, qy, a, b, c);
                    if (sum < best) {
                        best = sum;
                        x = qx;
                        y = qy;
                    }
                }
            }
        }
    }
    return At(x, y);
}

}  // namespace Geometry
