// The derived surfaces built directly on a point: on the point itself, or on a line, circle, arc or
// polygon one of whose own points stands for it. The propagation rebuilds them after a move.
#pragma once

#include "figures/Position.h"

#include <string>
#include <vector>

namespace DerivedSurfaceDependents {

// The IDs of the surfaces to rebuild, in rebuild order: surfaces of rotation (by their axis, then
// by their rotated object), extruded surfaces, sectors, ribbons, spherical surfaces. A surface
// appears once for every reference that depends on the point.
std::vector<std::string> On(const Position& point);

// Rebuilds them, in that order.
void Rebuild(const Position& point);

}  // namespace DerivedSurfaceDependents
