// The judgement of located points: growth orders, and the edges of stretches without a value.
#include "expr/IntegrationPoints.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <optional>

namespace Integration::detail {

namespace {

// Orders measured over neighbouring scales that differ by more than this are not the point's: a slope
// that crosses 0 at these scales beside a cusp, an oscillation.
constexpr double kOrderSpread = 0.5;

// How |f| grows towards p from one side (side +1 above, -1 below): the order q with which f(p + d) - f(p + 2d) grows as
// d^-q while d halves, from d = inner (beyond rounding and the stretch without a value at p) as long as 4d stays within
// reach (short of the range's end and of the next feature). Differences see past any constant or smooth part beside the
// point: 1/x beside 3e6 has the order 1. Nothing when fewer than fewest differences fit (two at least), the orders
// disagree, or a difference vanishes beside one that does not (a staircase of the rounded argument: a vertical
// tangent's slope); +infinity when a sample fails; -infinity when the differences vanish (a step).
std::optional<double> GrowthOrder(Integrand& f, double p, double side, double inner, double reach, const Range& range,
                                  size_t fewest) {
    std::array<double, kOrderScales + 1> differences{};
    size_t count = 0;
    // The pairs near and far at each scale, sampled in one batch (two pairs or more); where one has no value, pair by
    // pair as far as the first failure, so that the failures remembered are those of the pairs taken.
    f.batchAt.clear();
    for (double d = inner; f.batchAt.size() < 2 * differences.size() && 4 * d <= reach; d *= 2) {
        f.batchAt.push_back(Abscissa(p + side * d, range));
        f.batchAt.push_back(Abscissa(p + side * 2 * d, range));
    }
    const bool batched = f.batchAt.size() >= kFewestBatched && SampleBatchDefined(f);
    const auto value = [&](size_t k) { return batched ? std::optional<float>(f.batchValues[k]) : Sample(f, f.batchAt[k]); };
    for (size_t k = 0; k < f.batchAt.size(); k += 2) {
        const std::optional<float> near = value(k);
        const std::optional<float> far = near ? value(k + 1) : std::nullopt;
        if (!far) return HUGE_VAL;
        // A difference within the values' rounding is none.
        const double difference = std::fabs(double(*near) - *far);
        differences[count++] = difference > 8 * (Ulp(*near) + Ulp(*far)) ? difference : 0;
    }
    if (count < fewest) return std::nullopt;
    double sum = 0, lowest = HUGE_VAL, highest = -HUGE_VAL;
    int orders = 0;
    for (size_t k = 0; k + 1 < count; ++k) {
        if ((differences[k] == 0) != (differences[k + 1] == 0)) return std::nullopt;
        if (differences[k] == 0) continue;
        const double local = std::log2(differences[k] / differences[k + 1]);
        sum += local, lowest = std::min(lowest, local), highest = std::max(highest, local);
        ++orders;
    }
    if (orders == 0) return -HUGE_VAL;
    if (highest - lowest > kOrderSpread) return std::nullopt;
    return sum / orders;
}

// Bisection steps that locate the edge of a stretch without a value: far below single precision.
constexpr int kEdgeSteps = 128;

// The edge between a point without a value and one with a value, by bisection down to neighbouring
// singles: the last point without one seen.
double Edge(Integrand& f, double undefinedAt, double definedAt) {
    for (int k = 0; k < kEdgeSteps; ++k) {
        const double middle = (undefinedAt + definedAt) / 2;
        if (static_cast<float>(middle) == static_cast<float>(undefinedAt) ||
            static_cast<float>(middle) == static_cast<float>(definedAt))
            break;
        (Defined(f, middle) ? definedAt : undefinedAt) = middle;
    }
    return undefinedAt;
}

// How far the stretch without a value around x reaches towards the bound `end` (stepping by
// doubling distances): the edge, or nothing when it reaches the bound.
std::optional<double> StretchEdge(Integrand& f, double x, double end) {
    const double direction = end > x ? 1 : -1;
    for (double step = kEndWindow / 16;; step *= 2) {
        const double probe = x + direction * step;
        if ((end - probe) * direction <= 0) {
            // The float next to the bound has a value: the stretch ends short of it.
            const float nearest = NextFloat(static_cast<float>(end), static_cast<float>(x));
            if (double(nearest) != x && Defined(f, nearest)) return Edge(f, x, nearest);
            return std::nullopt;
        }
        if (Defined(f, probe)) return Edge(f, x, probe);
    }
}

// The growth at a single measured from this many units of its last place: close enough that an
// oscillation's crest is flat there.
constexpr double kClosestUlps = 4;

// Where the closest look at a single tells nothing, the growth is measured again from this many times
// farther: the integrand's own arithmetic may round its argument coarser than x moves near the point
// (3x beside a zero of sin(3x) that lies between floats), so that the nearest differences scatter.
// There every scale must fit on a side: over fewer, an oscillation's crest may pass for a point.
constexpr double kRoundedArgumentReach = 4;

// Each step out of a refused stretch beside a point widens the first distance this much.
constexpr double kRefusedStep = 16;

// The largest growth order of |f| towards p over the sides that lie inside the range, measured from
// inner outwards; nothing where no side tells.
std::optional<double> LargestOrder(Integrand& f, double p, double inner, const Range& range, size_t fewest = 2) {
    std::optional<double> largest, towardsPoint;
    for (const double side : {-1.0, 1.0}) {
        const double reach = side < 0 ? p - range.from : range.to - p;
        // A side too short for two differences from inner is measured from nearer, down to a few ulps.
        double from = std::max(std::min(inner, reach / 8), kClosestUlps * Ulp(static_cast<float>(p)));
        std::optional<double> order = GrowthOrder(f, p, side, from, reach, range, fewest);
        // A stretch from p on where the arithmetic refuses a divisor or a logarithm (its nearest sample
        // refused, and the float next to p) is one no sample reaches: the growth is measured from beyond it.
        const auto refusedBeside = [&] {
            return Refused(f.failure) && std::fabs(double(*f.failedAt) - p) < 1.5 * from &&
                   !Defined(f, Abscissa(p + side * Ulp(static_cast<float>(p)), range)) && Refused(f.failure);
        };
        while (order == HUGE_VAL && refusedBeside() && 4 * kRefusedStep * from <= reach) {
            from *= kRefusedStep;
            order = GrowthOrder(f, p, side, from, reach, range, fewest);
        }
        if (!order) continue;
        // Towards a located point at the range's end the differences grow with that point's growth as
        // well: that side tells only where the other does not, or shows p growing faster than a logarithm.
        if (range.pointAt[side < 0 ? 0 : 1]) towardsPoint = *order;
        else largest = std::max(largest.value_or(-HUGE_VAL), *order);
        if (largest && *largest >= kDivergentOrder) break;
    }
    if (largest && towardsPoint && *largest > 0) largest = std::max(*largest, *towardsPoint);
    return largest ? largest : towardsPoint;
}

// The verdict on p from the growth measured from inner outwards.
Verdict Growth(Integrand& f, double p, double inner, const Range& range, size_t fewest = 2) {
    const std::optional<double> order = LargestOrder(f, p, inner, range, fewest);
    if (!order) return Verdict::Undecided;
    if (*order >= kDivergentOrder) return Verdict::Divergent;
    return *order > kSingularOrder ? Verdict::Singular : Verdict::Bounded;
}

// What AtAPoint measures from.
double PointInner(double p, double inner) { return std::max({inner, 64 * FLT_EPSILON * std::fabs(p), 1e-30}); }

// The share of the integral about a point that the few floats between it and a bound may hold
// before no number can stand for them.
constexpr double kSliverShare = 1e-3;

// Whether a point within the rounding of a bound leaves a part beside it that no sample can tell: with |f| growing as
// d^-q towards it, the floats between it and the bound (distance w) hold (w / W)^(1 - q) of the part out to the range's
// far end (W), beyond kSliverShare; or the growth is unknown.
bool SliverTooLarge(Integrand& f, double p, double inner, const Range& range) {
    const double w = std::min(p - range.from, range.to - p);
    if (w > Rounding(w == p - range.from ? range.from : range.to)) return false;
    const std::optional<double> order = LargestOrder(f, p, PointInner(p, inner), range);
    if (!order || *order >= kDivergentOrder) return true;
    const double far = std::max(p - range.from, range.to - p);
    return std::pow(w / far, 1 - std::max(*order, 0.0)) > kSliverShare;
}

// The floats nearest to a bound whose failures or largest |f| are the bound's own point: its rounding
// (Rounding), an overflow beside it.
constexpr size_t kBoundFloats = 8;

// The point beside the bound that the values of the batch show (all of them values): where |f| is
// largest beyond the values' rounding, unless that is among the bound's own floats.
std::optional<float> LargestBeside(const Integrand& f) {
    size_t largest = 0;
    for (size_t k = 1; k < f.batchValues.size(); ++k)
        if (std::fabs(f.batchValues[k]) > std::fabs(f.batchValues[largest])) largest = k;
    const float nearest = std::fabs(f.batchValues[0]);
    if (largest < kBoundFloats || std::fabs(f.batchValues[largest]) <= nearest + 4 * Ulp(nearest)) return std::nullopt;
    return f.batchAt[largest];
}

// Samples across a stretch without a value inside a range, at most.
constexpr int kStretchSamples = 64;

// The distance out to which the arithmetic loses the integrand about p: the largest of the distances doubling from
// `from` over the range where samples kLostStride floats apart are rounded far coarser than their values (RoundedAt:
// exp(x) - 1 beside 0, where exp rounds to 1), or nothing. So few floats apart, an oscillation the floats resolve
// bends one way; the rounding counts against |f| twice as far too (beside a zero of a difference of larger terms).
constexpr double kLostStride = 16;

double LostOut(Integrand& f, double p, double from, const Range& range) {
    double lost = 0;
    for (const double side : {-1.0, 1.0}) {
        const double reach = side < 0 ? p - range.from : range.to - p;
        for (double d = from; 2 * d < reach; d *= 2) {
            const double twiceAsFar = std::fabs(Sample(f, static_cast<float>(p + side * 2 * d)).value_or(0));
            if (RoundedAt(f, p, side, d, range, kLostStride, twiceAsFar)) lost = d;
        }
    }
    return lost;
}

// The verdict on p from beyond the stretch of the width given about it. Where |f| grows towards p as fast as 1/d but
// stays bounded beyond the distance out to which the arithmetic loses it, the growth is the arithmetic's (exp(x) - 1
// rounded to 0 beside 0 leaves x/x^2): p is bounded, and the stretch that far out has no value. A point judged bounded
// over a wider range stays so: a narrower one, cut beside it at a step of the rounding, may not reach beyond that.
Verdict BeyondTheArithmetic(Integrand& f, double p, double width, const Range& range) {
    const double reach = std::max(p - range.from, range.to - p);
    const auto wider = [&](const std::array<double, 2>& b) { return b[0] == p && b[1] > reach; };
    Verdict verdict = AtAPoint(f, p, width, range);
    if (verdict == Verdict::Divergent && std::ranges::any_of(f.boundedPoints, wider)) return Verdict::Bounded;
    const double lost = verdict != Verdict::Divergent ? 0 : 2 * LostOut(f, p, std::max(width, kClosestUlps * Ulp(static_cast<float>(p))), range);
    if (lost > 0 && AtAPoint(f, p, 2 * lost, range) == Verdict::Bounded) {
    f.roundedZeros.push_back({p - lost, p + lost});  // no value where the arithmetic loses the integrand
        verdict = Verdict::Bounded;
    }
    if (verdict == Verdict::Bounded) f.boundedPoints.push_back({p, reach});
    return verdict;
}

// Whether a stretch of the width given about p where samples overflow is a refusal beside a point, as a divisor rounded
// to 0 is: no wider than kEndWindow, with |f| growing towards p (the square of a growing power under a root). Elsewhere
// it hides what lies in it: a step where an exponential overflows.
bool OverflowWindow(Integrand& f, double p, double width, const Range& range) {
    if (width > kEndWindow) return false;
    const Verdict verdict = BeyondTheArithmetic(f, p, 2 * width, range);
    return verdict == Verdict::Singular || verdict == Verdict::Bounded;
}

}  // namespace

Verdict AtAPoint(Integrand& f, double p, double inner, const Range& range) {
    return Growth(f, p, PointInner(p, inner), range);
}

Verdict AtASingle(Integrand& f, float p, const Range& range) {
    const double closest = kClosestUlps * Ulp(p);
    const Verdict verdict = Growth(f, p, closest, range);
    if (verdict != Verdict::Undecided) return verdict;
    return Growth(f, p, kRoundedArgumentReach * closest, range, kOrderScales + 1);
}

std::optional<float> PointBesideBound(Integrand& f, double side, const Range& range) {
    const float bound = side > 0 ? range.from : range.to, inward = side > 0 ? range.to : range.from;
    const size_t floats = FloatsBetween(bound, inward, size_t(kBesideFloats));
    const BesideSearch search{bound, side > 0 ? 1.0 : 0.0, double(floats)};
    // The same floats searched before: what they showed then, without their samples but the failed one.
    if (const auto seen = f.besideSearches.find(search); seen != f.besideSearches.end()) {
        if (seen->second.failed) Sample(f, *seen->second.failed);
        return seen->second.point;
    }
    FloatsNext(bound, inward, floats, f.batchAt);
    const size_t failed = SampleBatch(f, true);
    BesideFound found;
    if (failed < f.batchAt.size()) found.failed = f.batchAt[failed];
    // A failure beyond the nearest float is a point of its own, however near.
    if (failed > 0) found.point = found.failed ? found.failed : LargestBeside(f);
    f.besideSearches.emplace(search, found);
    return found.point;
}

Judgement JudgeStretch(Integrand& f, float x, const Range& range, double& cut) {
    // The probes around x tell; x itself may be the very zero of a logarithm's argument.
    f.ClearUnrefused();
    f.overflowed = f.failedAt == x && f.failure == PostfixProgram::Outcome::Overflow;
    const std::optional<double> toFrom = StretchEdge(f, x, range.from);
    const std::optional<double> toTo = StretchEdge(f, x, range.to);
    if (!toFrom && !toTo) return Judgement::Undefined;
    if (!toFrom || !toTo) {
        const double end = toFrom ? range.to : range.from;
        const double edge = toFrom ? *toFrom : *toTo;
        const double width = std::fabs(edge - end), rounding = Rounding(end);
        if (f.overflowed && !OverflowWindow(f, end, width, range)) return Judgement::Undefined;
        // Between the bound and the edge: failures there as far as the bound's rounding or beyond are a
        // stretch (the first value lies beyond the rounding).
        for (double share = 0.5; width * share > rounding; share /= 2) Defined(f, end + share * (edge - end));
        // And at the rounding itself: the halving shares may all fall beyond a short stretch.
        if (width >= rounding) Defined(f, end + (edge > end ? 1 : -1) * rounding);
        const bool atBound = std::fabs(f.unrefusedLow - end) < rounding && std::fabs(f.unrefusedHigh - end) < rounding;
        if (f.FailedUnrefused() && !atBound) return Judgement::Undefined;
        cut = end;
        return BeyondTheArithmetic(f, end, 2 * width, range) != Verdict::Divergent ? Judgement::KeepPiece : Judgement::Undefined;
    }
    // Across the stretch at half the rounding: where a sample fails other than by a refusal (a logarithm of a negative
    // argument), a stretch wider than the rounding, with a float beyond each end, leaves no value.
    const double spacing = std::max(Rounding(x) / 2, (*toTo - *toFrom) / kStretchSamples);
    for (double y = *toFrom + spacing; y < *toTo; y += spacing) Defined(f, y);
    if (f.FailedUnrefused() && *toTo - *toFrom + 2 * Ulp(x) > Rounding(x)) return Judgement::Undefined;
    cut = (*toFrom + *toTo) / 2;
    if (f.overflowed && !OverflowWindow(f, cut, *toTo - *toFrom, range)) return Judgement::Undefined;
    if (SliverTooLarge(f, cut, *toTo - *toFrom, range)) return Judgement::Undefined;
    return BeyondTheArithmetic(f, cut, *toTo - *toFrom, range) != Verdict::Divergent ? Judgement::Cut : Judgement::Undefined;
}

}  // namespace Integration::detail
