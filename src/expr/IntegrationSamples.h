// The integrand as the integration samples it (single abscissas, failures remembered), the rounding
// single precision leaves, and the values the stages pass on: ranges, pieces and a range's outcome.
#pragma once

#include "common/UninitializedAllocator.h"
#include "expr/PreparedExpression.h"
#include "expr/VariableTable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Integration::detail {

// The hash of a search by its numbers: each from its bits (-0 and 0 alike, as they compare equal),
// spread by a multiply and mixed into the hash so far. Cheaper than the library's hash of the bytes.
struct SearchHash {
    template <size_t N>
    size_t operator()(const std::array<double, N>& s) const {
        size_t h = 0;
        for (const double x : s) {
            const size_t v = size_t(x == 0 ? 0 : std::bit_cast<uint64_t>(x)) * 0x9e3779b97f4a7c15ULL;
            h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        }
        return h;
    }
};

// A search of the floats beside a bound for another point (PointBesideBound): the bound, whether the
// floats lie above it (1, else 0), and how many.
using BesideSearch = std::array<double, 3>;

// What a search beside a bound found, and the float whose sample failed there first (sampled again
// alone when the search is repeated, so that it leaves what a failed sample leaves).
struct BesideFound {
    std::optional<float> point, failed;
};

// A power, log-power or slope fit's samples (PowerFit, LogPowerFit, SlopeFit in IntegrationEndFit.cpp), placed by the
// point, the side and the distances (near, the power fit's, and fitAt; the slope fit's nearest and farthest), with the
// highest order the power fit seeks (the log-power fit: its logarithm's degree; the slope fit: the order its exponent
// is sought about) and the orders about 0 it takes for a logarithm's, in this order.
using FitSearch = std::array<double, 6>;

// What a fit found: a, b, c, q and e, or nothing.
using FitFound = std::optional<std::array<double, 5>>;

// A piece of a range by the range's bounds and the piece's (from, to), which alone place the samples
// taken across it (DenseFailure, a shell measured on every float).
using DenseSearch = std::array<double, 4>;

// The abscissas or values of a batch: written over whole, so that they grow without being zero-filled.
using BatchFloats = std::vector<float, UninitializedAllocator<float>>;

// A piece of a range with its integral, the error estimate, the integral of the magnitude and the error its samples'
// rounding alone may bring, and the integrand at its ends and at the single nearest its middle where the rule sampled
// it there (NAN elsewhere; the middle is the halves' joint); a leaf until it is halved or settled.
// inherited: the error beyond its own estimate, its share of the parent's difference from its halves (Pieces::Split).
struct Piece {
    double from = 0, to = 0;
    double value = 0, error = 0, magnitude = 0, floor = 0, inherited = 0;
    float atFrom = NAN, atTo = NAN, atMiddle = NAN;
    bool leaf = true;
};

// An integrand ready for sampling: its prepared form, the table entry of its running variable, the last
// abscissa where it had no value and why, and the lowest and highest abscissa where a sample failed other
// than a refusal (a logarithm of a negative argument, a negative root) since that was last cleared.
struct Integrand {
    VariableTable vars;
    PreparedExpression prepared;
    int slot = -1;
    bool converted = false;
    std::optional<float> failedAt;
    PostfixProgram::Outcome failure = PostfixProgram::Outcome::Value;  // why failedAt failed
    double unrefusedLow = HUGE_VAL, unrefusedHigh = -HUGE_VAL;
    // Whether a sample failed beyond the single range since a stretch was last judged: such a stretch
    // is a point's refusal only as narrow as kEndWindow.
    bool overflowed = false;
    // Abscissas and values of the last batch of samples, kept for the next.
    BatchFloats batchAt, batchValues;
    // Searches beside bounds so far: a range cut or integrated again searches the same floats beside a bound it kept.
    std::unordered_map<BesideSearch, BesideFound, SearchHash> besideSearches;
    // The pieces sampled across without a failure so far: a range integrated again, as a point
    // located beyond its bound tells it to, halves its pieces as before.
    std::unordered_set<DenseSearch, SearchHash> denseSearches;
    // Every-float shells beside a point between floats so far: an end fitted again as its piece narrows takes the same.
    std::unordered_map<DenseSearch, Piece, SearchHash> everyFloatShells;
    // The power and log-power fits made so far from samples with values, and the slope fits: an end
    // fitted again as its piece narrows or its range is cut fits the same samples.
    std::unordered_map<FitSearch, FitFound, SearchHash> powerFits, logPowerFits, slopeFits;
    // Stretches where the arithmetic rounds the values beside a point to 0 (MarkRoundedZeros) or loses the integrand
    // (BeyondTheArithmetic): sampled there, no value.
    std::vector<std::array<double, 2>> roundedZeros;
    // The points judged bounded beside a stretch without a value, with the reach of the range judged over.
    std::vector<std::array<double, 2>> boundedPoints;

    // Whether a sample failed other than by a refusal since the last ClearUnrefused.
    bool FailedUnrefused() const { return unrefusedLow <= unrefusedHigh; }
    void ClearUnrefused() { unrefusedLow = HUGE_VAL, unrefusedHigh = -HUGE_VAL; }
};

// Converts and prepares the expression with the running variable of the kind first in its table.
void Prepare(Integrand& f, const std::string& expression, int32_t kind, const VariableTable& documentVariables);

// The integrand at x; nothing when the evaluation failed or left the single range.
std::optional<float> Sample(Integrand& f, float x);

// The integrand at each abscissa of f.batchAt, into f.batchValues (NAN where it has no value), in one run: the values
// and failures a Sample at each in turn gives. With stopAtFailure the samples after the first failure count as not
// taken (values unset). The index of the first failure, or the count. Only for an integrand with a running variable.
size_t SampleBatch(Integrand& f, bool stopAtFailure);

// The integrand at each abscissa of f.batchAt into f.batchValues, as SampleBatch gives it, where it has a value at
// every one; false otherwise, and no failure is remembered: the caller samples them one by one to learn which fails.
bool SampleBatchDefined(Integrand& f);

// A batch costs a few single samples more than its samples (the evaluator is set up for its lanes):
// fewer samples than this are taken one by one.
constexpr size_t kFewestBatched = 4;

// Whether the arithmetic refused the sample as it does beside a point where the integrand grows: a division by 0, a
// logarithm of 0 (an argument rounded to 0 beside its zero), a step beyond the single range.
inline bool Refused(PostfixProgram::Outcome outcome) {
    using Outcome = PostfixProgram::Outcome;
    return outcome == Outcome::DivisionByZero || outcome == Outcome::LogWindow || outcome == Outcome::Overflow;
}

// Where the integrand has no value at the float beside p on the side given (+1: above it) and the samples beyond, up to
// reach from p, are exactly 0 out to a float from which |f| rises as a power of the distance growing towards p, the
// first value about twice that power (a difference rounded to nearest from half its last place; a function that is 0
// there rises from 0 or steps to the power itself): the stretch out to kRoundedZerosReach times that float's distance
// is marked as one without a value, so that its part comes from the fit of the samples beyond it.
void MarkRoundedZeros(Integrand& f, float p, double side, double reach);

// Whether the integrand has a value at x, or at the floats next to it away from 0 (kUnderflowFloats in all), that the
// arithmetic rounded to fewer digits than a single holds on the way (inexact among the subnormals: x^2 beside 0).
constexpr int kUnderflowFloats = 4;
bool Underflows(Integrand& f, float x);

// Whether the integrand has a value at the single nearest x.
inline bool Defined(Integrand& f, double x) { return Sample(f, static_cast<float>(x)).has_value(); }

// The unit of the last place of a single near x: the next float above |x| from its bits (the next
// pattern up; infinity above the largest). Inline: the rule takes it at every node.
inline double Ulp(float x) {
    const float magnitude = std::fabs(x);
    return std::bit_cast<float>(std::bit_cast<uint32_t>(magnitude) + 1) - magnitude;
}

// What single precision cannot tell from x: a few ulps (failures within it of a bound are the bound's rounding).
inline double Rounding(double x) { return 8 * Ulp(static_cast<float>(x)); }

// Floats whose samples show whether the integrand's arithmetic rounds them coarser than x moves (9 - x^2 near 3).
constexpr size_t kRoundedFloats = 12;

// Whether samples at consecutive floats bend both ways beyond their rounding: a power about a point
// at or beyond the bound, alone or beside another point, bends one way. So too beyond `coarse`.
template <size_t N>
bool BendsBothWays(const std::array<double, N>& v, double coarse = 0) {
    bool up = false, down = false;
    for (size_t k = 0; k + 2 < v.size(); ++k) {
        const double bend = v[k] - 2 * v[k + 1] + v[k + 2];
        const double rounding = coarse + 4 * (Ulp(static_cast<float>(v[k])) + Ulp(static_cast<float>(v[k + 1])) + Ulp(static_cast<float>(v[k + 2])));
        up = up || bend > rounding;
        down = down || bend < -rounding;
    }
    return up && down;
}

// A range integrated on its own, from < to: surveyed already when cut from a surveyed range (its parent) at a jump,
// with the abscissas inside it where its first pieces meet. Of each end ([0] from, [1] to): whether the range was cut
// there at a located point, and how far beyond it the nearest other located point lies (HUGE_VAL where none is known).
// A bound where a range was cut at the largest |f| beside a singular point between floats (pointBetween) has the point
// within a float or so of it, on either side: the range beside it takes the point at the same bound. spacing: of the
// grid the survey of this range or its parent ended at (0: none); made: the parent's first pieces in it, in order.
struct Range {
    float from = 0, to = 0;
    bool surveyed = false;
    std::vector<float> joints;
    std::array<bool, 2> pointAt = {false, false};
    std::array<double, 2> pointBeyond = {HUGE_VAL, HUGE_VAL};
    std::array<bool, 2> pointBetween = {false, false};
    double spacing = 0;
    std::vector<Piece> made = {};
};

// The range with new ends, surveyed as given and without joints, keeping what is known at each end
// it keeps, the spacing, and the pieces made that lie in it.
Range Stretch(const Range& range, float from, float to, bool surveyed);

// Whether kRoundedFloats samples from the distance d from p on the side given outwards, 1/1024 of d
// apart (or the floats given), bend both ways beyond 2^-16 of |f| (or of the scale given, where larger):
// the arithmetic rounds them far coarser (a power of x among subnormals beside 0, exp(x) - 1 beside 0).
bool RoundedAt(Integrand& f, double p, double side, double d, const Range& range, double floats = 0,
               double scale = 0);

// The float next to x towards y, as std::nextafter gives it (inline: scans step float by float).
inline float NextFloat(float x, float y) {
    if (std::isnan(x) || std::isnan(y)) return x + y;
    if (x == y) return y;
    if (x == 0) return std::copysign(std::numeric_limits<float>::denorm_min(), y);
    const uint32_t bits = std::bit_cast<uint32_t>(x);
    return std::bit_cast<float>((x < y) == (x > 0) ? bits + 1 : bits - 1);
}

// How many floats lie strictly between a and b, up to most: the floats NextFloat steps over from a
// towards b (one zero, -0 and 0 alike). From their bits, ordered as integers.
inline size_t FloatsBetween(float a, float b, size_t most) {
    const auto ordinal = [](float x) {
        const int64_t bits = std::bit_cast<int32_t>(x);
        return bits < 0 ? -(bits & 0x7fffffff) : bits;
    };
    const int64_t apart = std::abs(ordinal(b) - ordinal(a));
    return apart <= 1 ? 0 : std::min(size_t(apart - 1), most);
}

// The count floats next to from towards to, in the order NextFloat steps to them, into at (count at
// most the floats between them). Where none of them is 0 or crosses it, from the bits.
inline void FloatsNext(float from, float to, size_t count, BatchFloats& at) {
    at.resize(count);
    if (from != 0 && to != 0 && (from > 0) == (to > 0)) {
        const uint32_t bits = std::bit_cast<uint32_t>(from);
        const uint32_t step = (from < to) == (from > 0) ? 1 : ~0u;  // -1, wrapping
        float* out = at.data();
        for (size_t k = 0; k < count; ++k) out[k] = std::bit_cast<float>(bits + step * uint32_t(k + 1));
        return;
    }
    float x = from;
    for (size_t k = 0; k < count; ++k) at[k] = x = NextFloat(x, to);
}

// The count floats next to the bound on the side given (+1: range.from), inward, into f.batchAt; false if fewer.
inline bool FloatsInside(Integrand& f, double side, const Range& range, size_t count) {
    const float bound = side > 0 ? range.from : range.to, inward = side > 0 ? range.to : range.from;
    if (FloatsBetween(bound, inward, count) < count) return false;
    FloatsNext(bound, inward, count, f.batchAt);
    return true;
}

// The abscissa in single precision, kept off the bounds of the range when rounding would put it there
// (inline: the rule and the scans place every node with it).
inline float Abscissa(double x, const Range& range) {
    const auto single = static_cast<float>(x);
    if (single <= range.from) return NextFloat(range.from, range.to);
    if (single >= range.to) return NextFloat(range.to, range.from);
    return single;
}

// What one range gives: a value, no value, or the point it must be cut at.
struct Outcome {
    enum class Kind { Value, Undefined, CutAt } kind = Kind::Undefined;
    double number = 0;     // the value, or the cut
    double magnitude = 0;  // the integral of the magnitude as far as it was estimated
    bool atPoint = false;  // a cut at the largest |f| beside a singular point between floats
    std::vector<Piece> made = {};  // before a cut, the range's first pieces
};

inline Outcome Undefined() { return {Outcome::Kind::Undefined, 0, 0}; }

}  // namespace Integration::detail
