// Integration of an expression text, converted and prepared once and evaluated per sample: the
// range is surveyed and cut into stretches, each stretch integrated adaptively, and the sum checked
// against the single range.
#include "expr/Integration.h"

#include "expr/IntegrationAdaptive.h"
#include "expr/IntegrationSamples.h"
#include "expr/IntegrationSurvey.h"

#include <cfloat>
#include <cmath>
#include <vector>

namespace Integration {

namespace {

using namespace detail;

// Ranges a range may be cut into at integrable points and jumps, at most.
constexpr int kMaxRanges = 4096;

// The integral from lower to upper (lower < upper), cut at the integrable points where the
// integrand has no value and at the jumps the survey locates.
float Forward(Integrand& f, float lower, float upper) {
    std::vector<Range> ranges = {{lower, upper, false, {}}};
    double total = 0, scale = 0;
    int made = 1;
    while (!ranges.empty()) {
        const Range range = ranges.back();
        ranges.pop_back();
        Outcome outcome;
        if (!range.surveyed) {
            Survey survey = SurveyRange(f, range);
            if (survey.judged) {
                outcome = *survey.judged;
            } else {
                made += static_cast<int>(survey.stretches.size()) - 1;
                if (made > kMaxRanges) return kUndefined;
                ranges.insert(ranges.end(), survey.stretches.begin(), survey.stretches.end());
                continue;
            }
        } else {
            outcome = Adaptive(f, range, scale);
        }
        scale = std::max(scale, outcome.magnitude);
        if (outcome.kind == Outcome::Kind::Undefined) return kUndefined;
        if (outcome.kind == Outcome::Kind::Value) {
            total += outcome.number;
            continue;
        }
        const auto cut = static_cast<float>(outcome.number);
        const bool inside = range.from < cut && cut < range.to;
        if (!inside || ++made > kMaxRanges) return kUndefined;
        ranges.push_back({range.from, cut, false, {}, range.pointAtFrom, outcome.atPoint});
        ranges.push_back({cut, range.to, false, {}, outcome.atPoint, range.pointAtTo});
    }
    if (!(std::fabs(total) <= FLT_MAX)) return kUndefined;
    return static_cast<float>(total);
}

// The integral from lower to upper: exchanged bounds give the integral the other way, negated.
float Integral(Integrand& f, float lower, float upper) {
    if (lower < upper) return Forward(f, lower, upper);
    const float forward = Forward(f, upper, lower);
    return forward == kUndefined ? kUndefined : -forward;
}

}  // namespace

float Integrate(float sngLower, float sngUpper, const std::string& sExpression, int32_t intKind,
                const VariableTable& documentVariables) {
    Integrand f;
    Prepare(f, sExpression, intKind, documentVariables);
    if (!f.converted) return kUndefined;
    if (f.slot < 0 || sngLower == sngUpper) return 0;
    const float integral = Integral(f, sngLower, sngUpper);
    // Without a value because of a failing sample: its message, once, when messages are on.
    if (integral == kUndefined && f.failedAt) {
        f.vars.values[static_cast<size_t>(f.slot)] = *f.failedAt;
        float ignored = 0;
        f.prepared.Evaluate(f.vars.values, false, ignored);
    }
    return integral;
}

float FunValue(const std::string& sExpression, float sngX, int32_t intKind, const VariableTable& documentVariables) {
    Integrand f;
    Prepare(f, sExpression, intKind, documentVariables);
    if (!f.converted) return kUndefined;
    return Sample(f, sngX).value_or(kUndefined);
}

}  // namespace Integration
