// Sampling the integrand for the integration: the table of its names, failures inside and outside
// the evaluator's own windows, and the rounding of single abscissas.
#include "expr/IntegrationSamples.h"

#include "expr/Expression.h"
#include "expr/Integration.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cmath>
#include <string_view>

namespace Integration::detail {

namespace {

// Failures of the evaluator's own thresholds near a point where the integrand has a value or a pole:
// a logarithm of a positive argument up to 1e-5, a divisor too near zero, a step beyond the single
// range (the square of a power that grows, under a root).
bool InAWindow(PostfixProgram::Outcome outcome) {
    using Outcome = PostfixProgram::Outcome;
    return outcome == Outcome::LogWindow || outcome == Outcome::DivisionByZero || outcome == Outcome::Overflow;
}

// The running variable of the kind first (X for 1, A for 2), then the document's variables, then the
// other names of U, V, X, Y, A, R at 0: only the running variable hides a document variable.
VariableTable IntegrandTable(int32_t kind, const VariableTable& documentVariables) {
    const char* running = kind == 2 ? "A" : "X";
    VariableTable table;
    table.Add(running, 0);
    const size_t count = std::min(documentVariables.names.size(), documentVariables.values.size());
    for (size_t k = 0; k < count; ++k) table.Add(documentVariables.names[k], documentVariables.values[k]);
    for (const char* name : {"U", "V", "X", "Y", "A", "R"}) {
        if (std::string_view(name) != running) table.Add(name, 0);
    }
    return table;
}

// Failures within this many units of the last place of a bound are its rounding.
constexpr double kRoundingUlps = 8;

}  // namespace

void Prepare(Integrand& f, const std::string& expression, int32_t kind, const VariableTable& documentVariables) {
    f.vars = IntegrandTable(kind, documentVariables);
    f.slot = (kind == 1 || kind == 2) ? 0 : -1;
    Expression evaluator;
    std::string postfix;
    f.converted = evaluator.InfixToPostfix(expression, f.vars, postfix) == 0;
    if (f.converted) f.prepared = evaluator.Prepare(postfix, f.vars);
}

std::optional<float> Sample(Integrand& f, float x) {
    if (f.slot < 0) return 0.0f;
    f.vars.values[static_cast<size_t>(f.slot)] = x;
    float result = 0;
    const PostfixProgram::Outcome outcome = f.prepared.Run(f.vars.values, false, result);
    if (outcome != PostfixProgram::Outcome::Value || result == kUndefined || !std::isfinite(result)) {
        f.failedAt = x;
        f.failure = outcome;
        if (outcome == PostfixProgram::Outcome::Overflow) f.overflowed = true;
        if (!InAWindow(outcome)) {
            f.outsideLow = std::min(f.outsideLow, double(x));
            f.outsideHigh = std::max(f.outsideHigh, double(x));
        }
        return std::nullopt;
    }
    return result;
}

bool SampleBatchDefined(Integrand& f) {
    const size_t count = f.batchAt.size();
    f.batchValues.resize(count);
    if (f.slot < 0) {
        std::fill(f.batchValues.begin(), f.batchValues.end(), 0.0f);
        return true;
    }
    const PreparedExpression::Column column{static_cast<size_t>(f.slot), f.batchAt.data()};
    // Nearly every batch has a value everywhere: the run tells, or else one vectorized pass.
    if (f.prepared.EvaluateBatch(f.vars.values, {&column, 1}, false, f.batchValues)) return true;
    const float* values = f.batchValues.data();
    uint32_t unusable = 0;
#pragma omp simd reduction(| : unusable)
    for (size_t k = 0; k < count; ++k) unusable |= uint32_t(values[k] == kUndefined) | uint32_t(!(std::fabs(values[k]) <= FLT_MAX));
    return !unusable;
}

size_t SampleBatch(Integrand& f, bool stopAtFailure) {
    const size_t count = f.batchAt.size();
    if (SampleBatchDefined(f)) return count;
    size_t first = count;
    for (size_t k = 0; k < count; ++k) {
        const float value = f.batchValues[k];
        if (value != kUndefined && std::isfinite(value)) continue;
        // A failure is sampled again alone: it leaves what a failed sample leaves.
        f.batchValues[k] = Sample(f, f.batchAt[k]).value_or(NAN);
        if (first == count) first = k;
        if (stopAtFailure) break;
    }
    return first;
}

bool Defined(Integrand& f, double x) { return Sample(f, static_cast<float>(x)).has_value(); }

double Rounding(double x) { return kRoundingUlps * Ulp(static_cast<float>(x)); }

Range Stretch(const Range& range, float from, float to, bool surveyed) {
    Range stretch{from, to, surveyed, {}};
    if (from == range.from) {
        stretch.pointAt[0] = range.pointAt[0], stretch.pointBeyond[0] = range.pointBeyond[0];
        stretch.pointBetween[0] = range.pointBetween[0];
    }
    if (to == range.to) {
        stretch.pointAt[1] = range.pointAt[1], stretch.pointBeyond[1] = range.pointBeyond[1];
        stretch.pointBetween[1] = range.pointBetween[1];
    }
    return stretch;
}

}  // namespace Integration::detail
