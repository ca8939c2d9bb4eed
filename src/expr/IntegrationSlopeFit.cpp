// The least-squares fit a + d^-q (c + b d + e d^2): the normal equations for each exponent,
// and Brent's search (parabolas, golden sections where they fail) for the exponent that leaves least.
#include "expr/IntegrationSlopeFit.h"

#include "expr/IntegrationNormalEquations.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Integration::detail {

namespace {

// The columns of a fit: the constant, the power, its slope and its curvature.
constexpr size_t kColumns = 4;

// The search for the exponent ends within this of the least, or after this many steps.
constexpr double kOrderTolerance = 1e-9;
constexpr int kOrderSteps = 64;

// The samples in units of the farthest distance: t, log t, the weight t^order, the value, and the
// squared weight times t^m for m = 0..4 and times the value t^m for m = 0..2.
struct Scaled {
    size_t n = 0;
    std::array<double, kSlopeSamples> t{}, logT{}, weight{}, v{};
    std::array<std::array<double, kSlopeSamples>, 5> weightT{};
    std::array<std::array<double, kSlopeSamples>, 3> valueT{};
};

// The coefficients for the exponent q (in units of the farthest distance) and the weighted sum of
// squares they leave; nothing where the columns are dependent.
struct Solution {
    std::array<double, kColumns> coefficients{};
    double left = HUGE_VAL;
};

// The normal equations of the columns 1, t^-q, t^(1-q), t^(2-q) solved, and what is left summed anew
// (the equations' rounding then counts only to second order).
Solution Solve(const Scaled& s, double q) {
    // The weighted sums of the columns' products, the power's column t^-q times t^m.
    std::array<std::array<double, kColumns + 1>, kColumns> a{};
    std::array<double, kSlopeSamples> power{};
    for (size_t k = 0; k < s.n; ++k) {
        const double e = std::exp(-q * s.logT[k]), e2 = e * e;
        power[k] = e;
        a[0][0] += s.weightT[0][k];
        for (size_t j = 1; j < kColumns; ++j) a[0][j] += e * s.weightT[j - 1][k];
        for (size_t i = 1; i < kColumns; ++i)
            for (size_t j = 1; j < kColumns; ++j) a[i][j] += e2 * s.weightT[i + j - 2][k];
        a[0][kColumns] += s.valueT[0][k];
        for (size_t i = 1; i < kColumns; ++i) a[i][kColumns] += e * s.valueT[i - 1][k];
    }
    for (size_t j = 1; j < kColumns; ++j) a[j][0] = a[0][j];
    const std::optional<std::array<double, kColumns>> solved = SolveNormalEquations<kColumns>(a);
    if (!solved) return {};
    const std::array<double, kColumns>& x = *solved;
    double left = 0;
    for (size_t k = 0; k < s.n; ++k) {
        const double missed = s.weight[k] * (s.v[k] - x[0] - power[k] * (x[1] + s.t[k] * (x[2] + s.t[k] * x[3])));
        left += missed * missed;
    }
    return Solution{x, left};
}

// Where f is least in [low, high], searched from start inside it (Brent's search without derivatives).
template <class F>
double LeastAt(double low, double high, double start, const F& f) {
    constexpr double kGoldenSection = 0.3819660112501051;
    double x = start, w = x, v = x;
    double fx = f(x), fw = fx, fv = fx;
    double step = 0, previous = 0;
    for (int k = 0; k < kOrderSteps; ++k) {
        const double middle = (low + high) / 2;
        if (std::fabs(x - middle) <= 2 * kOrderTolerance - (high - low) / 2) break;
        bool parabolic = false;
        if (std::fabs(previous) > kOrderTolerance) {
            const double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0) p = -p;
            q = std::fabs(q);
            if (std::fabs(p) < std::fabs(q * previous / 2) && p > q * (low - x) && p < q * (high - x)) {
                previous = step, step = p / q, parabolic = true;
                const double u = x + step;
                if (u - low < 2 * kOrderTolerance || high - u < 2 * kOrderTolerance)
                    step = x < middle ? kOrderTolerance : -kOrderTolerance;
            }
        }
        if (!parabolic) {
            previous = x < middle ? high - x : low - x;
            step = kGoldenSection * previous;
        }
        const double u = x + (std::fabs(step) >= kOrderTolerance ? step : std::copysign(kOrderTolerance, step));
        const double fu = f(u);
        if (fu <= fx) {
            (u < x ? high : low) = x;
            v = w, fv = fw, w = x, fw = fx, x = u, fx = fu;
        } else {
            (u < x ? low : high) = u;
            if (fu <= fw || w == x) {
                v = w, fv = fw, w = u, fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u, fv = fu;
            }
        }
    }
    return x;
}

}  // namespace

std::optional<SlopeFitted> FitPowerSlope(std::span<const double> d, std::span<const double> v, double order, double highest) {
    if (d.size() != v.size() || d.size() < kColumns + 2 || d.size() > kSlopeSamples || !(d.front() > 0)) return std::nullopt;
    Scaled s;
    s.n = d.size();
    const double farthest = d.back();
    for (size_t k = 0; k < s.n; ++k) {
        s.t[k] = d[k] / farthest;
        s.logT[k] = std::log(s.t[k]);
        s.weight[k] = std::exp(order * s.logT[k]);
        s.v[k] = v[k];
        double weighted = s.weight[k] * s.weight[k];
        for (size_t m = 0; m < 5; ++m, weighted *= s.t[k]) {
            s.weightT[m][k] = weighted;
            if (m < 3) s.valueT[m][k] = weighted * v[k];
        }
    }
    const double lowest = order - kSlopeOrderReach, top = std::min(order + kSlopeOrderReach, highest);
    const double q = LeastAt(lowest, top, std::min(order, (lowest + top) / 2), [&s](double x) { return Solve(s, x).left; });
    const double margin = 1e-3 * kSlopeOrderReach;
    if (!(q > lowest + margin && q < top - margin)) return std::nullopt;
    const Solution solution = Solve(s, q);
    if (!std::isfinite(solution.left)) return std::nullopt;
    const auto& k = solution.coefficients;
    return SlopeFitted{k[0], k[1] * std::pow(farthest, q), k[2] * std::pow(farthest, q - 1), k[3] * std::pow(farthest, q - 2), q};
}

}  // namespace Integration::detail
