// Planar primitives of the geometry kernel.
#include "kernel/PlanarGeometry.h"

#include "common/AppTitle.h"
#include "common/RoundedPi.h"
#include "common/UserInterface.h"
#include "kernel/KernelSupport.h"

#include <cmath>
#include <limits>

namespace Geometry {

namespace {

using RoundedPi::kPi;
using RoundedPi::kTwoPi;

// The coordinates are already rounded to Single, while t stays in double so that ProjectOnSegment
// can tell whether the foot falls before a or beyond b.
struct Foot {
    float x, y, z;
    double t;  // 0 at a, 1 at b
};

// Foot of (px, py, pz) on the line from a to b; t = 0 when a and b coincide.
Foot FootOnLine(double px, double py, double pz, const Position& a, const Position& b) {
    // The difference runs from b to a, which is why the foot is a minus t times it. For a =
    // (0,0,0), b = (4,0,0) and p = (1,3,0), t is 4 / 16 = 0.25 and the foot is (1,0,0).
    const double abx = double(a.x) - b.x, aby = double(a.y) - b.y, abz = double(a.z) - b.z;
    double t = 0;
    if (a.x != b.x || a.y != b.y || a.z != b.z) {
        t = ((a.x - px) * abx + (a.y - py) * aby + (a.z - pz) * abz) / (abx * abx + aby * aby + abz * abz);
    }
    return {detail::ToSingle(a.x - t * abx), detail::ToSingle(a.y - t * aby), detail::ToSingle(a.z - t * abz), t};
}

// The foot used by PerpFoot and PointLineDistance: far points are dropped onto z = 0.
Foot FarRuleFoot(const Position& p, const Position& a, const Position& b) {
    const double pz = std::fabs(p.z) > 900 ? 0.0 : double(p.z);
    return FootOnLine(p.x, p.y, pz, a, b);
}

// True when angle c lies on the counter-clockwise sweep from a to b, both ends included.
bool InSweep(double a, double b, double c) { return a < b ? (a <= c && c <= b) : (c >= a || c <= b); }

// The end of the sweep from `from` to `to` nearer to a direction off the sweep.
double NearerEnd(double from, double to, double direction) {
    // back is the turn from the direction on to the start, ahead the turn from the end on to the
    // direction. Adding a full turn before fmod keeps negative differences in range. For a sweep
    // from 1 to 2 and direction 4, back is about 3.28 and ahead is 2, so the end wins; a tie goes
    // to the start.
    const double back = std::fmod(from - direction + kTwoPi, kTwoPi);
    const double ahead = std::fmod(direction - to + kTwoPi, kTwoPi);
    return ahead < back ? to : from;
}

// The squares are summed in double, so only a final distance beyond the Single range raises the
// overflow error.
float SpaceDistance(const Position& a, float x, float y, float z) {
    const double dx = double(x) - a.x, dy = double(y) - a.y, dz = double(z) - a.z;
    return detail::ToSingle(std::sqrt(dx * dx + dy * dy + dz * dz));
}

std::shared_ptr<Position> OnCircleAt(const Position& center, double r, double angle) {
    return detail::NewPosition(center.x + r * std::cos(angle), center.y + r * std::sin(angle), 0);
}

}  // namespace

float GetAngle(const Position& p1, const Position& p2) {
    const double dx = double(p2.x) - p1.x;
    const double dy = double(p2.y) - p1.y;
    // A vertical direction divides by 0.0001 instead of zero, so its angle is slightly off a
    // quarter turn: a dy of 1 gives atan(10000), about 1.5707.
    const double divisor = p2.x == p1.x ? double(0.0001f) : std::fabs(dx);
    const double ratio = std::fabs(dy) / divisor;
    // Stored as a Single; beyond its range the arctangent is that of infinity.
    const float quotient =
        ratio > std::numeric_limits<float>::max() ? std::numeric_limits<float>::infinity() : float(ratio);
    // This is the angle for absolute differences, and the branches below carry it into the
    // quadrant of p2. From (0,0) to (-1,-1) it is 0.7854 and the third branch adds pi, giving
    // about 3.927. The order of the branches settles the borders: coincident points take the first
    // and give 0.
    const double a = std::atan(double(quotient));
    double angle = 0;
    if (p2.y >= p1.y && p2.x >= p1.x)
        angle = a;
    else if (p2.y >= p1.y && p2.x < p1.x)
        angle = kPi - a;
    else if (p2.y <= p1.y && p2.x <= p1.x)
        angle = a + kPi;
    else if (p2.y <= p1.y && p2.x >= p1.x)
        angle = kTwoPi - a;
    return float(angle);
}

float Distance(const Position& a, const Position& b) { return SpaceDistance(a, b.x, b.y, b.z); }

float PointLineDistance(const Position& p, const Position& a, const Position& b) {
    const Foot f = FarRuleFoot(p, a, b);
    return SpaceDistance(p, f.x, f.y, f.z);
}

std::shared_ptr<Position> PerpFoot(const Position& p, const Position& a, const Position& b) {
    const Foot f = FarRuleFoot(p, a, b);
    return detail::NewPosition(f.x, f.y, f.z);
}

std::shared_ptr<Position> ProjectOnSegment(const Position& p, const Position& a, const Position& b, int32_t kind) {
    const Foot f = FootOnLine(p.x, p.y, p.z, a, b);
    // A ray (kind 3) is held only at a, since it runs on past b; that is why the next test leaves
    // it out.
    if ((kind == 1 || kind == 3 || kind == 4) && f.t < 0) return detail::CopyOf(a);
    if ((kind == 1 || kind == 4) && f.t > 1) return detail::CopyOf(b);
    return detail::NewPosition(f.x, f.y, f.z);
}

std::shared_ptr<Position> PointOnCircle(const Position& p, const Position& c, const Position& circleCenter,
                                        const Position& circlePoint) {
    // The direction is measured at c but laid off from circleCenter, so the two points need not
    // coincide.
    const float angle = GetAngle(c, p);
    const float r = Distance(circleCenter, circlePoint);
    return OnCircleAt(circleCenter, r, angle);
}

std::shared_ptr<Position> PointOnArc(const Position& p, const Position& c, const Position& arcCenter,
                                     const Position& arcBegin, const Position& arcEnd, const Position* arcMid) {
    // The ends are measured from c like the direction, because angles can be compared with the
    // sweep only when they share one vertex.
    double direction = GetAngle(c, p);
    const double begin = GetAngle(c, arcBegin);
    const double end = GetAngle(c, arcEnd);
    const float r = Distance(arcCenter, arcBegin);
    // The sweep runs counter-clockwise from `from` to `to`.
    const bool fromBegin = arcMid == nullptr || InSweep(begin, end, GetAngle(c, *arcMid));
    // A middle point off the sweep from begin to end means the arc runs the other way round, and
    // exchanging the ends makes it counter-clockwise again. With begin 0, end 1.57 and middle 3,
    // the sweep becomes 1.57 to 0, which passes through 3.
    const double from = fromBegin ? begin : end;
    const double to = fromBegin ? end : begin;
    if (!InSweep(from, to, direction)) direction = NearerEnd(from, to, direction);
    return OnCircleAt(arcCenter, r, direction);
}

bool DirectedPoint2D(const Position& p1, const Position& p2, float angle, float length, Position& q1, Position& q2) {
    if (p1.z != p2.z) {
        Ui().MsgBox("The start point and end point of the given line must have the same z value.",
                    UserInterface::OkOnly, AppTitle::kText);
        return false;
    }
    const float d = Distance(p1, p2);
    // The negated test rejects a NaN distance too, and leaving here keeps the divisions below from
    // a zero d.
    if (!(d > 0) || !std::isfinite(d)) return false;  // no direction to turn
    const double ux = (double(p2.x) - p1.x) / d, uy = (double(p2.y) - p1.y) / d;
    const double c = std::cos(angle), s = std::sin(angle);
    // The point at distance r along the turned ray.
    auto turned = [&](double r, double& x, double& y) {
        // Plain rotation of the unit direction, scaled by r. For p1 at the origin, p2 at (1,0), a
        // quarter turn and length 2, q1 becomes (0,2) and q2 (0,502), up to rounding.
        x = p1.x + r * ux * c - r * uy * s;
        y = p1.y + r * ux * s + r * uy * c;
    };
    double x1, y1, x2, y2;
    turned(length, x1, y1);
    turned(double(length) + 500, x2, y2);
    // All four values are converted before the first write, so an overflow leaves q1 and q2
    // unchanged, and either may be the same object as p1 or p2.
    const float fx1 = detail::ToSingle(x1), fy1 = detail::ToSingle(y1);
    const float fx2 = detail::ToSingle(x2), fy2 = detail::ToSingle(y2);
    q1.x = fx1;
    q1.y = fy1;
    q2.x = fx2;
    q2.y = fy2;
    return true;
}

bool InBox(const BoundingBox& box, const Position& p) {
    // A point on an edge is outside, and a box without width or height contains nothing.
    return box.MinX < p.x && p.x < box.MaxX && box.MinY < p.y && p.y < box.MaxY;
}

// For equal values, or when either is NaN, the comparison fails and b is returned; MaxS does the
// same.
float MinS(float a, float b) { return a < b ? a : b; }

float MaxS(float a, float b) { return a > b ? a : b; }

}  // namespace Geometry
