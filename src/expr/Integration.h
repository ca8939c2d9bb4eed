// Numerical integration of expression texts, and the value of an integrand at one abscissa.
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

// Integral of the expression from sngLower to sngUpper over X (kind 1, Cartesian) or A (kind 2, polar); 0 for other
// kinds. Names resolve to the running variable, then documentVariables (DocumentQueries::GetVariables), then U, V, X,
// Y, A, R at 0: a document parameter named a, r, u, v or y keeps its value inside the integral. The text is converted
// once; a syntax error is shown once and gives kUndefined. Failing samples show nothing while the integral is sought;
// one that leaves it without a value shows its message once (with messages on).
// What a result promises:
// - A number is within 1e-3 of the integral of |f| of the integral the single-precision samples define, and within
//   kAccuracy of it wherever their rounding allows.
// - Every part of a number rests on samples: next to a singular point that no sample reaches, a fit of the nearest
//   samples, counted only as far as it tells what the rule measured beyond it, of a shape the same fit over an
//   independent set of scales confirms wherever one does; beside a point between floats that a range was cut at, the
//   integrals of the shells beyond it (at the same distances on both sides of the cut, on every float where the piece
//   holds them) where the outer shells tell the same part; so too, by the rule's own shell integrals, at a bound
//   whose nearest floats the integrand's arithmetic rounds and no sample places the point beyond.
// - kUndefined where no integral exists: a bound that is no finite single, a stretch without a value wider than the
//   rounding of its ends, |f| growing towards a point as fast as 1/d or faster (on a bound too), a sum beyond the
//   single range; and where the samples cannot tell it within the error (README, Limits).
// - Exchanged bounds give exactly the negated value, from the same samples.
// - A bound is sampled only to tell a point at it from one just beyond (an end fit, a sliver beside a located point);
//   beyond a bound only following a stretch without a value that reaches it.
// Stages: IntegrationSurvey (first look, cuts), IntegrationAdaptive (rule per stretch), IntegrationPoints (located
// points), IntegrationEndFit (singular ends), IntegrationReciprocalFit (1/f beside a pole beyond a bound).
float Integrate(float sngLower, float sngUpper, const std::string& sExpression, int32_t intKind,
                const VariableTable& documentVariables);

// The integrand's value at one abscissa, under the same table and kinds as Integrate; kUndefined
// for a syntax error (shown) or a failed evaluation, 0 for an unknown kind.
float FunValue(const std::string& sExpression, float sngX, int32_t intKind, const VariableTable& documentVariables);

}  // namespace Integration
