// Circles from points in the xy-plane: through three points, and inscribed in a triangle.
#pragma once

#include "figures/Position.h"

namespace modInterDraw {

// Centre (x and y written) and radius of the circle through p1, p2 and p3. False, with centre and
// r untouched, when the points are (nearly) collinear. r is the distance in space from p1 to the
// centre, which keeps its own z.
bool CircleCenter3P(const Position& p1, const Position& p2, const Position& p3, Position& centre, float& r);

// Centre (x and y written) and radius of the circle inscribed in the triangle a, b, c. False, with
// centre and r untouched, when the corners make no triangle (collinear or coincident in xy).
bool InCircle3P(const Position& a, const Position& b, const Position& c, Position& centre, float& r);

}  // namespace modInterDraw
