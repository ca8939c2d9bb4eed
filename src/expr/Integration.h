// Numerical integration of expression texts (adaptive Gauss-Kronrod rule) and the value of an
// integrand at one abscissa.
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

// Pieces the range is split into while the error is above the accuracy, at most; the integral has
// no value when that does not bring it within.
constexpr int kMaxPieces = 1000;

// Integral of the expression from sngLower to sngUpper. Kind 1 integrates over the variable X
// (Cartesian), kind 2 over A (polar); any other kind gives 0. The running variable comes before the
// document's variables, which come before the other names of U, V, X, Y, A and R (all 0): a document
// parameter named a, r, u, v or y keeps its value inside the integral. The caller passes the
// document's variables (DocumentQueries::GetVariables). The text is converted once; a syntax error
// is shown once and gives kUndefined. Failing samples show nothing while the integral is sought; an
// integral left without a value by one shows that sample's message once (with messages on).
// Exchanged bounds give the integral with the bounds in order, negated: the same samples, the same
// time. The rule is a 15-point Kronrod rule on pieces halved where the error is largest. A piece's
// error is the difference from the Gauss estimate, of the integral and of its first moment (steps
// symmetric about the middle), of the piece's estimate from its halves', and at each end of the
// piece the value against its outermost nodes (a jump the nodes miss). A number comes out only when
// the estimated error is within kAccuracy of the magnitude's integral; once it is, the pieces whose
// error is large against their own magnitude (a jump, a kink, the edge of a stretch without a value)
// are halved on towards what they hold, down to single precision, where every float of the piece is
// sampled. Before that an even grid of 64 samples and a ladder closing in on each bound look for
// stretches without a value the nodes may miss. The bounds themselves are never sampled, so an
// integrand that fails only there (log(x) or 1/sqr(x) from 0) still has its integral. Where a sample
// fails, the stretch without a value around it is located; it is passed over only where nothing but
// the evaluator's own thresholds (a logarithm's argument up to 1e-5, a divisor near 0) failed in it,
// or a single point, rounding aside, and where the integral of the magnitude over shells closing in
// on it shrinks towards 0 (log|x| does, 1/x does not, whatever lies beside it): inside the range the
// range is cut there, at a bound the end piece keeps its estimate. A piece single precision cannot
// halve keeps its estimate under the same test of the point it sits at, with an error up to 1e-3 of
// the magnitude (the part of x^-0.9 nearer to 0 than 1e-30). Any other stretch without a value, a
// pole, a divergent end, or a sum beyond the single range makes the integral kUndefined.
float Integrate(float sngLower, float sngUpper, const std::string& sExpression, int32_t intKind,
                const VariableTable& documentVariables);

// The integrand's value at one abscissa, under the same table and kinds as Integrate; kUndefined
// for a syntax error (shown) or a failed evaluation, 0 for an unknown kind.
float FunValue(const std::string& sExpression, float sngX, int32_t intKind, const VariableTable& documentVariables);

}  // namespace Integration
