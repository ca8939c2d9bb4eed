// The end fits a + c d^-q, a + c log d and a + d^-q (b + c log d), each checked against the same fit
// over independent scales, and the shells of an end piece halving towards its point.
#include "expr/IntegrationEndFit.h"

#include "expr/IntegrationPoints.h"
#include "expr/IntegrationRule.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Integration::detail {

std::optional<double> EndIntegral(Integrand& f, double p, double side, double fitAt, double near, double width,
                                  const Range& range) {
    std::array<double, 3> d{}, v{};
    if (4 * fitAt > std::fabs(p - (side > 0 ? range.to : range.from))) return std::nullopt;
    for (size_t k = 0; k < 3; ++k) {
        const float x = Abscissa(p + side * fitAt * std::ldexp(1.0, int(k)), range);
        const std::optional<float> value = Sample(f, x);
        if (!value) return std::nullopt;
        d[k] = std::fabs(double(x) - p);
        v[k] = *value;
    }
    if (!(d[0] > 0 && d[0] < d[1] && d[1] < d[2])) return std::nullopt;
    const double far = near + width;
    const double first = v[0] - v[1], second = v[1] - v[2];
    if (first == 0 || second == 0 || (first > 0) != (second > 0)) return v[0] * width;
    // The ratio of the differences grows with q: bisection for the q that gives the one observed.
    const auto ratio = [&](double q) {
        if (std::fabs(q) < 1e-9) return std::log(d[0] / d[1]) / std::log(d[1] / d[2]);
        return (std::pow(d[0], -q) - std::pow(d[1], -q)) / (std::pow(d[1], -q) - std::pow(d[2], -q));
    };
    const double observed = first / second;
    double low = -4, high = near > 0 ? 4 : kDivergentOrder;
    if (observed <= ratio(low)) return v[0] * width;
    if (observed >= ratio(high)) return std::nullopt;
    for (int k = 0; k < 60; ++k) {
        const double middle = (low + high) / 2;
        (ratio(middle) < observed ? low : high) = middle;
    }
    const double q = (low + high) / 2;
    // The integral of log d, and of d^-q, from near to far.
    const auto logIntegral = [](double x) { return x > 0 ? x * (std::log(x) - 1) : 0.0; };
    if (std::fabs(q) < 0.02) {
        const double slope = first / std::log(d[0] / d[1]);
        const double constant = v[0] - slope * std::log(d[0]);
        return constant * width + slope * (logIntegral(far) - logIntegral(near));
    }
    const double c = first / (std::pow(d[0], -q) - std::pow(d[1], -q));
    const double constant = v[0] - c * std::pow(d[0], -q);
    const double power = std::fabs(q - 1) < 1e-6 ? std::log(far / near)
                                                 : (std::pow(far, 1 - q) - (near > 0 ? std::pow(near, 1 - q) : 0)) / (1 - q);
    return constant * width + c * power;
}

namespace {

// Samples in a log-power fit, the ratio of their distances (they span its fourth power), and the
// steps of its scan for the exponent.
constexpr size_t kLogPowerSamples = 5;
constexpr double kLogPowerRatio = 1.4142135623730951;
constexpr int kExponentSteps = 64;

// The integral over the distances [0, width] from the point p on the side given of the fit
// a + d^-q (b + c log d) to the values at d = fitAt, 1.41 fitAt, ... (a logarithm times a power, which
// a + c d^-q misses): for each q the first two differences fix b and c, and q is where the others
// agree with them. Nothing where no q in the integrable orders fits.
std::optional<double> LogPowerIntegral(Integrand& f, double p, double side, double fitAt, double width, const Range& range) {
    std::array<double, kLogPowerSamples> d{}, v{};
    if (4 * fitAt > std::fabs(p - (side > 0 ? range.to : range.from))) return std::nullopt;
    for (size_t k = 0; k < kLogPowerSamples; ++k) {
        const float x = Abscissa(p + side * fitAt * std::pow(kLogPowerRatio, double(k)), range);
        const std::optional<float> value = Sample(f, x);
        if (!value) return std::nullopt;
        d[k] = std::fabs(double(x) - p);
        v[k] = *value;
        if (k > 0 && !(d[k] > d[k - 1])) return std::nullopt;
    }
    if (!(d[0] > 0)) return std::nullopt;
    // b and c for the exponent q from the first differences; the misfit of the others.
    struct Fit {
        double b = 0, c = 0, misfit = HUGE_VAL;
    };
    const auto fitFor = [&](double q) {
        const auto power = [&](size_t k) { return std::pow(d[k], -q) - std::pow(d[k + 1], -q); };
        const auto logPower = [&](size_t k) {
            return std::pow(d[k], -q) * std::log(d[k]) - std::pow(d[k + 1], -q) * std::log(d[k + 1]);
        };
        Fit fit;
        const double det = power(0) * logPower(1) - power(1) * logPower(0);
        if (!(std::fabs(det) > 0)) return fit;
        const double g0 = v[0] - v[1], g1 = v[1] - v[2];
        fit.b = (g0 * logPower(1) - g1 * logPower(0)) / det;
        fit.c = (power(0) * g1 - power(1) * g0) / det;
        fit.misfit = 0;
        for (size_t k = 2; k + 1 < kLogPowerSamples; ++k) fit.misfit += fit.b * power(k) + fit.c * logPower(k) - (v[k] - v[k + 1]);
        return fit;
    };
    const double lowest = -2, highest = kDivergentOrder;
    double q = lowest, previous = fitFor(q).misfit;
    std::optional<double> root;
    for (int k = 1; k <= kExponentSteps && !root; ++k) {
        const double next = lowest + (highest - lowest) * k / kExponentSteps, misfit = fitFor(next).misfit;
        if (std::isfinite(previous) && std::isfinite(misfit) && (previous > 0) != (misfit > 0)) {
            double low = q, high = next;
            for (int step = 0; step < 50; ++step) {
                const double middle = (low + high) / 2;
                ((fitFor(middle).misfit > 0) == (previous > 0) ? low : high) = middle;
            }
            root = (low + high) / 2;
        }
        q = next, previous = misfit;
    }
    if (!root) return std::nullopt;
    const Fit fit = fitFor(*root);
    const double e = 1 - *root;
    const double a = v[0] - std::pow(d[0], -*root) * (fit.b + fit.c * std::log(d[0]));
    const double power = std::pow(width, e) / e;
    return a * width + fit.b * power + fit.c * power * (std::log(width) - 1 / e);
}

}  // namespace

std::optional<Piece> CheckedEndIntegral(Integrand& f, double p, double side, double fitAt, double near, double width,
                                        const Range& range) {
    const double reach = std::fabs(p - (side > 0 ? range.to : range.from));
    // Nearer where the range leaves too little room for the fit farther out.
    fitAt = std::min(fitAt, reach / (4 * kIndependentScales));
    const double farther = std::min(kIndependentScales * fitAt, reach / 4);
    if (farther < 4 * fitAt || fitAt < kNearestFitUlps * Ulp(static_cast<float>(p))) return std::nullopt;
    const std::optional<double> fit = EndIntegral(f, p, side, fitAt, near, width, range);
    const std::optional<double> other = fit ? EndIntegral(f, p, side, farther, near, width, range) : std::nullopt;
    if (!other) return std::nullopt;
    Piece piece;
    piece.value = *fit, piece.error = std::fabs(*fit - *other);
    if (near > 0) return piece;
    // From the point itself: a logarithm times a power may fit where a power alone does not.
    const std::optional<double> logPower = LogPowerIntegral(f, p, side, fitAt, width, range);
    const double fartherLogPower = std::min(kIndependentScales * fitAt, reach / 4);
    if (!logPower || fartherLogPower < 4 * fitAt) return piece;
    const std::optional<double> otherLogPower = LogPowerIntegral(f, p, side, fartherLogPower, width, range);
    if (otherLogPower && std::fabs(*logPower - *otherLogPower) < piece.error)
        piece.value = *logPower, piece.error = std::fabs(*logPower - *otherLogPower);
    return piece;
}

std::optional<Piece> EndShells(Integrand& f, double side, double width, double point, const Range& range) {
    const double p = side > 0 ? range.from : range.to;
    const double near = std::fabs(p - point);
    Piece sum;
    double outer = width;
    for (;;) {
        const double a = p + side * outer / 2, b = p + side * outer;
        const Piece shell{std::min(a, b), std::max(a, b)};
        if (TooNarrow(shell) || near + outer / 2 < kNearestFitUlps * Ulp(static_cast<float>(point))) break;
        const Estimate estimate = Kronrod(f, shell.from, shell.to, range);
        if (!estimate.piece) break;
        sum.value += estimate.piece->value;
        sum.error += estimate.piece->error;
        outer /= 2;
    }
    const std::optional<Piece> fit = CheckedEndIntegral(f, point, side, near + outer, near, outer, range);
    if (!fit) return std::nullopt;
    sum.value += fit->value;
    sum.error += fit->error;
    if (near > 0) {
        // The point outside is known to its last place: the fit about it moved by that much towards
        // the bound differs by what its place leaves open (all of it for a pole of order 2 or more
        // whose divisor is refused up to the bound).
        const double moved = point + side * Ulp(static_cast<float>(point)), nearer = std::fabs(p - moved);
        if (!((p - moved) * side > 0)) return std::nullopt;
        const std::optional<double> shifted = EndIntegral(f, moved, side, nearer + outer, nearer, outer, range);
        if (!shifted) return std::nullopt;
        sum.error += std::fabs(*shifted - fit->value);
    }
    return sum;
}

}  // namespace Integration::detail
