// Vectors in space held in points: length, dot and cross product, difference, the normals of a
// plane through three points or of a region, and the tests for coplanar points and parallel lines.
#pragma once

#include "common/Vector3.h"
#include "figures/Position.h"
#include "kernel/KernelSupport.h"

#include <memory>

namespace Geometry {

float VecLength(const Position& v);
float Dot(const Position& a, const Position& b);
// a - b.
std::shared_ptr<Position> VecSub(const Position& a, const Position& b);
// a x b.
std::shared_ptr<Position> Cross(const Position& a, const Position& b);

// (a - b) x (b - c), which equals (b - a) x (c - a).
std::shared_ptr<Position> Normal3P(const Position& a, const Position& b, const Position& c);

// Newell's normal of the region's vertices 1 to count, in double precision: twice the area of the
// outline projected on each coordinate plane, so it takes every vertex and needs no three of them
// off one line. For a triangle it is (P2 - P1) x (P3 - P1); zero when the outline spans no plane.
// At least three vertices must exist.
Vector3<double> NewellNormal(const RegionVertices& vertices, int64_t count);

// Newell's normal of all the region's vertices as a point.
std::shared_ptr<Position> RegionNormal(const RegionVertices& vertices);

// True when d lies (within 0.000001 of the unnormalised product) in the plane of a, b and c; always
// True when a, b and c are collinear.
bool IsCoplanar4P(const Position& a, const Position& b, const Position& c, const Position& d);

// True when the lines b1-e1 and b2-e2 are parallel; a line of zero length is parallel to all.
bool IsParallel3D(const Position& b1, const Position& e1, const Position& b2, const Position& e2);

}  // namespace Geometry
