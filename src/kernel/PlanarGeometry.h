// Planar primitives: direction angles, distances, feet of perpendiculars, projections onto lines,
// circles and arcs, turned directions, the box test and the smaller and larger of two values.
#pragma once

#include "common/BoundingBox.h"
#include "figures/Position.h"

#include <cstdint>
#include <memory>

namespace Geometry {

// Direction angle from p1 to p2 in the xy-plane, 0 to 6.2832.
float GetAngle(const Position& p1, const Position& p2);

// Distance in space.
float Distance(const Position& a, const Position& b);

// Distance from p to the line through a and b. A p with |z| above 900 is dropped onto z = 0 to
// find the foot, but the distance is measured from p itself.
float PointLineDistance(const Position& p, const Position& a, const Position& b);

// Foot of the perpendicular from p on the line through a and b (same rule for |p.z| above 900).
std::shared_ptr<Position> PerpFoot(const Position& p, const Position& a, const Position& b);

// Foot of p on the line through a and b, held on the segment (kind 1), ray (3) or vector (4);
// a straight line (2) and any other kind give the foot itself.
std::shared_ptr<Position> ProjectOnSegment(const Position& p, const Position& a, const Position& b, int32_t kind);

// Point of a circle (given by its centre and a point on it) in the direction from c to p; z is 0.
std::shared_ptr<Position> PointOnCircle(const Position& p, const Position& c, const Position& circleCenter,
                                        const Position& circlePoint);

// Point of an arc's circle in the direction from c to p, held on the arc. The arc runs
// counter-clockwise from its begin to its end point, or, when its middle point is given, along the
// side that passes through that point. A direction off the arc moves to the nearer end. z is 0.
std::shared_ptr<Position> PointOnArc(const Position& p, const Position& c, const Position& arcCenter,
                                     const Position& arcBegin, const Position& arcEnd,
                                     const Position* arcMid = nullptr);

// Writes into q1 the point at the given length from p1 on the ray from p1 towards p2 turned
// counter-clockwise by angle, and into q2 the point 500 further out; only x and y are written.
// False, with a message, when p1 and p2 differ in z; False without one when they coincide.
bool DirectedPoint2D(const Position& p1, const Position& p2, float angle, float length, Position& q1, Position& q2);

// True when p lies strictly inside the box in x and y.
bool InBox(const BoundingBox& box, const Position& p);

float MinS(float a, float b);
float MaxS(float a, float b);

}  // namespace Geometry
