// Intersections of lines and circles in the xy-plane.
#include "kernel/PlaneIntersections.h"

#include "kernel/KernelSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Geometry {

namespace {

// Circles closer than this to touching touch.
constexpr double kTouching = 0.000001;
// A point this far from a segment, relative to the size of its coordinates, lies on it.
constexpr double kOnSegment = 0.00001;

struct Pair {
    float x1, y1, x2, y2;
    bool Same() const { return x1 == x2 && y1 == y2; }
};

// The two points base +- h v, with v = +-(vx, vy) chosen so that the first point has the larger y,
// or the larger x when both have the same y. (vx, vy) is a unit vector.
Pair OrderedPair(double baseX, double baseY, double vx, double vy, double h) {
    if (vy < 0 || (vy == 0 && vx < 0)) {
        vx = -vx;
        vy = -vy;
    }
    return {detail::ToSingle(baseX + h * vx), detail::ToSingle(baseY + h * vy), detail::ToSingle(baseX - h * vx),
            detail::ToSingle(baseY - h * vy)};
}

void Write(const Pair& pair, Position& q1, Position& q2) {
    q1.x = pair.x1;
    q1.y = pair.y1;
    q2.x = pair.x2;
    q2.y = pair.y2;
}

}  // namespace

namespace detail {

bool NearSegmentXY(const Position& begin, const Position& end, float x, float y) {
    const double dx = double(end.x) - begin.x, dy = double(end.y) - begin.y;
    const double px = double(x) - begin.x, py = double(y) - begin.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? (px * dx + py * dy) / lengthSquared : 0.0;
    t = std::fmin(1.0, std::fmax(0.0, t));
    // Crossings computed in single precision miss the segment by a few units in the last place.
    const double scale = std::max({1.0, std::fabs(double(begin.x)), std::fabs(double(begin.y)),
                                   std::fabs(double(end.x)), std::fabs(double(end.y))});
    const double slack = kOnSegment * scale;
    const double ox = px - t * dx, oy = py - t * dy;
    return ox * ox + oy * oy <= slack * slack;
}

bool LineCrossingXY(const Position& b1, const Position& e1, const Position& b2, const Position& e2, float& x,
                    float& y) {
    const double A1 = double(e1.y) - b1.y, B1 = double(b1.x) - e1.x;
    const double C1 = (double(e1.x) - b1.x) * b1.y - (double(e1.y) - b1.y) * b1.x;
    const double A2 = double(e2.y) - b2.y, B2 = double(b2.x) - e2.x;
    const double C2 = (double(e2.x) - b2.x) * b2.y - (double(e2.y) - b2.y) * b2.x;
    const double det = A1 * B2 - A2 * B1;
    if (!(std::fabs(det) >= double(0.000001f))) return false;  // parallel
    const double cx = (C2 * B1 - C1 * B2) / det, cy = (A2 * C1 - A1 * C2) / det;
    constexpr double kMax = std::numeric_limits<float>::max();
    if (!(std::fabs(cx) <= kMax && std::fabs(cy) <= kMax)) return false;
    x = float(cx);
    y = float(cy);
    return true;
}

}  // namespace detail

void LineABC(const Position& p1, const Position& p2, float& A, float& B, float& C) {
    const float a = detail::ToSingle(double(p2.y) - p1.y);
    const float b = detail::ToSingle(double(p1.x) - p2.x);
    const float c = detail::ToSingle((double(p2.x) - p1.x) * p1.y - (double(p2.y) - p1.y) * p1.x);
    A = a;
    B = b;
    C = c;
}

float Cross2D(const Position& a, const Position& b, const Position& c) {
    return detail::ToSingle((double(a.x) - c.x) * (double(b.y) - c.y) - (double(a.y) - c.y) * (double(b.x) - c.x));
}

bool OnSegment(const Position& begin, const Position& end, const Position& p) {
    return detail::NearSegmentXY(begin, end, p.x, p.y);
}

bool LineLineInter(const Position& b1, const Position& e1, const Position& b2, const Position& e2,
                   std::shared_ptr<Position>& q) {
    float x, y;
    if (!detail::LineCrossingXY(b1, e1, b2, e2, x, y)) return false;
    auto found = std::make_shared<Position>();
    found->x = x;
    found->y = y;
    q = std::move(found);
    return true;
}

bool SegSegInter(const Position& b1, const Position& e1, const Position& b2, const Position& e2,
                 std::shared_ptr<Position>& q) {
    if (!LineLineInter(b1, e1, b2, e2, q)) return false;
    const bool onFirst = OnSegment(b1, e1, *q);
    const bool onSecond = OnSegment(b2, e2, *q);
    return onFirst && onSecond;
}

int16_t CirclePosition(const Position& c1, float r1, const Position& c2, float r2) {
    const double d = detail::ToSingle(std::hypot(double(c2.x) - c1.x, double(c2.y) - c1.y));
    const double sum = detail::ToSingle(double(r1) + r2);
    const double difference = detail::ToSingle(std::fabs(double(r1) - r2));
    if (std::fabs(d - sum) < kTouching) return 2;
    if (std::fabs(d - difference) < kTouching) return 4;
    if (sum < d) return 1;
    if (difference > d) return 5;
    return 3;
}

int16_t CircleCircleInter(const Position& c1, float r1, const Position& c2, float r2, Position& q1, Position& q2) {
    if (c1.x == c2.x && c1.y == c2.y) return 0;  // nested or the same circle
    const int16_t code = CirclePosition(c1, r1, c2, r2);
    if (code == 1 || code == 5) return 0;
    const double dx = double(c2.x) - c1.x, dy = double(c2.y) - c1.y;
    const double d = std::hypot(dx, dy);
    if (code == 4 && d < kTouching) return 0;  // the same circle up to rounding
    // The common chord crosses the line of centres at a from c1; its half length is h. A touching
    // point lies on the line of centres, r1 from c1.
    double a = r1, h = 0;
    if (code == 3) {
        a = (d * d + double(r1) * r1 - double(r2) * r2) / (2 * d);
        h = std::sqrt(std::fmax(0.0, double(r1) * r1 - a * a));
    } else if (code == 4 && r1 < r2) {
        a = -a;  // c1 lies inside the other circle
    }
    const double ux = dx / d, uy = dy / d;
    const Pair pair = OrderedPair(c1.x + a * ux, c1.y + a * uy, -uy, ux, h);
    Write(pair, q1, q2);
    return code == 3 && !pair.Same() ? 2 : 1;
}

int16_t LineCircleInter(const Position& c, float r, const Position& begin, const Position& end, Position& q1,
                        Position& q2) {
    const double dx = double(end.x) - begin.x, dy = double(end.y) - begin.y;
    const double length = std::hypot(dx, dy);
    if (length == 0 || !std::isfinite(length)) return 0;
    const double ux = dx / length, uy = dy / length;
    // The foot of the centre on the line, and the centre's distance from it.
    const double t = (double(c.x) - begin.x) * ux + (double(c.y) - begin.y) * uy;
    const double footX = begin.x + t * ux, footY = begin.y + t * uy;
    const double distance = std::hypot(double(c.x) - footX, double(c.y) - footY);
    int16_t count = 2;
    if (std::fabs(distance - r) < kTouching)
        count = 1;
    else if (!(distance < r))
        return 0;
    const double h = count == 2 ? std::sqrt(double(r) * r - distance * distance) : 0.0;
    const Pair pair = OrderedPair(footX, footY, ux, uy, h);
    Write(pair, q1, q2);
    if (count == 2 && pair.Same()) count = 1;

    const bool first = OnSegment(begin, end, q1);
    if (count == 1) return first ? 1 : 0;
    const bool second = OnSegment(begin, end, q2);
    if (first && second) return 4;
    if (first) return 2;
    return second ? 3 : 0;
}

}  // namespace Geometry
