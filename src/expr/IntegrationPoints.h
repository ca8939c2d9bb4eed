// The judgement of a located point: how |f| grows towards it, and what a stretch without a value
// around a failed sample is (an integrable point to cut at, one at a bound, or none).
#pragma once

#include "expr/IntegrationSamples.h"

#include <optional>

namespace Integration::detail {

// The widest stretch without a value that the arithmetic's refusals (a square rounded to 0 under a
// divisor or a logarithm, an overflow) leave around a point; stretches are searched from it.
constexpr double kEndWindow = 1.05e-5;

// The growth of |f| towards a point: differences f(p + d) - f(p + 2d) over up to kOrderScales
// halvings of d; an order of kDivergentOrder or more (1/x, not x^-0.9) has no integral.
constexpr int kOrderScales = 3;
constexpr double kDivergentOrder = 0.95;

// A growth order above this on a side makes p a singular point (log|x| has 0, x^-0.3 has 0.3); a
// jump or a kink has -1 or less.
constexpr double kSingularOrder = -0.5;

// Whether the integrand's magnitude has a finite integral at p, judged by the growth of |f| towards
// it on each side that lies inside the range: an order below kDivergentOrder on both (log|x| and
// x^-0.9 are integrable, 1/x and 1/x^2 are not, whatever lies beside them); Singular where it is
// integrable but grows on a side, Bounded where it grows on none. Undecided where no side leaves
// room for two differences.
enum class Verdict { Bounded, Singular, Divergent, Undecided };

Verdict AtAPoint(Integrand& f, double p, double inner, const Range& range);

// The same at the single p from a few units of its last place: whether a point located there (the
// largest |f| of a stretch) is singular; where that look tells nothing, from farther out with every
// scale fitting on a side (the integrand's arithmetic may round its argument coarser than x moves).
Verdict AtASingle(Integrand& f, float p, const Range& range);

// The float among the kBesideFloats nearest inside the bound on the side given where a sample fails
// beyond the nearest float, or where |f| is largest beyond the values' rounding when that is not the
// nearest float: another point a few hundred floats or fewer from the bound's, which a fit about the
// bound would take for part of its own. Nothing where there is none.
constexpr int kBesideFloats = 256;

std::optional<float> PointBesideBound(Integrand& f, double side, const Range& range);

// Judges the stretch without a value around the sample x. Where only refusals (Refused) failed in it
// (or a single point, rounding aside) and the point it surrounds is integrable: inside the range the
// range is cut at its middle (cut) unless it lies within the rounding of a bound with a part between
// them that no sample tells, at a bound the piece that holds it is integrated up to the bound about
// that point (cut: the bound). Any other stretch leaves the integral without a value.
enum class Judgement { Undefined, KeepPiece, Cut };

Judgement JudgeStretch(Integrand& f, float x, const Range& range, double& cut);

}  // namespace Integration::detail
