// Sampling the integrand for the integration: the table of its names, refusals and other failures,
// and the rounding of single abscissas.
#include "expr/IntegrationSamples.h"

#include "expr/Expression.h"
#include "expr/Integration.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cfenv>
#include <cmath>
#include <string_view>

namespace Integration::detail {

namespace {

// The running variable of the kind first (X for 1, A for 2), then the document's variables, then the
// other names of U, V, X, Y, A, R at 0: only the running variable hides a document variable.
VariableTable IntegrandTable(int32_t kind, const VariableTable& documentVariables) {
    const char* running = kind == 2 ? "A" : "X";
    VariableTable table;
    table.Add(running, 0);
    const size_t count = std::min(documentVariables.names.size(), documentVariables.values.size());
    for (size_t k = 0; k < count; ++k) table.Add(documentVariables.names[k], documentVariables.values[k]);
    for (const char* name : {"U", "V", "X", "Y", "A", "R"})
        if (std::string_view(name) != running) table.Add(name, 0);
    return table;
}

// Whether x lies in a stretch of rounded zeros.
bool InRoundedZeros(const Integrand& f, double x) {
    return std::any_of(f.roundedZeros.begin(), f.roundedZeros.end(), [x](const auto& w) { return w[0] <= x && x <= w[1]; });
}

// The rounded zeros reach this many times the distance of the first float with a value: beyond,
// the values are rounded to a few parts in a thousand at most.
constexpr double kRoundedZerosReach = 16;

// The first value is within these multiples of the power the samples beyond give there.
constexpr double kFirstLow = 1.75, kFirstHigh = 2.25;

// The exponents of the power over successive doublings agree within this.
constexpr double kPowerSpread = 0.02;

// The power is measured from this many times the first value's distance, over three doublings.
constexpr int kPowerFrom = 16;

// Halvings of the distance in search of a zero, and bisections to the first value, at most.
constexpr int kZeroSearch = 64;
constexpr int kBisections = 200;

// Halvings of the distance nearer than the zero found that must be zeros too (or have no value).
constexpr int kZerosChecked = 8;

// The distances from p (on the side given) of the last zero and of the first value beyond it, where
// the samples are 0 from the nearest (or have no value) up to that value.
std::optional<std::array<double, 2>> FirstValue(Integrand& f, float p, double side, double reach) {
    const auto at = [&](double d) { return Sample(f, static_cast<float>(p + side * d)); };
    double rise = reach / 64, zero = 0;
    if (const std::optional<float> far = at(rise); !far || *far == 0) return std::nullopt;
    for (int k = 0; k < kZeroSearch && zero == 0; ++k) {
        const std::optional<float> v = at(rise / 2);
        if (!v) return std::nullopt;
        (*v == 0 ? zero : rise) = rise / 2;
    }
    if (zero == 0) return std::nullopt;
    // Geometric while far apart: the floats are finer nearer to 0.
    for (int k = 0; k < kBisections; ++k) {
        const double middle = rise > 4 * zero ? std::sqrt(zero * rise) : (zero + rise) / 2;
        const float x = static_cast<float>(p + side * middle);
        if (x == static_cast<float>(p + side * zero) || x == static_cast<float>(p + side * rise)) break;
        const std::optional<float> v = Sample(f, x);
        if (!v) return std::nullopt;
        (*v == 0 ? zero : rise) = std::fabs(double(x) - p);
    }
    for (int k = 1; k <= kZerosChecked; ++k)
        if (const std::optional<float> v = at(zero / (1 << k)); v && *v != 0) return std::nullopt;
    return std::array<double, 2>{zero, rise};
}

// Whether |f| from kPowerFrom times the distance rise on grows towards p as one power over three
// doublings, with the value at rise about twice that power.
bool RisesAsARoundedPower(Integrand& f, float p, double side, double rise, double reach) {
    const auto at = [&](double d) { return Sample(f, static_cast<float>(p + side * d)); };
    std::array<double, 4> v{};
    if (rise * double(kPowerFrom << v.size()) > reach) return false;
    const std::optional<float> first = at(rise);
    if (!first || *first == 0) return false;
    for (size_t k = 0; k < v.size(); ++k) {
        const std::optional<float> s = at(rise * double(kPowerFrom << k));
        if (!s || *s == 0 || (*s > 0) != (*first > 0)) return false;
        v[k] = std::fabs(*s);
    }
    const double q1 = std::log2(v[0] / v[1]), q2 = std::log2(v[1] / v[2]), q3 = std::log2(v[2] / v[3]);
    if (std::fabs(q1 - q2) > kPowerSpread || std::fabs(q2 - q3) > kPowerSpread || q3 < -kPowerSpread / 2) return false;
    const double ratio = std::fabs(*first) / (v[3] * std::pow(double(kPowerFrom << 3), (q2 + q3) / 2));
    return kFirstLow <= ratio && ratio <= kFirstHigh;
}

}  // namespace

void Prepare(Integrand& f, const std::string& expression, int32_t kind, const VariableTable& documentVariables) {
    f.vars = IntegrandTable(kind, documentVariables);
    f.slot = (kind == 1 || kind == 2) ? 0 : -1;
    Expression evaluator;
    std::string postfix;
    f.converted = evaluator.InfixToPostfix(expression, f.vars, postfix) == 0;
    if (f.converted) f.prepared = evaluator.Prepare(postfix, f.vars, PostfixProgram::kArithmeticFloors);
}

std::optional<float> Sample(Integrand& f, float x) {
    if (f.slot < 0) return 0.0f;
    f.vars.values[static_cast<size_t>(f.slot)] = x;
    float result = 0;
    const PostfixProgram::Outcome outcome =
        InRoundedZeros(f, x) ? PostfixProgram::Outcome::DivisionByZero : f.prepared.Run(f.vars.values, false, result);
    if (outcome != PostfixProgram::Outcome::Value || result == kUndefined || !std::isfinite(result)) {
        f.failedAt = x;
        f.failure = outcome;
        if (outcome == PostfixProgram::Outcome::Overflow) f.overflowed = true;
        if (!Refused(outcome)) {
            f.unrefusedLow = std::min(f.unrefusedLow, double(x));
            f.unrefusedHigh = std::max(f.unrefusedHigh, double(x));
        }
        return std::nullopt;
    }
    return result;
}

namespace {

// A sample in a call of its own: its arithmetic runs between the caller's clearing and test of the flags.
[[gnu::noinline]] std::optional<float> SampleApart(Integrand& f, float x) { return Sample(f, x); }

}  // namespace

bool Underflows(Integrand& f, float x) {
    // A few floats: at one float a subnormal result may be exact.
    for (int k = 0; k < kUnderflowFloats; ++k, x = NextFloat(x, 2 * x)) {
        std::feclearexcept(FE_UNDERFLOW);
        if (SampleApart(f, x) && std::fetestexcept(FE_UNDERFLOW)) return true;
    }
    return false;
}

bool RoundedAt(Integrand& f, double p, double side, double d, const Range& range, double floats, double scale) {
    const auto from = static_cast<float>(p + side * d);
    const auto stride = static_cast<uint32_t>(floats > 0 ? floats : std::min(d / 1024 / Ulp(from), 1e6));
    const uint32_t bits = std::bit_cast<uint32_t>(from), step = (side > 0) == (from > 0) ? stride : -stride;
    f.batchAt.clear();
    for (uint32_t k = 0; k < kRoundedFloats; ++k) f.batchAt.push_back(std::bit_cast<float>(bits + k * step));
    if (stride == 0 || !(f.batchAt.back() > range.from && f.batchAt.back() < range.to) || !SampleBatchDefined(f)) return false;
    std::array<double, kRoundedFloats> v{};
    std::copy_n(f.batchValues.begin(), kRoundedFloats, v.begin());
    const double largest = std::max({std::fabs(v.front()), std::fabs(v.back()), scale});
    return BendsBothWays(v, std::ldexp(largest, -16));
}

bool SampleBatchDefined(Integrand& f) {
    const size_t count = f.batchAt.size();
    f.batchValues.resize(count);
    const PreparedExpression::Column column{static_cast<size_t>(f.slot), f.batchAt.data()};
    // Nearly every batch has a value everywhere: the run tells, or else one vectorized pass.
    bool defined = f.prepared.EvaluateBatch(f.vars.values, {&column, 1}, false, f.batchValues);
    for (size_t k = 0; k < count && !f.roundedZeros.empty(); ++k)
        if (InRoundedZeros(f, f.batchAt[k])) f.batchValues[k] = kUndefined, defined = false;
    if (defined) return true;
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

void MarkRoundedZeros(Integrand& f, float p, double side, double reach) {
    // The point is where the arithmetic fails beside it (0/0 as both vanish there).
    if (Sample(f, NextFloat(p, static_cast<float>(p + side * reach)))) return;
    const std::optional<std::array<double, 2>> first = FirstValue(f, p, side, reach);
    if (!first || !RisesAsARoundedPower(f, p, side, (*first)[1], reach)) return;
    const double a = p, b = p + side * kRoundedZerosReach * (*first)[1];
    f.roundedZeros.push_back({std::min(a, b), std::max(a, b)});
}

Range Stretch(const Range& range, float from, float to, bool surveyed) {
    Range stretch{from, to, surveyed, {}};
    stretch.spacing = range.spacing;
    for (const Piece& p : range.made)
        if (p.from >= from && p.to <= to) stretch.made.push_back(p);
    // A bound it keeps keeps what is known of the point there.
    for (const size_t end : {0, 1}) {
        if (end == 0 ? from != range.from : to != range.to) continue;
        stretch.pointAt[end] = range.pointAt[end], stretch.pointBeyond[end] = range.pointBeyond[end];
        stretch.pointBetween[end] = range.pointBetween[end];
    }
    return stretch;
}

}  // namespace Integration::detail
