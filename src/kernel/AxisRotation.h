// Rotation of a point about an axis in space.
#pragma once

#include "figures/Position.h"

#include <memory>

namespace Geometry {

// p turned by angle (radians) about the axis from axisBegin to axisEnd, counter-clockwise seen from
// the end towards the begin point, as a new point. An axis of zero length turns nothing: a copy of p.
std::shared_ptr<Position> RotateAboutAxis(const Position& p, const Position& axisBegin, const Position& axisEnd,
                                          float angle);

}  // namespace Geometry
