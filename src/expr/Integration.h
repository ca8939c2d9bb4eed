// Numerical integration of expression texts (trapezoid rule with repeated halving of the step) and
// the value of an integrand at one abscissa.
#pragma once

#include "expr/PostfixProgram.h"
#include "expr/VariableTable.h"

#include <cstdint>
#include <string>

namespace Integration {

// The value that stands for "undefined", as the evaluator yields it for a failed evaluation.
constexpr float kUndefined = PostfixProgram::kUndefinedMarker;

// Halving passes at most; the result is then the last estimate.
constexpr int kMaxPasses = 20;

// Integral of the expression from sngLower to sngUpper in single precision. Kind 1 integrates over
// the variable X (Cartesian), kind 2 over A (polar); any other kind gives 0. The running variable
// comes before the document's variables, which come before the other names of U, V, X, Y, A and R
// (all 0): a document parameter named a, r, u, v or y keeps its value inside the integral. The
// caller passes the document's variables (DocumentQueries::GetVariables). The text is converted
// once; a syntax error is shown once and gives kUndefined. Passes halve the step until two
// estimates differ by less than the tolerance, or by no more than single precision resolves, or
// kMaxPasses have run. Returns kUndefined when any sample is undefined or the arithmetic leaves the
// single range.
float Integrate(float sngLower, float sngUpper, float sngTolerance, const std::string& sExpression, int32_t intKind,
                const VariableTable& documentVariables);

// The integrand's value at one abscissa, under the same table and kinds as Integrate; kUndefined
// for a syntax error (shown) or a failed evaluation, 0 for an unknown kind.
float FunValue(const std::string& sExpression, float sngX, int32_t intKind, const VariableTable& documentVariables);

}  // namespace Integration
