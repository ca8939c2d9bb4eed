// The part of an end piece nearer to its singular point: shells halving towards the point, fits of
// the samples nearer than the innermost shell (Shape) checked against the shells and over other
// scales, or the part the shells' own integrals tell; and where the point a bound stands at lies.
#include "expr/IntegrationEndFit.h"

#include "expr/IntegrationNormalEquations.h"
#include "expr/IntegrationPoints.h"
#include "expr/IntegrationRoot.h"
#include "expr/IntegrationRule.h"
#include "expr/IntegrationSlopeFit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Integration::detail {

namespace {

// Nodes and weights of the 10-point Gauss-Legendre rule on [-1, 1], one of each pair of nodes.
constexpr std::array<double, 5> kLegendreNodes = {0.1488743389816312, 0.4333953941292472, 0.6794095682990244,
                                                  0.8650633666889845, 0.9739065285171717};
constexpr std::array<double, 5> kLegendreWeights = {0.2955242247147529, 0.2692667193099963, 0.2190863625159820,
                                                    0.1494513491505806, 0.0666713443086881};

// The integral of d^-q over the distances [near, far] (0 < near < far), of any order: near^(1-q)
// times a difference that expm1 keeps exact for an order near 1.
double PowerIntegral(double q, double near, double far) {
    const double e = 1 - q, logRatio = std::log(far / near);
    if (e == 0) return logRatio;
    return std::pow(near, e) * std::expm1(e * logRatio) / e;
}

// The shapes of a fit: a + c d^-q (a + c log d for q = 0), a + d^-q (b + c log d), c d^-q (w + sigma d)^-r with another
// located point, and a + d^-q (c + b d + e d^2), a power times a factor with a slope and a curvature at the point.
enum class Shape { Power, LogPower, Product, PowerSlope };

// A fit of the values as a function of the distance d from the point.
struct EndFit {
    double a = 0, b = 0, c = 0, q = 0;
    Shape shape = Shape::Power;
    double r = 0, w = 0, sigma = 0, e = 0;

    // The integral over the distances [near, far].
    double Integral(double near, double far) const {
        if (shape == Shape::Product) return ProductIntegral(near, far);
        if (shape == Shape::Power && q != 0 && near > 0) return a * (far - near) + c * PowerIntegral(q, near, far);
        return Primitive(far) - Primitive(near);
    }

private:
    double Primitive(double d) const {
        if (d <= 0) return 0;
        if (shape == Shape::LogPower) {
            const double o = 1 - q, power = std::pow(d, o) / o, log = std::log(d);
            return a * d + b * power + c * power * (log - 1 / o) + e * power * (log * log - 2 * log / o + 2 / (o * o));
        }
        if (shape == Shape::PowerSlope)
            return a * d + std::pow(d, 1 - q) * (c / (1 - q) + b * d / (2 - q) + e * d * d / (3 - q));
        if (q == 0) return a * d + c * d * (std::log(d) - 1);
        return a * d + c * std::pow(d, 1 - q) / (1 - q);
    }
    // In s = d^(1 - q), where the other point's factor is all that is left and is smooth.
    double ProductIntegral(double near, double far) const {
        const double e = 1 - q, low = std::pow(near, e), high = std::pow(far, e);
        const double middle = (low + high) / 2, half = (high - low) / 2;
        const auto factor = [&](double s) { return std::pow(w + sigma * std::pow(s, 1 / e), -r); };
        double sum = 0;
        for (size_t k = 0; k < kLegendreNodes.size(); ++k)
            sum += kLegendreWeights[k] * (factor(middle - half * kLegendreNodes[k]) + factor(middle + half * kLegendreNodes[k]));
        return c * half * sum / e;
    }
};

// Exponents nearer to 0 than this make the power fit a logarithm's.
constexpr double kLogarithmOrder = 0.02;

// The searches for an exponent stop after this many evaluations (they converge long before).
constexpr int kRootSteps = 60;

// Fits of an order above this at a bound have their point located from the nearest floats: a point
// a float beyond the bound would change what a weaker one supplies by less than the accuracy. Above
// it a power's slope term grows apart from the constant, so that a slope fit can tell them apart.
constexpr double kLocatedOrder = 0.2;

// How many of the distances given from p on the side given, from the first on, lie inside the range.
template <size_t N>
size_t Inside(double p, double side, const std::array<double, N>& at, const Range& range) {
    size_t k = 0;
    for (; k < N; ++k)
        if (const double x = p + side * at[k]; x <= range.from || x >= range.to) break;
    return k;
}

// The samples at the distances given from p; false where one fails or leaves the range, or the distances do not grow.
template <size_t N>
bool SamplesAt(Integrand& f, double p, double side, const std::array<double, N>& at, const Range& range,
               std::array<double, N>& d, std::array<double, N>& v) {
    // One batch where every sample has a value, else one by one as far as the first without.
    f.batchAt.clear();
    const size_t inside = Inside(p, side, at, range);
    for (size_t k = 0; k < inside; ++k) f.batchAt.push_back(static_cast<float>(p + side * at[k]));
    if (f.batchAt.empty()) return false;
    const bool batched = f.batchAt.size() >= kFewestBatched && SampleBatchDefined(f);
    for (size_t k = 0; k < N; ++k) {
        if (k == f.batchAt.size()) return false;
        const float single = f.batchAt[k];
        const std::optional<float> value = batched ? std::optional<float>(f.batchValues[k]) : Sample(f, single);
        if (!value) return false;
        d[k] = std::fabs(double(single) - p);
        v[k] = *value;
        if (!(d[k] > (k > 0 ? d[k - 1] : 0))) return false;
    }
    return true;
}

// The fit `fit` makes of the samples at the distances given from the search's point on its side, or what
// it made of them before: a sample that had a value has it again, and only the range may have moved.
template <size_t N, typename Fit>
std::optional<EndFit> Remembered(Integrand& f, std::unordered_map<FitSearch, FitFound, SearchHash>& fits,
                                 const FitSearch& search, const std::array<double, N>& at, const Range& range,
                                 Shape shape, const Fit& fit) {
    const double p = search[0], side = search[1];
    if (const auto seen = fits.find(search); seen != fits.end()) {
        if (!seen->second || Inside(p, side, at, range) < N) return std::nullopt;
        const auto [a, b, c, q, e] = *seen->second;
        return EndFit{a, b, c, q, shape, 0, 0, 0, e};
    }
    std::array<double, N> d{}, v{};
    if (!SamplesAt(f, p, side, at, range, d, v)) return std::nullopt;
    std::optional<EndFit> made = fit(d, v);
    fits.emplace(search, made ? FitFound(std::array<double, 5>{made->a, made->b, made->c, made->q, made->e}) : std::nullopt);
    return made;
}

// a + c d^-q through the values at the distances near + fitAt, 2 fitAt and 4 fitAt: q from the ratio
// of their differences. A constant where they turn or vanish; nothing where q reaches `highest` from
// the point itself (near 0). An order within `logarithm` of 0 is a logarithm's: through the nearer two
// samples, or for a window wider than kLogarithmOrder (rounded samples) the line in log d through all.
std::optional<EndFit> PowerFitThrough(const std::array<double, 3>& d, const std::array<double, 3>& v, double near,
                                      double highest, double logarithm) {
    const double first = v[0] - v[1], second = v[1] - v[2];
    EndFit fit{v[0]};
    if (first == 0 || second == 0 || (first > 0) != (second > 0)) return fit;
    // How far the ratio for q (never 0 here) lies above the one observed, the powers taken relative to
    // the middle one's: expm1 keeps their differences exact for q near 0.
    const double nearer = std::log(d[0] / d[1]), farther = std::log(d[2] / d[1]);
    const double observed = first / second;
    const auto misses = [&](double q) { return std::expm1(-q * nearer) / -std::expm1(-q * farther) - observed; };
    const double low = -4, high = near > 0 ? 4 : highest;
    const double atLow = misses(low), atHigh = misses(high);
    if (atLow >= 0) return fit;
    if (atHigh <= 0) return std::nullopt;
    const double belowLog = misses(-logarithm), aboveLog = misses(logarithm);
    if (belowLog < 0 && aboveLog >= 0) {
        const bool line = logarithm > kLogarithmOrder;
        fit.c = line ? (v[0] - v[2]) / std::log(d[0] / d[2]) : first / nearer;
        fit.a = line ? (v[0] + v[1] + v[2] - fit.c * (std::log(d[0]) + std::log(d[1]) + std::log(d[2]))) / 3
                     : v[0] - fit.c * std::log(d[0]);
        return fit;
    }
    fit.q = belowLog >= 0 ? SignChange(low, -logarithm, atLow, belowLog, 0, kRootSteps, misses)
                          : SignChange(logarithm, high, aboveLog, atHigh, 0, kRootSteps, misses);
    const double nearest = std::pow(d[0], -fit.q);
    fit.c = first / (nearest - std::pow(d[1], -fit.q));
    fit.a = v[0] - fit.c * nearest;
    return fit;
}

// The power fit from the samples beside p, remembered.
std::optional<EndFit> PowerFit(Integrand& f, double p, double side, double near, double fitAt, const Range& range,
                               double highest, double logarithm) {
    const std::array<double, 3> at = {near + fitAt, near + 2 * fitAt, near + 4 * fitAt};
    return Remembered(f, f.powerFits, {p, side, near, fitAt, highest, logarithm}, at, range, Shape::Power,
                      [&](const auto& d, const auto& v) { return PowerFitThrough(d, v, near, highest, logarithm); });
}

// Samples of a log-power fit beyond its logarithm's degree, their distances' ratio, and the exponent scan's steps.
constexpr size_t kLogPowerSamples = 4;
constexpr double kLogPowerRatio = 1.4142135623730951;
constexpr int kExponentSteps = 64;

// a + d^-q (b + c log d + e log^2 d), e = 0 for degree 1, through the values at d = fitAt, 1.41 fitAt, ... (a logarithm
// or its square times a power, which a + c d^-q misses): for each q the first Degree + 1 differences fix the
// coefficients, and q is where the others agree with them. Nothing where no q in the integrable orders fits.
template <size_t Degree, size_t N = Degree + kLogPowerSamples>
std::optional<EndFit> LogPowerFitThrough(const std::array<double, N>& d, const std::array<double, N>& v) {
    using Powers = std::array<double, N>;
    using Coefficients = std::array<double, Degree + 1>;
    Powers logs{}, relative{};
    std::array<Coefficients, N> logPowers{};  // log d to the powers 0 to Degree
    for (size_t k = 0; k < N; ++k) {
        logs[k] = std::log(d[k]), relative[k] = logs[k] - logs[0];
        logPowers[k][0] = 1;
        for (size_t j = 1; j <= Degree; ++j) logPowers[k][j] = logPowers[k][j - 1] * logs[k];
    }
    // The coefficients from the first differences, given the powers d^-q up to a common factor (which
    // scales them alone), and the misfit of the other differences; none where the powers fix none.
    const auto solve = [&](const Powers& powers, double& misfit) {
        const auto term = [&](size_t k, size_t j) { return powers[k] * logPowers[k][j] - powers[k + 1] * logPowers[k + 1][j]; };
        std::array<std::array<double, Degree + 2>, Degree + 1> rows{};
        for (size_t k = 0; k <= Degree; ++k) {
            for (size_t j = 0; j <= Degree; ++j) rows[k][j] = term(k, j);
            rows[k][Degree + 1] = v[k] - v[k + 1];
        }
        // Two by determinants, cheaper at every step of the scan; three by elimination.
        std::optional<Coefficients> fixed;
        const double det = rows[0][0] * rows[1][1] - rows[1][0] * rows[0][1];
        if constexpr (Degree > 1) fixed = SolveNormalEquations<Degree + 1>(rows);
        else if (std::fabs(det) > 0) fixed = Coefficients{(rows[0][2] * rows[1][1] - rows[1][2] * rows[0][1]) / det,
                                                          (rows[0][0] * rows[1][2] - rows[1][0] * rows[0][2]) / det};
        misfit = fixed ? 0 : HUGE_VAL;
        for (size_t k = Degree + 1; fixed && k + 1 < N; ++k) {
            double fitted = 0;
            for (size_t j = 0; j <= Degree; ++j) fitted += (*fixed)[j] * term(k, j);
            misfit += fitted - (v[k] - v[k + 1]);
        }
        return fixed;
    };
    // The misfit for q, the powers taken relative to the nearest sample's.
    const auto misfitAt = [&](double q) {
        Powers powers{1};
        for (size_t k = 1; k < N; ++k) powers[k] = std::exp(-q * relative[k]);
        double misfit = 0;
        solve(powers, misfit);
        return misfit;
    };
    // The scan's powers step from one exponent to the next by a product each; its misfits tell only
    // where the sign changes.
    const double lowest = -2, highest = kDivergentOrder;
    Powers powers{}, step{};
    for (size_t k = 0; k < N; ++k) {
        powers[k] = std::exp(-lowest * relative[k]);
        step[k] = std::exp(-(highest - lowest) / kExponentSteps * relative[k]);
    }
    double q = lowest, previous = 0, misfit = 0;
    solve(powers, previous);
    for (int k = 1; k <= kExponentSteps; ++k) {
        const double next = lowest + (highest - lowest) * k / kExponentSteps;
        for (size_t j = 0; j < N; ++j) powers[j] *= step[j];
        solve(powers, misfit);
        if (std::isfinite(previous) && std::isfinite(misfit) && (previous > 0) != (misfit > 0)) {
            const double root = SignChange(q, next, previous, misfit, 0, kRootSteps, misfitAt);
            for (size_t j = 0; j < N; ++j) powers[j] = std::exp(-root * logs[j]);
            const std::optional<Coefficients> c = solve(powers, misfit);
            if (!c) return EndFit{0, 0, 0, root, Shape::LogPower};
            const double e = Degree > 1 ? (*c)[Degree] : 0;
            return EndFit{v[0] - powers[0] * ((*c)[0] + (*c)[1] * logs[0] + e * logs[0] * logs[0]), (*c)[0], (*c)[1], root,
                          Shape::LogPower, 0, 0, 0, e};
        }
        q = next, previous = misfit;
    }
    return std::nullopt;
}

// The log-power fit of the degree given from the samples beside p, remembered.
template <size_t Degree>
std::optional<EndFit> LogPowerFit(Integrand& f, double p, double side, double fitAt, const Range& range) {
    std::array<double, Degree + kLogPowerSamples> at{};
    double scale = 1;  // the ratio's powers by products, as std::pow gives these few
    for (size_t k = 0; k < at.size(); ++k, scale *= kLogPowerRatio) at[k] = fitAt * scale;
    return Remembered(f, f.logPowerFits, {p, side, 0, fitAt, double(Degree)}, at, range, Shape::LogPower,
                      [](const auto& d, const auto& v) { return LogPowerFitThrough<Degree>(d, v); });
}

// The slope fit through samples from nearest to farthest, evenly spaced in log d (each float once), its exponent sought
// about order: over a wide span of scales the slope's term grows apart from the constant, and rounding averages out.
constexpr double kLeastSlopeSpan = 2;

std::optional<EndFit> SlopeFit(Integrand& f, double p, double side, double nearest, double farthest, const Range& range,
                               double order) {
    if (!(farthest >= kLeastSlopeSpan * nearest && nearest > 0)) return std::nullopt;
    if (Inside(p, side, std::array<double, 2>{nearest, farthest}, range) < 2) return std::nullopt;
    // Remembered whether or not its samples had values.
    const auto [known, fresh] = f.slopeFits.try_emplace({p, side, nearest, farthest, order});
    if (fresh) {
        f.batchAt.clear();
        const double ratio = std::pow(farthest / nearest, 1.0 / (kSlopeSamples - 1));
        double distance = nearest;
        for (size_t k = 0; k < kSlopeSamples; ++k, distance *= ratio) {
            const auto single = static_cast<float>(p + side * distance);
            if (f.batchAt.empty() || single != f.batchAt.back()) f.batchAt.push_back(single);
        }
        if (SampleBatch(f, true) == f.batchAt.size()) {
            std::array<double, kSlopeSamples> d{}, v{};
            const size_t n = f.batchAt.size();
            for (size_t k = 0; k < n; ++k) d[k] = std::fabs(double(f.batchAt[k]) - p), v[k] = f.batchValues[k];
            if (const std::optional<SlopeFitted> s = FitPowerSlope({d.data(), n}, {v.data(), n}, order, kDivergentOrder))
                known->second = std::array<double, 5>{s->a, s->b, s->c, s->q, s->e};
        }
    }
    if (!known->second) return std::nullopt;
    const auto [a, b, c, q, e] = *known->second;
    return EndFit{a, b, c, q, Shape::PowerSlope, 0, 0, 0, e};
}

// Another located point near enough to shape the fit about the bound: at the distance w, beyond the
// bound (sigma +1) or at the range's other end (sigma -1).
struct OtherPoint {
    double w = 0, sigma = 0;
};

// Another located point is taken beside an end where other points lie this many times farther away
// (the range's other end twice as far, for a point beyond the bound), within kNearPointUlps of it.
constexpr double kPairRatio = 8;
constexpr double kBeyondRatio = 2;
constexpr double kNearPointUlps = 65536;

std::optional<OtherPoint> OtherPointAt(const Range& range, double side) {
    const size_t end = side > 0 ? 0 : 1, other = 1 - end;
    if (!range.pointAt[end]) return std::nullopt;
    const float bound = side > 0 ? range.from : range.to;
    const double width = double(range.to) - range.from, beyond = range.pointBeyond[end];
    const bool pair = range.pointAt[other] && kPairRatio * width <= std::min(beyond, range.pointBeyond[other]);
    if (!pair && !(kBeyondRatio * beyond <= width)) return std::nullopt;
    const OtherPoint beside = pair ? OtherPoint{width, -1} : OtherPoint{beyond, 1};
    if (beside.w > kNearPointUlps * Ulp(bound)) return std::nullopt;
    return beside;
}

// The least growth each point of a pair shows in a product fit (a sum of two powers fits one near 0).
constexpr double kPairOrder = 0.1;

// c d^-q (w + sigma d)^-r through the values at fitAt, 2 fitAt and 4 fitAt: linear in the logarithms
// of the values. Nothing where q reaches `highest` or either exponent is not a pair's.
std::optional<EndFit> ProductFit(Integrand& f, double p, double side, double fitAt, const Range& range,
                                 const OtherPoint& other, double highest) {
    std::array<double, 3> d{}, v{};
    const std::array<double, 3> at = {fitAt, 2 * fitAt, 4 * fitAt};
    if (!SamplesAt(f, p, side, at, range, d, v) || !(v[0] * v[1] > 0 && v[1] * v[2] > 0)) return std::nullopt;
    std::array<double, 3> logV{}, logD{}, logW{};
    for (size_t k = 0; k < 3; ++k) {
        const double beside = other.w + other.sigma * d[k];
        if (!(beside > 0)) return std::nullopt;
        logV[k] = std::log(std::fabs(v[k])), logD[k] = std::log(d[k]), logW[k] = std::log(beside);
    }
    const double v01 = logV[0] - logV[1], v12 = logV[1] - logV[2];
    const double d01 = logD[0] - logD[1], d12 = logD[1] - logD[2];
    const double w01 = logW[0] - logW[1], w12 = logW[1] - logW[2];
    const double det = d01 * w12 - d12 * w01;
    if (!(std::fabs(det) > 0)) return std::nullopt;
    EndFit fit{0, 0, 0, -(v01 * w12 - v12 * w01) / det, Shape::Product, -(d01 * v12 - d12 * v01) / det, other.w, other.sigma};
    if (!(fit.q > kPairOrder && fit.q < highest && fit.r > kPairOrder && fit.r < kDivergentOrder)) return std::nullopt;
    fit.c = std::copysign(std::exp(logV[0] + fit.q * logD[0] + fit.r * logW[0]), v[0]);
    return fit;
}

// How many times what a fit misses on the shell [o, 2o] it may miss on [0, o], as a power holds there.
double NearerShare(const EndFit& fit) { return fit.q <= 0 ? 1 : 1 / (std::pow(2.0, 1 - fit.q) - 1); }

// The same about a point beyond the bound (a finite part [near, near + width]): what a power one order
// higher holds over the part against the shell [near + from, near + 2 from], as what such a fit misses
// grows that much faster (a place a little off moves c d^-q by about q c d^-(q+1) times that).
double BeyondShare(double q, double near, double width, double from) {
    return PowerIntegral(q + 1, near, near + width) / PowerIntegral(q + 1, near + from, near + 2 * from);
}

// The innermost shells the rule measured, innermost first: [w, 2w], [2w, 4w], ... from the bound.
constexpr size_t kCheckedShells = 3;
using Shells = std::vector<Piece>;

void AddTo(Piece& sum, double value, double error) {
    sum.value += value;
    sum.error += error;
}

// A fit's part is confirmed where the same shape fitted over an independent set of scales puts it
// within this share of it: the shape holds towards the point, and does not merely tell the shells.
constexpr double kConfirmedSpread = 0.003;

// Two fits' errors or doubts this many times apart tell the fits apart; nearer ones do not.
constexpr double kApart = 1.25;
bool Apart(double a, double b) { return std::max(a, b) > kApart * std::min(a, b); }

// A fit whose part moves over the other scales at most this share of another's is clearly steadier.
constexpr double kSteadierShare = 0.25;

// The part [near, near + width] a fit supplies, its error the best check against the rule's innermost
// shells (outwards from [near + width, near + 2 width]): what it misses of a shell scaled to the part,
// and what the rule may miss there. spread: how far the same shape over the other scales puts it.
struct CheckedFit {
    EndFit fit;
    double part = 0, error = HUGE_VAL, spread = HUGE_VAL;
    std::optional<EndFit> power;  // the power fit, whichever is taken
    double missed = HUGE_VAL;     // the least it misses of a shell, with the rule's error there
    bool drifting = false;        // its error counts a drift of its order towards the point
    bool unconfirmable = false;   // the other scales were asked and fit no such shape

    bool Confirmed() const { return spread <= kConfirmedSpread * std::fabs(part); }
    // Whether the same shape fitted over the other set of scales at all.
    bool Refitted() const { return std::isfinite(spread); }
    // Whether the fit grows towards its point as a logarithm does or, where faster counts, faster.
    bool Grows(bool faster) const { return fit.c != 0 && (fit.q == 0 || (faster && fit.q > 0)); }
    bool Weak() const { return std::fabs(fit.q) <= kLocatedOrder; }
    // The larger of what the fit misses of the shells and how far the other scales move its part.
    double Doubt() const { return std::max(error, spread); }
};

CheckedFit Check(const EndFit& fit, const std::optional<EndFit>& other, double near, double width, const Shells& shells) {
    CheckedFit checked{fit, fit.Integral(near, near + width), HUGE_VAL, HUGE_VAL, std::nullopt};
    if (other) checked.spread = std::fabs(other->Integral(near, near + width) - checked.part);
    double share = NearerShare(fit), from = width;
    for (const Piece& shell : shells) {
        const double missed = std::fabs(fit.Integral(near + from, near + 2 * from) - shell.value);
        if (near > 0) share = BeyondShare(fit.q, near, width, from);
        checked.error = std::min(checked.error, missed * share + shell.error);
        checked.missed = std::min(checked.missed, missed + shell.error);
        share /= std::max(1.0, std::pow(2.0, 1 - fit.q));
        from *= 2;
    }
    return checked;
}

// Where a fit's samples start, in shares of the width of the part it supplies, the first with values.
constexpr std::array<double, 3> kFitShares = {0.25, 1, 2};

// A fit no share places within the range starts at this share of a quarter of the distance to the
// range's far end: its samples span the range short of that end's rounding.
constexpr double kRangeShare = 0.9;

// Where its shell was measured on every float, such a fit may start this near to a float bound: its
// samples lie at exact distances, and the shell tells whether they keep the shape.
constexpr double kNearestCheckedFitUlps = 2;

// The other scales a fit is confirmed over lie this many times nearer to the point (or farther).
constexpr double kScaleStep = 4;

// A slope fit's samples span this ratio of distances from where the power fit starts, and the other
// scales confirm its part within this share of it.
constexpr double kSlopeSpan = 128;
constexpr double kSlopeSpread = 1e-3;

// A drift of the order over a step of scales towards the point that keeps at least this share of the
// step before, and grows no larger, keeps on: a logarithm's factor's (share (x - ln 4) / (x + ln 4) at
// x = -log d). A smooth factor's shrinks by kScaleStep, another point's nearly as much, and a point a
// fraction of a float off the bound's grows. Orders nearer than kLeastDrift differ by rounding.
constexpr double kKeptDrift = 0.7;
constexpr double kLeastDrift = 1e-5;

// The error of a power fit's part for a drift of its order that keeps on towards the point (the
// same power fitted kScaleStep times farther and nearer): what the nearer one moves the part by,
// times the steps of scales the part spans (its integral gathers from 1/(1 - q) e-folds inside it).
double DriftError(const EndFit& fit, const std::optional<EndFit>& outer, const std::optional<EndFit>& inner,
                  double near, double width) {
    if (!outer || !inner) return 0;
    const double kept = (inner->q - fit.q) / (fit.q - outer->q);
    if (!(std::fabs(fit.q - outer->q) > kLeastDrift && kept > kKeptDrift && kept <= 1)) return 0;
    const double steps = std::max(1.0, 1 / ((1 - fit.q) * std::log(kScaleStep)));
    return std::fabs(inner->Integral(near, near + width) - fit.Integral(near, near + width)) * steps;
}

// The highest order of a power refitted at other scales: one at the integrable orders' edge (x^-0.95) may pass it.
constexpr double kOtherScalesOrder = 1 - 1e-6;

// Floats inside a bound whose samples show whether the integrand's own arithmetic rounds them where it
// steps off once in a few dozen floats (30x beside x = 14), as a fit a little farther out still feels.
constexpr size_t kSparselyRoundedFloats = 32;

// The samples at the N floats nearest inside the bound on the side given, where all have values.
template <size_t N = kRoundedFloats>
std::optional<std::array<double, N>> NearestFloatValues(Integrand& f, double side, const Range& range) {
    if (!FloatsInside(f, side, range, N) || SampleBatch(f, true) < f.batchAt.size()) return std::nullopt;
    std::array<double, N> v{};
    std::copy(f.batchValues.begin(), f.batchValues.end(), v.begin());
    return v;
}

// Whether the samples at the N floats nearest inside the bound on the side given bend both ways.
template <size_t N>
bool RoundedOver(Integrand& f, double side, const Range& range) {
    const std::optional<std::array<double, N>> v = NearestFloatValues<N>(f, side, range);
    return v && BendsBothWays(*v);
}

// Whether a stretch without a value wider than the bound's rounding is centred at the bound (the doubling distances
// first with a value either side agree to one): the arithmetic fails about a point there and rounds coarsely beside it.
bool FailsAroundBound(Integrand& f, double side, const Range& range) {
    const float bound = side > 0 ? range.from : range.to;
    const auto steps = [&](double direction) {
        int k = 0;
        for (double d = Rounding(bound); d < double(range.to) - range.from && !Defined(f, bound + direction * d); d *= 2) ++k;
        return k;
    };
    const int inside = steps(side);
    return inside > 0 && std::abs(steps(-side) - inside) <= 1;
}

// Whether a refit that finds no shape tells against the shape at the bound: not where the nearest
// floats are rounded or one has no value, where a refit nearer to the point fails whatever the shape.
bool RefitsTell(Integrand& f, double side, const Range& range) {
    const std::optional<std::array<double, kRoundedFloats>> v = NearestFloatValues(f, side, range);
    return v && !BendsBothWays(*v);
}

// Whether the log-power fit is taken before the power fit about the bound. oneShell: both were checked on one shell.
bool LogPowerFirst(const CheckedFit& logPower, const CheckedFit& power, Integrand& f, double side, const Range& range,
                   bool oneShell) {
    std::optional<bool> told;  // RefitsTell, asked once at most
    const auto refitsTell = [&] {
        if (!told) told = RefitsTell(f, side, range);
        return *told;
    };
    // Both near a logarithm's order where refits cannot tell: the log-power fit fits the noise.
    if (logPower.Weak() && power.Weak() && !refitsTell()) return false;
    if (logPower.Confirmed() != power.Confirmed()) return logPower.Confirmed();
    // Both confirmed, their parts further apart than both spreads: the log-power fit, with a parameter
    // more, tells the shells better whatever the shape, so the power fit where it is clearly steadier.
    const bool contradict = power.Confirmed() && std::fabs(power.part - logPower.part) > power.spread + logPower.spread;
    if (contradict && power.spread <= kSteadierShare * logPower.spread) return false;
    // Unconfirmed: the clearly smaller doubt where the shells also tell them apart (a log-power fit
    // mimics two close points' product on the shells, and misses what lies nearer).
    if (!logPower.Confirmed() && Apart(logPower.error, power.error) && Apart(logPower.Doubt(), power.Doubt()) &&
        ((logPower.Refitted() && power.Refitted()) || refitsTell()))
        return logPower.Doubt() < power.Doubt();
    // The one refit where a failed refit tells, or where it grows (as a logarithm, beyond a single
    // shell) and the other stays bounded: a log-power fit whose power vanishes mimics a logarithm.
    if (logPower.Refitted() != power.Refitted()) {
        const CheckedFit& refit = logPower.Refitted() ? logPower : power;
        const CheckedFit& unrefit = logPower.Refitted() ? power : logPower;
        if (refitsTell() || (refit.Grows(oneShell) && !unrefit.Grows(true))) return logPower.Refitted();
    }
    return logPower.error < power.error;
}

// The part [near, near + width] from p by the fit taken first: the power fit, or from the point itself
// the log-power, slope or (beside another located point) product fit, each from the first share of
// the width where its samples have values. fromRangeEnd: a fit whose shares all span beyond the range
// starts as far out as it lets (kRangeShare), no nearer than nearestFromEnd units of the last place.
std::optional<CheckedFit> FittedPart(Integrand& f, double p, double side, double near, double width, const Shells& shell,
                                     const Range& range, bool fromRangeEnd, double nearestFromEnd = kNearestFitUlps,
                                     double cleanFrom = 0) {
    // The samples nearest to the point that have values and are not rounded coarsely (cleanFrom).
    const double nearest = std::max(kNearestFitUlps * Ulp(static_cast<float>(p)), cleanFrom);
    // Beside floats the integrand's own arithmetic rounds, an order within kLocatedOrder of 0 is a
    // logarithm's: the rounding tilts the order the nearest samples show.
    const double logarithm = near == 0 && RoundedOver<kSparselyRoundedFloats>(f, side, range) ? kLocatedOrder : kLogarithmOrder;
    const auto powerFrom = [&](double at, bool other) {
        return PowerFit(f, p, side, near, at, range, other ? kOtherScalesOrder : kDivergentOrder, logarithm);
    };
    const auto logPowerFrom = [&](double at, bool) { return LogPowerFit<1>(f, p, side, at, range); };
    // A shape fitted (fitFrom(at, over the other scales)) from each share until one fits, and where.
    const double reach = (side > 0 ? double(range.to) - p : p - double(range.from)) - near;
    const auto firstFit = [&](const auto& fitFrom) -> std::pair<std::optional<EndFit>, double> {
        bool within = false;  // whether the samples of a share tried lie within the range
        for (const double share : kFitShares) {
            const double at = cleanFrom > 0 ? std::max(width * share, cleanFrom) : width * share;
            if (at < nearest) continue;
            within = within || 4 * at < reach;
            if (std::optional<EndFit> fit = fitFrom(at, false)) return {fit, at};
        }
        const double at = kRangeShare * reach / 4;
        if (fromRangeEnd && !within && at >= nearestFromEnd * Ulp(static_cast<float>(p)))
            if (std::optional<EndFit> fit = fitFrom(at, false)) return {fit, at};
        return {std::nullopt, 0.0};
    };
    // The fit checked against the shells, and where `confirm`, against the same shape over the other scales.
    const auto checked = [&](const auto& fitFrom, const EndFit& fit, double at, bool confirm) {
        std::optional<EndFit> other;
        if (confirm) {
            const double nearer = std::max(at / kScaleStep, nearest);
            const bool inward = nearer < at && Defined(f, p + side * (near + nearer));
            other = fitFrom(inward ? nearer : at * kScaleStep, true);
        }
        CheckedFit result = Check(fit, other, near, width, shell);
        result.unconfirmable = confirm && !other;
        return result;
    };
    const auto [power, powerAt] = firstFit(powerFrom);
    if (!power) return std::nullopt;
    // About a point beyond the bound the part is finite: where the other scales confirm the fit, it
    // leaves of the part as much as the two fits put it apart, and no less than it misses of a shell.
    if (near > 0) {
        CheckedFit beyond = checked(powerFrom, *power, powerAt, true);
        if (beyond.Confirmed()) beyond.error = std::min(beyond.error, std::max(beyond.spread, beyond.missed));
        return beyond;
    }
    const auto [logPower, logPowerAt] = firstFit(logPowerFrom);
    CheckedFit best = checked(powerFrom, *power, powerAt, logPower.has_value() || cleanFrom > 0);
    if (logPower) {
        const CheckedFit other = checked(logPowerFrom, *logPower, logPowerAt, true);
        if (LogPowerFirst(other, best, f, side, range, shell.size() == 1)) best = other;
    }
    // A power times a smooth factor has a slope at the point that the power fit takes for part of its
    // constant and exponent: the slope fit instead where its part differs beyond its doubt and the other
    // scales confirm it, unless the fit taken is clearly steadier and tells the shells nearly as well.
    if (power->q > kLocatedOrder) {
        const double farthest = std::min(kRangeShare * reach, kSlopeSpan * powerAt);
        const double from = std::max(nearest, farthest / kSlopeSpan);
        if (const std::optional<EndFit> slope = SlopeFit(f, p, side, from, farthest, range, power->q)) {
            CheckedFit sloped = Check(*slope, std::nullopt, near, width, shell);
            // Only a part that differs beyond the fit's own error is worth confirming.
            if (std::fabs(sloped.part - best.part) > sloped.error) {
                const std::optional<EndFit> other =
                    SlopeFit(f, p, side, std::max(nearest, from / kScaleStep), farthest / kScaleStep, range, power->q);
                sloped = Check(*slope, other, near, width, shell);
                const bool differs = std::fabs(sloped.part - best.part) > sloped.spread + sloped.error;
                const bool close = sloped.spread <= kSlopeSpread * std::fabs(sloped.part) ||
                                   (sloped.Confirmed() && best.Refitted() && sloped.spread <= kSteadierShare * best.spread);
                const bool steadier = best.spread <= kSteadierShare * sloped.spread && sloped.error > kSteadierShare * best.error;
                if (close && differs && !steadier) best = sloped;
            }
        }
    }
    // The other point's factor changes over the fit's scales, and the power fits miss what it puts nearer.
    if (const std::optional<OtherPoint> beside = OtherPointAt(range, side)) {
        const auto productFrom = [&](double at, bool other) {
            return ProductFit(f, p, side, at, range, *beside, other ? kOtherScalesOrder : kDivergentOrder);
        };
        const auto [product, productAt] = firstFit(productFrom);
        if (product) {
            const CheckedFit shaped = checked(productFrom, *product, productAt, true);
            if (shaped.Confirmed() && (shaped.error < best.error || (best.Refitted() && !best.Confirmed()))) best = shaped;
        }
    }
    // An order that keeps drifting towards the point (a logarithm's factor the shape lacks, where a smooth
    // one's bend fades) leaves the part that uncertain; not beside another located point, which bends it too.
    const auto drifts = [&](const auto& fitFrom, const EndFit& fit, double at) {
        const double nearer = std::max(at / kScaleStep, nearest);
        if (OtherPointAt(range, side) || !(nearer < at) || !Defined(f, p + side * (near + nearer))) return;
        const double drift = DriftError(fit, fitFrom(at * kScaleStep, true), fitFrom(nearer, true), near, width);
        if (drift > 0) best.error = std::max(best.error, drift), best.drifting = true;
    };
    if (best.fit.shape == Shape::Power) drifts(powerFrom, *power, powerAt);
    // A logarithm's square times a power: a log-power fit mimics it with an order off the power's, which its refit over
    // other scales moves; the squared fit instead where steadier. Beside a weak power (d^-q ~ 1 - q log d) it needs none.
    if (best.fit.shape == Shape::LogPower) {
        const auto logSquaredFrom = [&](double at, bool) { return LogPowerFit<2>(f, p, side, at, range); };
        if (const auto [squared, squaredAt] = best.fit.q > kLocatedOrder ? firstFit(logSquaredFrom) : std::pair{std::optional<EndFit>(), 0.0}; squared) {
            const CheckedFit steadier = checked(logSquaredFrom, *squared, squaredAt, true);
            // Only where the square weighs as much as the logarithm at the fit's samples; confirmed nearly as
            // steady, its part tells how far the shape leaves the part open.
            const bool square = steadier.Confirmed() && std::fabs(squared->e * std::log(squaredAt)) >= std::fabs(squared->c);
            const double apart = std::fabs(steadier.part - best.part);
            if (square && steadier.spread < best.spread) best = steadier;
            else if (square && kSteadierShare * steadier.spread < best.spread && apart > steadier.spread + best.spread)
                best.error = std::max(best.error, apart);
        }
        if (best.fit.e == 0) drifts(logPowerFrom, *logPower, logPowerAt);
    }
    best.power = power;
    return best;
}

// The rule on the shell of distances [from, to] from the bound p on the side given; nothing where its
// nodes do not fall on distinct floats. atOuter: the integrand at its outer end where known already.
std::optional<Piece> Shell(Integrand& f, double p, double side, double from, double to, const Range& range,
                           float atOuter = NAN) {
    const double a = p + side * from, b = p + side * to;
    const Estimate estimate =
        Kronrod(f, std::min(a, b), std::max(a, b), range, side > 0 ? NAN : atOuter, side > 0 ? atOuter : NAN);
    if (!estimate.piece || !estimate.distinct) return std::nullopt;
    return estimate.piece;
}

// Samples at 1, 2 and 4 ulps inside a bound place the point, in this many bisection steps.
constexpr std::array<int, 3> kNearestFloats = {1, 2, 4};
constexpr int kPointSteps = 60;

// A point placed within this share of an ulp of a float is that float.
constexpr double kSnapUlps = 0.3;

// The samples at the kNearestFloats (times scale) inside the bound on the side given, and their
// distances from it; false where one fails or the range holds too few floats.
bool NearestFloats(Integrand& f, double side, const Range& range, std::array<double, 3>& d, std::array<double, 3>& v,
                   int scale = 1) {
    const float bound = side > 0 ? range.from : range.to, inward = side > 0 ? range.to : range.from;
    float x = bound;
    for (int k = 1, taken = 0; taken < 3; ++k) {
        x = NextFloat(x, inward);
        if (x == inward) return false;
        if (k != scale * kNearestFloats[static_cast<size_t>(taken)]) continue;
        const std::optional<float> value = Sample(f, x);
        if (!value) return false;
        d[static_cast<size_t>(taken)] = std::fabs(double(x) - bound);
        v[static_cast<size_t>(taken++)] = *value;
    }
    return true;
}

// Whether three samples, nearest the bound first, change from the first to the second by more than ratio times from the
// second to the third, beyond the values' rounding: a smooth curve's differences a few ulps apart turn either way.
bool Steepens(double nearest, double next, double farther, double ratio) {
    const double rounding = 4 * (Ulp(static_cast<float>(nearest)) + Ulp(static_cast<float>(next)));
    return std::fabs(nearest - next) > ratio * std::fabs(next - farther) + rounding;
}

// Floats inside a bound searched for a failing sample: the bound's rounding.
constexpr int kInsideFloats = 8;

// How many floats inside the bound a sample fails within kInsideFloats, the nearest having a value or alone dividing by
// zero: the point lies that far inside (a wider stretch without a value that reaches the bound is its rounding).
std::optional<int> FailsWithinFloats(Integrand& f, double side, const Range& range) {
    const float inward = side > 0 ? range.to : range.from;
    float x = side > 0 ? range.from : range.to;
    for (int k = 0; k < kInsideFloats; ++k) {
        x = NextFloat(x, inward);
        if (x == inward) return std::nullopt;
        if (Defined(f, x)) continue;
        if (k > 0) return k + 1;
        // The nearest float alone fails: the point, where the integrand divides by zero there (a
        // logarithm's window or an overflow fails beside a point at the bound as well).
        if (f.failure != PostfixProgram::Outcome::DivisionByZero) return std::nullopt;
        x = NextFloat(x, inward);
        return x != inward && Defined(f, x) ? std::optional<int>(1) : std::nullopt;
    }
    return std::nullopt;
}

// How far beyond the bound its singular point lies, up to kBeyondFloats, from the three NearestFloats' samples less the
// fit's constant, growing as a power towards it: 0 at the bound or where they do not grow so; nothing where they put it
// inside the nearest float. snap: a place close to a float is taken at that float.
constexpr double kBeyondFloats = 64;
std::optional<double> Beyond(Integrand& f, double side, double constant, const Range& range, int scale = 1,
                             bool snap = true) {
    const float bound = side > 0 ? range.from : range.to;
    std::array<double, 3> d{}, v{};
    if (!NearestFloats(f, side, range, d, v, scale)) return 0.0;
    for (double& value : v) value = std::fabs(value - constant);
    if (!(v[0] > v[1] && v[1] > v[2] && v[2] > 0)) return 0.0;
    // The power's ratio of logarithms depends only on where the point lies: sigma beyond the bound.
    const auto ratio = [&](double sigma) {
        return std::log((d[1] + sigma) / (d[0] + sigma)) / std::log((d[2] + sigma) / (d[1] + sigma));
    };
    const double observed = std::log(v[0] / v[1]) / std::log(v[1] / v[2]);
    double low = -d[0] / 2, high = kBeyondFloats * Ulp(bound);
    if (observed > ratio(low)) return std::nullopt;
    if (observed <= ratio(high)) return 0.0;
    for (int k = 0; k < kPointSteps; ++k) {
        const double middle = (low + high) / 2;
        (ratio(middle) > observed ? low : high) = middle;
    }
    const double sigma = (low + high) / 2;
    if (!snap) return sigma;
    if (sigma < d[0] / 2) return 0.0;
    // A point of a float's constant is that float: the nearest, where sigma lies close to it.
    const double place = double(bound) - side * sigma;
    const auto single = static_cast<float>(place);
    return std::fabs(double(single) - place) <= kSnapUlps * Ulp(single) ? std::fabs(double(single) - bound) : sigma;
}

// A point placed with the constant of the fit about it lies between two floats (tan by its pole) where
// the nearest floats and those twice as far agree this many times closer than it lies to a float.
constexpr double kSharpAgreement = 6;

// How many times a point beyond a bound is placed again from the constant of a fit about it, at most.
constexpr int kPlacings = 4;

// The distance of the point beyond the bound, placed from the constant of the fit about it: where that places it
// sharply between two floats, else where the nearest floats and those twice as far both place it at one float (the
// constant of the fit about the bound can move a float's pole a third of an ulp off).
std::optional<double> PlacedByConstant(Integrand& f, double side, double constant, const Range& range) {
    const std::optional<double> nearest = Beyond(f, side, constant, range, 1, false);
    const std::optional<double> farther = Beyond(f, side, constant, range, 2, false);
    if (nearest && farther && *nearest > 0) {
        const double place = (side > 0 ? range.from : range.to) - side * *nearest;
        const double offFloat = std::fabs(double(static_cast<float>(place)) - place);
        if (kSharpAgreement * std::fabs(*nearest - *farther) < offFloat) return nearest;
    }
    const std::optional<double> atNearest = Beyond(f, side, constant, range);
    const std::optional<double> atFarther = Beyond(f, side, constant, range, 2);
    if (!atNearest || !atFarther || !(*atNearest > 0) || *atNearest != *atFarther) return std::nullopt;
    return atNearest;
}

// Floats inside a bound whose samples show how coarsely the integrand's own arithmetic rounds 1/f.
constexpr size_t kQuantumFloats = 256;

// The step, in floats, by which 1/f at the kQuantumFloats floats nearest inside the bound bends both ways beyond its
// rounding: the arithmetic rounds the divisor to it (x^2 - c by its root moves under two ulps of c a float), so points
// placed from the nearest floats are no finer. 0 where 1/f bends one way (a smooth curve), a sample fails or is 0.
double RoundingQuantum(Integrand& f, double side, const Range& range) {
    const float bound = side > 0 ? range.from : range.to, inward = side > 0 ? range.to : range.from;
    const size_t count = FloatsBetween(bound, inward, kQuantumFloats);
    if (count < 3) return 0;
    FloatsNext(bound, inward, count, f.batchAt);
    if (SampleBatch(f, true) < count) return 0;
    const auto& v = f.batchValues;
    if (std::find(v.begin(), v.begin() + long(count), 0.0f) != v.begin() + long(count)) return 0;
    const auto rounding = [&](size_t k) { return 4 * Ulp(v[k]) / (double(v[k]) * v[k]); };
    double up = 0, down = 0;
    for (size_t k = 0; k + 2 < count; ++k) {
        const double bend = 1 / double(v[k]) - 2 / double(v[k + 1]) + 1 / double(v[k + 2]);
        const double beyond = std::fabs(bend) - rounding(k) - 2 * rounding(k + 1) - rounding(k + 2);
        (bend > 0 ? up : down) = std::max(bend > 0 ? up : down, beyond);
    }
    const double step = std::fabs(1 / double(v[count - 1]) - 1 / double(v[0])) / double(count - 1);
    return step > 0 ? std::min(up, down) / step : 0;
}

// Shells whose integrals fit the part nearer to the point: three, and a fourth for the other scales.
constexpr size_t kFittedShells = 4;

// How far the parts the inner and the outer three shells tell may lie apart, in shares of the part.
constexpr double kShellsSpread = 0.01;

// A fit a + c d^-q of shells' integrals, and the part nearer than the innermost shell it tells.
struct ShellsFit {
    double a = 0, q = 0, part = 0;
};

// The fit of the shells [w, 2w], [2w, 4w], [4w, 8w] by their integrals, for an order between kLocatedOrder and
// kDivergentOrder: integrals average out the arithmetic's rounding beside the point, as the nearest samples cannot.
std::optional<ShellsFit> FitShells(const Piece* shells, double w) {
    const double first = shells[1].value - 2 * shells[0].value, second = shells[2].value - 2 * shells[1].value;
    const double ratio = second / first;  // 2^(1 - q)
    if (!(ratio > std::pow(2.0, 1 - kDivergentOrder) && ratio < std::pow(2.0, 1 - kLocatedOrder))) return std::nullopt;
    const double c = first / (ratio - 2), a = (shells[0].value - c) / w;
    return ShellsFit{a, 1 - std::log2(ratio), a * w + c / (ratio - 1)};
}

// Floats inside a bound through whose samples a line places the point a power grows towards.
constexpr int kLineFloats = 32;

// Where the line through |f - a|^(-1/q) at the kLineFloats floats nearest inside the bound meets 0, in ulps of the
// bound beyond it (negative: inside): so taken, a + c d^-q grows as d, and the line averages out the samples' rounding.
std::optional<double> LinePlace(Integrand& f, double side, const Range& range, double a, double q) {
    const float bound = side > 0 ? range.from : range.to;
    if (!FloatsInside(f, side, range, kLineFloats) || SampleBatch(f, true) < f.batchAt.size()) return std::nullopt;
    double sd = 0, sg = 0, sdd = 0, sdg = 0;
    for (size_t k = 0; k < f.batchAt.size(); ++k) {
        const double d = std::fabs(double(f.batchAt[k]) - bound) / Ulp(bound);
        const double g = std::pow(std::fabs(f.batchValues[k] - a), -1 / q);
        sd += d, sg += g, sdd += d * d, sdg += d * g;
    }
    const double n = double(f.batchAt.size()), slope = (n * sdg - sd * sg) / (n * sdd - sd * sd);
    if (!(slope > 0)) return std::nullopt;
    return (sg - slope * sd) / n / slope;
}

// Whether the point of a fit of the shells' integrals lies at the bound while the nearest floats are
// rounded (a fit of them misses its part): neither they nor the line through more place it beyond.
// Either may put it inside, moved by the rounding (beside x = 7, 49 - x^2 rounds short of the line).
bool ShellsPointAtBound(Integrand& f, double side, const Range& range, const ShellsFit& fit) {
    if (!FloatsRounded(f, side, range)) return false;
    const std::optional<double> nearest = Beyond(f, side, fit.a, range);
    if (nearest && *nearest != 0) return false;
    const std::optional<double> place = LinePlace(f, side, range, fit.a, fit.q);
    return place && *place <= 0;
}

// The shell of distances [from, to] from the bound p on the side given measured on every float, in
// runs: what the integrand's own arithmetic rounds beside a point cancels there, not over a few nodes.
std::optional<Piece> EveryFloatShell(Integrand& f, double p, double side, double from, double to, const Range& range) {
    const double a = std::min(p + side * from, p + side * to), b = std::max(p + side * from, p + side * to);
    const DenseSearch key{range.from, range.to, a, b};
    if (const auto known = f.everyFloatShells.find(key); known != f.everyFloatShells.end()) return known->second;
    const std::optional<Piece> shell = EveryFloatInRuns(f, a, b, range, HUGE_VAL);
    if (shell) f.everyFloatShells.emplace(key, *shell);
    return shell;
}

// The part nearer than the shells [w, 2w], [2w, 4w], ... the outer three tell (farther from the rounded
// samples by the point), and how far the inner three's lies from it (HUGE_VAL beyond kShellsSpread).
struct ShellsTold {
    double part = 0, spread = HUGE_VAL;
};

ShellsTold TellByShells(const Shells& shells, double w) {
    const std::optional<ShellsFit> inner = FitShells(shells.data(), w);
    const std::optional<ShellsFit> wider = FitShells(shells.data() + 1, 2 * w);
    if (!inner || !wider) return {};
    const double spread = std::fabs(wider->part - shells[0].value - inner->part);
    return spread <= kShellsSpread * std::fabs(inner->part) ? ShellsTold{wider->part - shells[0].value, spread} : ShellsTold{};
}

// Where the shells telling the part nearer to a bound cut beside a point between floats start, the same
// on both sides: the least power of two times its ulp not too narrow on either. Each side takes the
// point at the bound, a fraction of a float off; told at the same distances, what they miss cancels.
double CommonShellsStart(float bound) {
    double w = Ulp(bound);
    while (TooNarrow(Piece{bound - 2 * w, bound - w}) || TooNarrow(Piece{bound + w, bound + 2 * w})) w *= 2;
    return w;
}

// The end piece at a bound cut beside a point between floats: the common shells measured on every
// float where they can be, the part nearer that they tell, and shells halving down to them.
std::optional<Piece> ByCommonShells(Integrand& f, double side, double width, const Range& range, EndNotes* notes) {
    const float bound = side > 0 ? range.from : range.to;
    const double p = bound, w = CommonShellsStart(bound);
    const double common = std::ldexp(w, static_cast<int>(kFittedShells));
    if (width < common) return std::nullopt;
    Shells shells;
    for (size_t k = 0; k < kFittedShells; ++k) {
        const double from = std::ldexp(w, static_cast<int>(k));
        const std::optional<Piece> shell = Shell(f, p, side, from, 2 * from, range);
        if (!shell) return std::nullopt;
        shells.push_back(*shell);
    }
    // Shells that show no power (a logarithm's point) leave the part to the fits, and are not measured on every float.
    if (!FitShells(shells.data(), w)) return std::nullopt;
    Piece sum;
    for (size_t k = 0; k < kFittedShells; ++k) {
        const double from = std::ldexp(w, static_cast<int>(k));
        if (const std::optional<Piece> dense = EveryFloatShell(f, p, side, from, 2 * from, range)) shells[k].value = dense->value;
        AddTo(sum, shells[k].value, shells[k].error);
    }
    const ShellsTold told = TellByShells(shells, w);
    if (!(told.spread < HUGE_VAL)) return std::nullopt;
    double outer = width;
    float atOuter = NAN;  // the integrand at the next shell's outer end
    while (outer > common) {
        const double inner = std::max(outer / 2, common);
        const std::optional<Piece> shell = Shell(f, p, side, inner, outer, range, atOuter);
        if (!shell) return std::nullopt;
        atOuter = side > 0 ? shell->atFrom : shell->atTo;
        AddTo(sum, shell->value, shell->error);
        outer = inner;
    }
    AddTo(sum, told.part, told.spread);
    if (notes) notes->lastShells = width / 2 < common;
    return sum;
}

// How many times the error of a shell whose nodes share floats, and of the fit checked against it,
// counts: the wider error allowed at an end is a hundredth of it, about the accuracy aimed at.
constexpr double kSharedFloatsError = 100;

}  // namespace

std::optional<Piece> EndShells(Integrand& f, double side, double width, double point, const Range& range,
                               bool smallerPart, EndNotes* notes) {
    const double p = side > 0 ? range.from : range.to;
    double near = std::fabs(p - point);
    const bool cutAtPoint = side > 0 ? range.pointBetween[0] : range.pointBetween[1];
    if (cutAtPoint && near == 0)
        if (const std::optional<Piece> common = ByCommonShells(f, side, width, range, notes)) return common;
    Piece sum;
    Shells measured;  // outermost first
    // The shells stop where the arithmetic rounds the samples beside a stretch failing about the bound.
    const bool failsAround = near == 0 && FailsAroundBound(f, side, range);
    bool rounded = false, failed = false;  // failed: a sample of the next shell has no value
    double outer = width;
    float atOuter = NAN;  // the integrand at the next shell's outer end, the last one's inner end
    for (;; outer /= 2) {
        const Piece shell{std::min(p + side * outer / 2, p + side * outer), std::max(p + side * outer / 2, p + side * outer)};
        if (TooNarrow(shell) || near + outer / 2 < kNearestFitUlps * Ulp(static_cast<float>(point))) break;
        if ((rounded = failsAround && RoundedAt(f, p, side, outer / 2, range))) break;
        const std::optional<Piece> next = Shell(f, p, side, outer / 2, outer, range, atOuter);
        if ((failed = !next)) break;
        atOuter = side > 0 ? next->atFrom : next->atTo;
        AddTo(sum, next->value, next->error);
        measured.push_back(*next);
    }
    // The innermost shells measured, innermost first: those fitted and those a fit is checked against.
    Shells fitted, innermost;
    const auto innermostOf = [&] {
        fitted.assign(measured.rbegin(), measured.rbegin() + long(std::min(measured.size(), kFittedShells)));
        innermost.assign(fitted.begin(), fitted.begin() + long(std::min(fitted.size(), kCheckedShells)));
    };
    innermostOf();
    // A piece too narrow for a shell of its own is checked against the shell beyond it.
    if (innermost.empty() && 2 * outer <= double(range.to) - range.from)
        if (const std::optional<Piece> beyond = Shell(f, p, side, outer, 2 * outer, range)) innermost.push_back(*beyond);
    // A range too narrow for either: its outer half measured on every float where the other end shows no point (between
    // two points a few dozen floats apart a fit of one misses the other), else by the rule with nodes sharing floats.
    bool sharedFloats = false, everyFloat = false;
    const double a = std::min(p + side * outer / 2, p + side * outer), b = std::max(p + side * outer / 2, p + side * outer);
    const auto takeOuterHalf = [&](const std::optional<Piece>& half, bool& how) {
        if (!half) return;
        AddTo(sum, half->value, half->error);
        innermost.push_back(*half);
        outer /= 2;
        how = true;
    };
    if (innermost.empty() && near == 0 && !PointWithinFloats(f, -side, range)) takeOuterHalf(EveryFloat(f, a, b, range), everyFloat);
    if (innermost.empty() && near == 0) takeOuterHalf(Kronrod(f, a, b, range).piece, sharedFloats);
    if (innermost.empty()) return std::nullopt;
    // A fit may start from the range's far end where the piece is the whole range, or the range the
    // smaller part of the integral, which absorbs the rounding floor of the rule's halves by the point.
    const bool fromRangeEnd = smallerPart || width >= double(range.to) - range.from;
    // The fit about the point at `at`, the distance given beyond the bound, checked against the innermost shells.
    const auto fitAbout = [&](double at, double distance, double nearestFromEnd = kNearestFitUlps, double cleanFrom = 0) {
        return FittedPart(f, at, side, distance, outer, innermost, range, fromRangeEnd, nearestFromEnd, cleanFrom);
    };
    // At a bound cut beside a point where the common shells tell no part, or where the shells' point
    // lies at the bound beside floats the integrand rounds: the part the piece's own shells tell.
    if (near == 0 && fitted.size() == kFittedShells) {
        const std::optional<ShellsFit> inner = cutAtPoint ? std::nullopt : FitShells(fitted.data(), outer);
        const bool atBound = inner && FitShells(fitted.data() + 1, 2 * outer) && ShellsPointAtBound(f, side, range, *inner);
        if (const ShellsTold told = TellByShells(fitted, outer); (cutAtPoint || atBound) && told.spread < HUGE_VAL) {
            AddTo(sum, told.part, told.spread);
            // The fourth shell of a half of the piece too narrow: its halves hold fewer shells than these.
            const double pieceFrom = side > 0 ? p : p - width;
            if (notes && cutAtPoint) notes->lastShells = TooNarrow(Piece{pieceFrom, pieceFrom + width / 32});
            return sum;
        }
    }
    const double nearestFromEnd = everyFloat ? kNearestCheckedFitUlps : kNearestFitUlps;
    std::optional<CheckedFit> fit = fitAbout(point, near, nearestFromEnd, rounded ? outer : 0);
    if (!fit) return std::nullopt;
    // No shell checks what the fit puts nearer than the rounded samples: it counts as far as other scales confirm it.
    if (rounded && fit->Refitted()) fit->error = fit->Doubt();
    // Nor does any where a stretch no sample reaches lies nearer: a fit the other scales find no such
    // shape for (from samples the arithmetic rounds beside the stretch) may put anything there.
    if (near == 0 && failed && fit->unconfirmable && fit->Grows(true)) fit->error = std::max(fit->error, std::fabs(fit->part));
    // Beside a stretch failing at the bound the arithmetic may round the fit's samples among the subnormals (x^2 in a
    // log): a confirmed fit of samples farther out supplies the part in place of the shells there; without, all errs.
    if (near == 0 && (failed || rounded) && !measured.empty() && Underflows(f, static_cast<float>(point + side * outer))) {
        const double reach = side > 0 ? double(range.to) - p : p - double(range.from);
        double from = kScaleStep * outer;
        while (kScaleStep * kScaleStep * from < reach && Underflows(f, static_cast<float>(point + side * from))) from *= kScaleStep;
        std::optional<CheckedFit> farther;
        for (; kScaleStep * kScaleStep * from < reach && !farther; from *= kScaleStep) {
            farther = fitAbout(point, near, nearestFromEnd, from);
            if (farther && !farther->Confirmed()) farther.reset();
        }
        if (!farther) {
            fit->error = std::max(fit->error, std::fabs(fit->part));
        } else {
            from /= kScaleStep;
            for (; outer < from && !measured.empty(); outer *= 2) {
                AddTo(sum, -measured.back().value, -measured.back().error);
                measured.pop_back();
            }
            innermostOf();
            rounded = true;
            fit = fitAbout(point, near, nearestFromEnd, std::max(outer, from));
            if (!fit) return std::nullopt;
            fit->error = innermost.empty() ? fit->spread : fit->Doubt();
        }
    }
    // A shell that shares floats or holds every float tells a weak point's part, not a strong one's;
    // rounded abscissas tell it only to about the accuracy aimed at.
    if ((sharedFloats || everyFloat) && !(fit->power && fit->power->q <= kLocatedOrder)) return std::nullopt;
    if (sharedFloats) {
        sum.error *= kSharedFloatsError;
        fit->error *= kSharedFloatsError;
    }
    // A strong singular point just beyond the bound: the integral stops at the bound, short of it.
    const bool located = near == 0 && fit->power && fit->power->q > kLocatedOrder;
    double placeOpen = 0;
    if (notes) *notes = {fit->power ? fit->power->q : 0, false, false, fit->drifting};
    if (located) {
        // A point the nearest floats cannot place (a few floats inside, rounded floats, a zero between
        // two floats) is taken at the bound, what the fit puts within them left open. A bound the range
        // was cut at is the point's own place: a stretch refused beside it is that point's.
        const bool cut = side > 0 ? range.pointAt[0] : range.pointAt[1];
        const std::optional<int> inside = cut ? std::nullopt : FailsWithinFloats(f, side, range);
        std::optional<double> beyond = inside ? std::nullopt : Beyond(f, side, fit->power->a, range);
        // Placed beyond only where the floats twice as far agree within an ulp: the nearest alone, rounded
        // by the arithmetic (x^2 beside a pole of 1/(x^2-c) by the bound), put it a few floats off.
        if (beyond && *beyond > 0) {
            const std::optional<double> farther = Beyond(f, side, fit->power->a, range, 2);
            if (!farther || std::fabs(*farther - *beyond) > Ulp(static_cast<float>(p))) beyond = std::nullopt;
        }
        const bool placed = beyond.has_value();
        // At a bound cut beside a point between floats whose last piece is kept (notes asked), the range
        // beside it takes the point at the same bound: what one side leaves out, the other holds.
        if (!beyond && !inside && cutAtPoint && notes) beyond = 0.0;
        if (!beyond) {
            const double open = std::max(inside.value_or(0), kNearestFloats.back()) * Ulp(static_cast<float>(p));
            sum.error += std::fabs(fit->power->Integral(0, open));
        } else if (*beyond > 0) {
            // The point placed at the distance given: the fit about it, where there is one.
            const auto placeAt = [&](double distance) {
                near = distance, point = p - side * near;
                fit = fitAbout(point, near);
                return fit.has_value();
            };
            if (!placeAt(*beyond)) return std::nullopt;
            // Placed again with each fit's constant until the place holds: the fit about the bound's may put it floats
            // off; a place a thousandth off puts the constant off by ten or so (tan by its pole), moving it as much.
            int placings = 0;
            for (std::optional<double> again = Beyond(f, side, fit->fit.a, range, 1, false);
                 again && *again > 0 && std::fabs(*again - near) > kSnapUlps * Ulp(static_cast<float>(p)) && placings < kPlacings;
                 again = Beyond(f, side, fit->fit.a, range, 1, false), ++placings)
                if (!placeAt(*again)) return std::nullopt;
            placings = 0;
            for (std::optional<double> again = PlacedByConstant(f, side, fit->fit.a, range);
                 again && *again != near && placings < kPlacings;
                 again = PlacedByConstant(f, side, fit->fit.a, range), ++placings)
                if (!placeAt(*again)) return std::nullopt;
        }
        // A point placed beyond a bound that has a value is known only to half the RoundingQuantum (the arithmetic
        // rounds to nearest): what the fit about it moved that far either way differs by, its place leaves open.
        const bool beside = notes && placed && !cut && Defined(f, static_cast<float>(p));
        const double off = (beside ? RoundingQuantum(f, side, range) : 0) / 2 * Ulp(static_cast<float>(p));
        for (const double moved : {near + off, near - off}) {
            if (!(off > 0 && moved > 0)) continue;
            const std::optional<CheckedFit> there = fitAbout(p - side * moved, moved);
            placeOpen = std::max(placeOpen, there ? std::fabs(there->part - fit->part) : HUGE_VAL);
        }
    }
    AddTo(sum, fit->part, fit->error);
    if (notes) {
        notes->beyond = near > 0;
        notes->placeOpen = placeOpen;
    }
    if (near > 0 && !located) {
        // The point outside is known to its last place: the fit about it moved that much towards the
        // bound differs by what its place leaves open (all of it for a pole refused up to the bound).
        const double moved = point + side * Ulp(static_cast<float>(point)), nearer = std::fabs(p - moved);
        if (!((p - moved) * side > 0)) return std::nullopt;
        const std::optional<CheckedFit> shifted = fitAbout(moved, nearer);
        if (!shifted) return std::nullopt;
        sum.error += std::fabs(shifted->part - fit->part);
    }
    return sum;
}

bool PointBeside(const Range& range, double side) { return OtherPointAt(range, side).has_value(); }

bool PointWithinFloats(Integrand& f, double side, const Range& range, int scale, double ratio) {
    std::array<double, 3> d{}, v{};
    if (!NearestFloats(f, side, range, d, v, scale)) return scale > 1;
    return Steepens(v[0], v[1], v[2], ratio);
}

bool SimplePoleBeyond(Integrand& f, double side, const Range& range) {
    const auto values = NearestFloatValues<kPoleFloats>(f, side, range);
    if (!values) return false;
    const std::array<double, kPoleFloats>& v = *values;
    if (!((v[0] - v[1]) * (v[1] - v[3]) > 0) || Steepens(v[0], v[1], v[3], kWithinFloatsRatio)) return false;
    // 1/f against the quadratic through its first, middle and last samples, in steps of one float.
    const double bound = side > 0 ? range.from : range.to;
    const auto t = [&](size_t k) { return std::fabs(double(f.batchAt[k]) - bound); };
    const size_t m = kPoleFloats / 2, n = kPoleFloats - 1;
    const double g0 = 1 / v[0], gm = 1 / v[m], gn = 1 / v[n];
    const double s0 = (gm - g0) / (t(m) - t(0)), s1 = (gn - gm) / (t(n) - t(m)), bend = (s1 - s0) / (t(n) - t(0));
    if (!(std::fabs(s1 - s0) <= kPoleLineShare * std::fabs(s0))) return false;
    const double step = std::fabs(gn - g0) / double(n);
    for (size_t k = 1; k < n; ++k) {
        const double quadratic = g0 + (t(k) - t(0)) * (s0 + bend * (t(k) - t(m)));
        if (!(std::fabs(1 / v[k] - quadratic) <= kPoleLineShare * step)) return false;
    }
    return true;
}

bool FloatsRounded(Integrand& f, double side, const Range& range) { return RoundedOver<kRoundedFloats>(f, side, range); }

}  // namespace Integration::detail
