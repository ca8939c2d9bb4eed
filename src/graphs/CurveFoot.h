// Where a point comes to lie on a function curve: the nearest place of the curve sampled at 50 steps.
#pragma once

#include "figures/Position.h"

#include <memory>

class CFunCurve;

namespace CurveFoot {

// The nearest place to p of the curve's 50-step samples, a new point; null when none is near.
std::shared_ptr<Position> Nearest(const CFunCurve& curve, const Position& p);

// Where a point lying on the curve goes: the nearest place of the samples, or its own place when it
// stands there already up to the rounding of that search, so that placing a placed point (a reading
// of its written place, a step back to where it stood) leaves it. A new point; null when none is near.
std::shared_ptr<Position> Place(const CFunCurve& curve, const Position& p);

}  // namespace CurveFoot
