// The first look at a range: an even grid and a ladder towards each bound, the jumps and the
// stretches without a value they locate, and the stretches to integrate between them.
#pragma once

#include "expr/IntegrationSamples.h"

#include <optional>
#include <vector>

namespace Integration::detail {

// A singular point the survey located, and whether it lies between floats (the integrand has a value
// at the float of largest |f| beside it).
struct LocatedPoint {
    float at = 0;
    bool between = false;
};

// What the survey of a range found: a judged stretch without a value (no value, or a cut), the singular points its
// grid's peaks show where they are many (the range is cut at each, with the grid's estimate of its magnitude), or the
// stretches between the jumps it located, each with the joints of its first pieces.
struct Survey {
    std::optional<Outcome> judged;
    std::vector<LocatedPoint> points;
    double magnitude = 0;
    std::vector<Range> stretches;
};

// Samples before the range is integrated, where the nodes may never fall: a ladder approaching each bound down to its
// rounding (a short stretch without a value there) and an even grid over the range (a stretch inside that its
// neighbours' values do not betray), refined while it aliases. A sample without a value is judged as where a node
// failed. Cells whose change stands out from both neighbours' hold a jump or a pole: located, the range is cut there,
// into mostStretches stretches at most (more jumps are left to the rule's halvings). Where it locates no jump, the
// grid's peaks of |f| that steepen beyond the values' rounding are followed down to their floats and judged, unless
// they prove mostly an oscillation's crests: at least kFewestLocated singular ones are all cut at, instead of one by
// the rule per pass. The first pieces of each stretch meet at the grid's turns: a peak one sample sees ends a piece,
// where the rule compares that value with its nodes.
Survey SurveyRange(Integrand& f, const Range& range, int mostStretches);

}  // namespace Integration::detail
