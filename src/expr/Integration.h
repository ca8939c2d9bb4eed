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

// Pieces the range is split into at most; the result is then the estimate reached.
constexpr int kMaxPieces = 1000;

// Integral of the expression from sngLower to sngUpper. Kind 1 integrates over the variable X
// (Cartesian), kind 2 over A (polar); any other kind gives 0. The running variable comes before the
// document's variables, which come before the other names of U, V, X, Y, A and R (all 0): a document
// parameter named a, r, u, v or y keeps its value inside the integral. The caller passes the
// document's variables (DocumentQueries::GetVariables). The text is converted once; a syntax error
// is shown once and gives kUndefined. Failing samples show nothing while the integral is sought; an
// integral left without a value by one shows that sample's message once (with messages on).
// The rule is a 15-point Kronrod rule on pieces halved where the error is largest, until the
// estimated error is below kAccuracy. No estimate is kept unchecked: the whole range is always
// halved, a piece's error is also judged by the difference between its estimate and its halves', and
// by the value at each end of the piece against its outermost nodes (a jump the nodes miss). The
// bounds themselves are never sampled, so an integrand that fails only there (log(x) or 1/sqr(x)
// from 0) still has its integral. Where a sample fails, the stretch without a value around it is
// located: around an integrable point inside the range (log(abs(x)), (x-c)/abs(x-c)), no wider than
// the evaluator's own failure window or failing only by its thresholds (a logarithm's argument up to
// 1e-5, a divisor near 0), the range is cut there; at a bound, likewise, the end piece keeps its
// estimate when accurate enough. Any other stretch without a value, also a short
// one next to a bound that no node reaches, makes the integral kUndefined, as does a piece that
// cannot be halved and still holds a large error (a pole, found by its growth, or a divergent end),
// or a sum beyond the single range. Whether a value exists does not depend on where the nodes fall.
float Integrate(float sngLower, float sngUpper, const std::string& sExpression, int32_t intKind,
                const VariableTable& documentVariables);

// The integrand's value at one abscissa, under the same table and kinds as Integrate; kUndefined
// for a syntax error (shown) or a failed evaluation, 0 for an unknown kind.
float FunValue(const std::string& sExpression, float sngX, int32_t intKind, const VariableTable& documentVariables);

}  // namespace Integration
