// Intersections in the xy-plane through sampled polylines: arcs, circles and function curves are
// crossed edge by edge, the first polyline's edges in order and, within each, the second's. The
// first two distinct crossings are reported; a crossing found again on a neighbouring edge (at a
// shared vertex) counts once. z is never read or written.
#pragma once

#include "figures/CArc.h"
#include "figures/CCircle.h"
#include "figures/Position.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Geometry {

// Points 0 to count - 1 of a list, joined in order.
using Polyline = std::vector<std::shared_ptr<Position>>;

// The crossings of a polyline's edges with the segment begin-end: 0, 1 or 2. The first crossing
// makes q1 refer to a new point, the second q2; q1 and q2 are untouched beyond the count.
int16_t LinePolylineInter(const Polyline& points, int32_t count, const Position& begin, const Position& end,
                          std::shared_ptr<Position>& q1, std::shared_ptr<Position>& q2);

// The crossings of two polylines' edges, in the order of the first: 0, 1 or 2, as above.
int16_t PolylinePolylineInter(const Polyline& first, int32_t firstCount, const Polyline& second,
                              int32_t secondCount, std::shared_ptr<Position>& q1, std::shared_ptr<Position>& q2);

// The arc from its begin to its end with the segment begin-end.
int16_t LineArcInter(const CArc& arc, const Position& begin, const Position& end, std::shared_ptr<Position>& q1,
                     std::shared_ptr<Position>& q2);
// The arc with the circle.
int16_t CircleArcInter(const CArc& arc, const CCircle& circle, std::shared_ptr<Position>& q1,
                       std::shared_ptr<Position>& q2);
int16_t ArcArcInter(const CArc& arc1, const CArc& arc2, std::shared_ptr<Position>& q1,
                    std::shared_ptr<Position>& q2);
// The circle with a function curve given by its polyline (every entry of the list).
int16_t CircleCurveInter(const CCircle& circle, const Polyline& curve, std::shared_ptr<Position>& q1,
                         std::shared_ptr<Position>& q2);
// The arc with a function curve given by its polyline (every entry of the list).
int16_t ArcCurveInter(const CArc& arc, const Polyline& curve, std::shared_ptr<Position>& q1,
                      std::shared_ptr<Position>& q2);

}  // namespace Geometry
