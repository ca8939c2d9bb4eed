// Intersections in the xy-plane from the equations of lines and circles: line coefficients, the
// planar cross product, points on segments, line-line, segment-segment, the relative position of
// two circles, circle-circle and line-circle. A line object enters as its two defining points and
// counts as the segment between them where a point must lie on it. z is never read or written.
#pragma once

#include "figures/Position.h"

#include <cstdint>
#include <memory>

namespace Geometry {

// A x + B y + C = 0 through p1 and p2: A = y2 - y1, B = x1 - x2, C = (x2 - x1) y1 - (y2 - y1) x1.
void LineABC(const Position& p1, const Position& p2, float& A, float& B, float& C);

// (a - c) x (b - c) in the plane.
float Cross2D(const Position& a, const Position& b, const Position& c);

// True when p lies on the segment from begin to end, within a rounding slack that grows with the
// size of the coordinates; a segment of zero length holds only its own point.
bool OnSegment(const Position& begin, const Position& end, const Position& p);

// Crossing of the lines b1-e1 and b2-e2: q becomes a new point. False, with q untouched, when the
// lines are parallel (or one has no length).
bool LineLineInter(const Position& b1, const Position& e1, const Position& b2, const Position& e2,
                   std::shared_ptr<Position>& q);

// As LineLineInter, and True only when the crossing lies on both segments. q refers to the crossing
// of the lines whenever they are not parallel.
bool SegSegInter(const Position& b1, const Position& e1, const Position& b2, const Position& e2,
                 std::shared_ptr<Position>& q);

// Relative position of two circles: 1 apart, 2 touching from outside, 3 two common points,
// 4 touching from inside, 5 one inside the other. Two equal circles count as touching from inside.
int16_t CirclePosition(const Position& c1, float r1, const Position& c2, float r2);

// Common points of two circles: 0, 1 or 2, written into q1 and q2 (x and y only). With 1 both hold
// the touching point. Circles with the same centre (equal ones included) have none. With 2, q1 is the
// point with the larger y (with the larger x when both have the same y). Untouched for 0.
int16_t CircleCircleInter(const Position& c1, float r1, const Position& c2, float r2, Position& q1, Position& q2);

// Common points of the circle (centre c, radius r) and the line through begin and end, written into
// q1 and q2 (x and y only; both the touching point for a tangent; q1 is the point with the larger y,
// with the larger x on a horizontal line). Untouched when there is none. The result tells which of
// them lie on the segment: 0 none (or no common point), 1 the touching point, 2 only q1, 3 only q2,
// 4 both.
int16_t LineCircleInter(const Position& c, float r, const Position& begin, const Position& end, Position& q1,
                        Position& q2);

namespace detail {

// The allocation-free steps of the functions above, for loops over polylines.
// OnSegment for the point (x, y).
bool NearSegmentXY(const Position& begin, const Position& end, float x, float y);
// LineLineInter's crossing as Singles; False when the lines are parallel or the crossing lies
// beyond the Single range.
bool LineCrossingXY(const Position& b1, const Position& e1, const Position& b2, const Position& e2, float& x,
                    float& y);

}  // namespace detail

}  // namespace Geometry
