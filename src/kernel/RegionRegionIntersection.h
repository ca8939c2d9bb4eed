// The piece of line in which two flat faces meet in space. Each face counts as the triangle of its
// first three vertices.
#pragma once

#include "figures/Position.h"
#include "kernel/KernelSupport.h"

#include <memory>

namespace Geometry {

// The segment the triangles of the faces' first three vertices have in common: begin and end become
// new points (the same place when the triangles meet in one point only). False, with begin and end
// untouched, when they do not meet, lie in parallel or the same plane, or a face spans no plane.
bool RegionRegionInter(const RegionVertices& faceA, const RegionVertices& faceB, std::shared_ptr<Position>& begin,
                       std::shared_ptr<Position>& end);

}  // namespace Geometry
