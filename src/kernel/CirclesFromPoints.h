// Circles from points in the xy-plane: through three points, inscribed in a triangle, and the points
// where the tangents from a point touch a circle.
#pragma once

#include "figures/Position.h"

#include <cstdint>

namespace Geometry {

// Centre (x and y written) and radius of the circle through p1, p2 and p3. False, with centre and
// r untouched, when the points are (nearly) collinear. r is the distance in space from p1 to the
// centre, which keeps its own z.
bool CircleCenter3P(const Position& p1, const Position& p2, const Position& p3, Position& centre, float& r);

// Centre (x and y written) and radius of the circle inscribed in the triangle a, b, c. False, with
// centre and r untouched, when the corners make no triangle (collinear or coincident in xy).
bool InCircle3P(const Position& a, const Position& b, const Position& c, Position& centre, float& r);

// The points where the tangents from p touch the circle about c with radius r, written into q1 and
// q2 (x and y only; q1 is the one with the larger y). The count: 2 for p outside the circle, 1 for p
// on it (both are p), 0 for p inside it, with q1 and q2 untouched.
int16_t TangentPoints(const Position& c, float r, const Position& p, Position& q1, Position& q2);

}  // namespace Geometry
