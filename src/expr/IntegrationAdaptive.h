// The adaptive rule on one stretch: pieces halved where the error is largest, features settled.
#pragma once

#include "expr/IntegrationSamples.h"

namespace Integration::detail {

// The integral over one range, refined where the error is largest until it meets the aimed accuracy
// (once the accuracy is met, by a bounded number of pieces more: rounding in the samples may keep
// it above the aim for ever), then along suspect pieces towards what is not smooth in them. A piece
// whose error is down to its samples' rounding is kept as it is. The first estimate over a single
// piece is never kept: it is halved first, so that an estimate is always checked against its
// halves. A number comes out only with the error of the open pieces within the accuracy and all
// errors together within kUnrefinedAccuracy. Each piece kept where something is not smooth (a
// feature) widens the range's budget of pieces.
// scale: the integral of the magnitude over the whole range the range was cut from, as far as known.
Outcome Adaptive(Integrand& f, const Range& range, double scale);

}  // namespace Integration::detail
