// Circles in space: through three points, and sampled about an axis.
#pragma once

#include "figures/Position.h"

#include <memory>
#include <vector>

namespace Geometry {

// Centre and radius of the circle through p1, p2 and p3 in space. False, with centre and r
// untouched, when the points are collinear or repeated; otherwise centre is set to a new point.
bool Circle3P3D(const Position& p1, const Position& p2, const Position& p3, std::shared_ptr<Position>& centre,
                float& r);

// Replaces pts(1) to pts(n) by n new points of the circle of radius r about centre in the plane
// perpendicular to the axis from axisBegin to axisEnd (an axis of zero length counts as the z
// direction). The list grows to hold entry n; entry 0 and entries beyond n are left alone; n below
// 1 writes nothing. The caller closes the circle by joining the last point to the first.
void CirclePoints3D(float r, const Position& centre, const Position& axisBegin, const Position& axisEnd, int16_t n,
                    std::vector<std::shared_ptr<Position>>& pts);

}  // namespace Geometry
