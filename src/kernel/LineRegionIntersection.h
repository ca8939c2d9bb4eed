// Where a segment meets a plane or a polygon region in space, and the area of a triangle in space.
#pragma once

#include "figures/Position.h"
#include "kernel/KernelSupport.h"

#include <cstdint>

namespace Geometry {

// Area of the triangle p, q, r in space.
double TriangleArea(const Position& p, const Position& q, const Position& r);

// Crossing of the segment a-b (ends included) with the plane through P0 with normal N (any length).
// 0: no crossing; 1: crossing written to out; 2: the segment lies in the plane. A segment with
// |(b - a) . N| below 0.01 counts as parallel. out is written only for 1.
int16_t SegNormalPlaneInter(const Position& a, const Position& b, const Position& P0, const Position& N,
                            Position& out);

// Crossing of the segment a-b with the plane of a region (vertices 1 to ptNum of the list) through
// vertex 1 with Newell's normal (NewellNormal), so the first three vertices may lie on one line.
// When the segment crosses the plane, out receives the crossing and the result tells whether it lies
// inside the polygon (its fan of triangles from vertex 1, with a slack of 0.01 in area). False with
// out untouched otherwise, and for fewer than three vertices.
bool LineRegionInter(const Position& a, const Position& b, const RegionVertices& vertices, int32_t ptNum,
                     Position& out);

}  // namespace Geometry
