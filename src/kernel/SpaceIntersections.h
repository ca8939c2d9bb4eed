// Intersections in space: two lines, two lines by their projection on the xy-plane, and a
// segment with the plane through three points.
#pragma once

#include "figures/Position.h"

#include <memory>

namespace Geometry {

// Crossing of the infinite lines b1-e1 and b2-e2. False, with p untouched, when they are not
// coplanar or are parallel; otherwise p is set to a new point on line 1, where the xy-projections
// cross (where another projection crosses when those are parallel).
bool LineInter3D(const Position& b1, const Position& e1, const Position& b2, const Position& e2,
                 std::shared_ptr<Position>& p);

// Point of the line a-b where the xy-projections of the lines a-b and c-d cross; z is interpolated
// along a-b. When the projections are parallel there is no crossing and a new copy of a is returned.
std::shared_ptr<Position> LineInterXY(const Position& a, const Position& b, const Position& c, const Position& d);

// Crossing of the segment a-b (ends included) with the plane through q1, q2 and q3. False, with p
// untouched, when the segment does not reach the plane or the three points span no plane.
bool SegPlaneInter(const Position& a, const Position& b, const Position& q1, const Position& q2, const Position& q3,
                   std::shared_ptr<Position>& p);

}  // namespace Geometry
