// The end fits a + c d^-q and a + c log d, and the shells of an end piece halving towards its point.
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

std::optional<Piece> EndShells(Integrand& f, double side, double width, double point, const Range& range) {
    const double p = side > 0 ? range.from : range.to;
    const double near = std::fabs(p - point);
    Piece sum;
    double outer = width;
    for (;;) {
        const double a = p + side * outer / 2, b = p + side * outer;
        const Piece shell{std::min(a, b), std::max(a, b)};
        if (TooNarrow(shell)) break;
        const Estimate estimate = Kronrod(f, shell.from, shell.to, range);
        if (!estimate.piece) break;
        sum.value += estimate.piece->value;
        sum.error += estimate.piece->error;
        outer /= 2;
    }
    const std::optional<double> fit = EndIntegral(f, point, side, near + outer, near, outer, range);
    if (!fit) return std::nullopt;
    const std::optional<double> wider = EndIntegral(f, point, side, 2 * (near + outer), near, outer, range);
    sum.value += *fit;
    sum.error += std::fabs(*fit - wider.value_or(0));
    return sum;
}

}  // namespace Integration::detail
