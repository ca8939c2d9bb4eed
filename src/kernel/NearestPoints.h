// The point of a segment or a polyline nearest to a given point, in the xy-plane.
#pragma once

#include "figures/Position.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Geometry {

// Nearest point of the segment a-b to p in the xy-plane, always a new point: a copy of the nearer
// end (by distance in space) when the foot falls outside the segment, otherwise the foot, with the
// segment's z at that place.
std::shared_ptr<Position> NearestOnSegment(const Position& p, const Position& a, const Position& b);

// Nearest point to p of the polyline pts(0) - pts(1) - ... - pts(n), a new point; the first of equal
// distances wins. Null when no segment comes nearer than 9999 (and for n below 1).
std::shared_ptr<Position> NearestOnPolyline(const Position& p, int32_t n,
                                            const std::vector<std::shared_ptr<Position>>& pts);

}  // namespace Geometry
