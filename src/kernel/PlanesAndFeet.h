// Points placed relative to lines and planes: the point at a distance beyond a line's end, the
// coefficients of a plane through three points, the points on a region's normal and the foot of a
// perpendicular on a region's plane.
#pragma once

#include "figures/Position.h"
#include "kernel/KernelSupport.h"

#include <memory>

namespace Geometry {

// b + d (b - a) / |b - a|: the point of the line a-b at distance d beyond b (towards a for a
// negative d). A new copy of b when a and b coincide.
std::shared_ptr<Position> PointAtDistance(const Position& a, const Position& b, float d);

// A x + B y + C z + D = 0 through p1, p2, p3, with (A, B, C) = (p2 - p1) x (p3 - p1).
void PlaneCoef(const Position& p1, const Position& p2, const Position& p3, float& A, float& B, float& C, float& D);

// q1 and q2 become new points on the normal of the region's plane (Newell's normal of all its
// vertices) through p, at distances d and 100 from p, on the side of growing z (for a vertical
// plane, the side the normal of the vertex order points to). Both are copies of p when the
// vertices span no plane.
void RegionVerticalPoint(const Position& p, const RegionVertices& vertices, float d, std::shared_ptr<Position>& q1,
                         std::shared_ptr<Position>& q2);

// Foot of the perpendicular from p on the region's plane: through vertex 1, with Newell's normal of
// all the vertices. A copy of p when the vertices span no plane.
std::shared_ptr<Position> RegionFoot(const Position& p, const RegionVertices& vertices);

}  // namespace Geometry
