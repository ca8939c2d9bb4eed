// Numerical integration of expression texts (adaptive Gauss-Kronrod rule on the stretches a first
// look separates) and the value of an integrand at one abscissa.
#pragma once

#include "expr/PostfixProgram.h"
#include "expr/VariableTable.h"

#include <cstdint>
#include <string>

namespace Integration {

// The value that stands for "undefined", as the evaluator yields it for a failed evaluation.
constexpr float kUndefined = PostfixProgram::kUndefinedMarker;

// The error the integral aims at, relative to the integral of the integrand's magnitude.
constexpr double kAccuracy = 1e-5;

// Pieces a stretch is split into while the error is above the accuracy, at most, besides its first
// pieces and what its features add; the integral has no value when that does not bring it within.
constexpr int kMaxPieces = 1000;

// Integral of the expression from sngLower to sngUpper. Kind 1 integrates over the variable X
// (Cartesian), kind 2 over A (polar); any other kind gives 0. The running variable comes before the
// document's variables, which come before the other names of U, V, X, Y, A and R (all 0): a document
// parameter named a, r, u, v or y keeps its value inside the integral. The caller passes the
// document's variables (DocumentQueries::GetVariables). The text is converted once; a syntax error
// is shown once and gives kUndefined. Failing samples show nothing while the integral is sought; an
// integral left without a value by one shows that sample's message once (with messages on).
// Exchanged bounds give the integral with the bounds in order, negated: the same samples, the same
// time.
// The rule: a first look samples an even grid (doubled while it aliases oscillations or steps) and a
// ladder towards each bound. It cuts the range at the jumps it locates and at integrable points
// where the integrand has no value, and starts each stretch between them from pieces that meet at
// the grid's turns. Each stretch is integrated on its own, with its own budget of pieces, by a
// 15-point Kronrod rule on pieces halved where the error is largest; every feature a stretch settles
// (a jump, a kink, an edge) widens its budget. A piece's samples are taken at single abscissas and
// moved to its nodes along the local slope; what their rounding leaves (the abscissa's ulp times the
// slope, and the value's own ulp) is the piece's floor: a piece whose error is down to it is kept,
// so rounding is never read as an error the rule could still reduce. A point where the integrand
// grows without a value or beyond what single precision can halve is judged by the order with which
// |f| grows towards it (differences f(p+d) - f(p+2d) over halving d, from as close as single
// precision allows, short of the range's end): order 1 or more diverges whatever lies beside it
// (3e6 + 1/(x-0.3)); log and x^p with p > -1 are integrable, and the part nearer to the point than
// the nodes reach is integrated from a fit a + c d^-q. A stretch without a value at a bound whose
// middle lies outside the range (a pole just outside, the evaluator refusing divisors below 1e-6)
// is integrated up to the bound by the same fit. A number comes out only with the open pieces'
// error within kAccuracy of the magnitude's integral and all errors within 1e-3 of it; any other
// stretch without a value (wider than a few ulps, or at a bound), a pole, a divergent end, or a sum
// beyond the single range makes the integral kUndefined.
float Integrate(float sngLower, float sngUpper, const std::string& sExpression, int32_t intKind,
                const VariableTable& documentVariables);

// The integrand's value at one abscissa, under the same table and kinds as Integrate; kUndefined
// for a syntax error (shown) or a failed evaluation, 0 for an unknown kind.
float FunValue(const std::string& sExpression, float sngX, int32_t intKind, const VariableTable& documentVariables);

}  // namespace Integration
