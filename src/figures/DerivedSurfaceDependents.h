// The derived surfaces built on a point: on the point itself, or on a line, circle, arc or polygon
// one of whose own points stands for it, or (swept surfaces) on a sector or ribbon built so. The propagation rebuilds them after a move.
#pragma once

#include "figures/Position.h"

#include <string>
#include <vector>

namespace DerivedSurfaceDependents {

// The IDs of the surfaces to rebuild, in rebuild order: sectors, ribbons, spherical surfaces (each
// once for every reference that depends on the point), then surfaces of rotation and extruded
// surfaces, once each, also when they sweep a sector or ribbon built on the point.
std::vector<std::string> On(const Position& point);

// Rebuilds them, in that order.
void Rebuild(const Position& point);

}  // namespace DerivedSurfaceDependents
