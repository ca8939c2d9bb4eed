// The adaptive rule on one stretch: pieces halved where the error is largest, features settled.
#pragma once

#include "expr/IntegrationSamples.h"

namespace Integration::detail {

// The integral over one range, refined where the error is largest until it meets the aimed accuracy (then by a
// bounded number of pieces more: the samples' rounding may keep it above the aim for ever), then along suspect pieces
// towards what is not smooth in them. A piece whose error is its samples' rounding is kept; an estimate over a single
// first piece is always checked against its halves. A number comes out only with the open pieces' error within the
// accuracy and all errors within kUnrefinedAccuracy. Each feature settled widens the range's budget of pieces.
// scale: the integral of the magnitude over the whole range this one was cut from, as far as known.
Outcome Adaptive(Integrand& f, const Range& range, double scale);

}  // namespace Integration::detail
