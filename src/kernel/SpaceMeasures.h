// Measures in space: distance from a point to a region's plane, distances between lines, and the
// angles between two lines and between a line and a region's plane (in degrees).
#pragma once

#include "figures/Position.h"
#include "kernel/KernelSupport.h"

namespace Geometry {

// Distance from p to the plane of the region's first three vertices; 0 when they span no plane.
float PointRegionDist(const Position& p, const RegionVertices& vertices);

// Distance between the infinite lines b1-e1 and b2-e2; for parallel lines the distance of one
// line's point from the other line.
float LineLineDist(const Position& b1, const Position& e1, const Position& b2, const Position& e2);

// Distance between the lines through a, b and through c, d; 9999 when they are parallel.
float RayLineDist(const Position& a, const Position& b, const Position& c, const Position& d);

// Angle between the directions b1 to e1 and b2 to e2, 0 to 180 degrees; 0 for a line of zero length.
float LineLineAngle(const Position& b1, const Position& e1, const Position& b2, const Position& e2);

// Angle between the line b-e and the plane of the region's first three vertices, 0 to 90 degrees;
// 0 for a line of zero length or a region without a plane.
float LineRegionAngle(const Position& b, const Position& e, const RegionVertices& vertices);

}  // namespace Geometry
