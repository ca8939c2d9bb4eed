// The machinery of the generated families of integrals and lengths: a case with its closed form,
// the generator of fixed seeds, the check of both orders of the bounds against the tolerance the
// samples' rounding allows, and closed forms that several families share.
#pragma once

#include "expr/Integration.h"

#include "PolishTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace integral_families {

inline constexpr double kFamilyNoValue = std::numeric_limits<double>::quiet_NaN();
inline const double kFamilyPi = std::acos(-1.0);

// One generated case: the integrand's text, the bounds, the exact integral (NaN where there is none),
// the integral of the magnitude, and what the samples' rounding may add to the error.
struct FamilyCase {
    std::string text;
    float from, to;
    double exact, magnitude, rounding;
    bool inTheLimits = false;  // README's Limits name the case: it may read otherwise
};

struct FamilyTally {
    int cases = 0, wrong = 0, undefinedWithValue = 0, inTheLimits = 0;
};

class FamilyGenerator {
public:
    explicit FamilyGenerator(unsigned seed) : rng_(seed) {}
    double Uniform(double lowest, double highest) { return std::uniform_real_distribution<double>(lowest, highest)(rng_); }
    // A single-precision value, as the text of it reads.
    float Single(double lowest, double highest) { return static_cast<float>(Uniform(lowest, highest)); }
    // Log-uniform between the two.
    double Scale(double lowest, double highest) { return std::exp(Uniform(std::log(lowest), std::log(highest))); }
    bool Coin() { return rng_() % 2 == 0; }

private:
    std::mt19937 rng_;
};

// A single as text that reads back as the same single, in parentheses.
inline std::string SingleText(double x) {
    char digits[40];
    std::snprintf(digits, sizeof digits, "(%.9g)", static_cast<double>(static_cast<float>(x)));
    return digits;
}

inline double SingleUlp(double x) {
    const auto single = static_cast<float>(std::fabs(x));
    return double(std::nextafter(single, HUGE_VALF)) - single;
}

// Both orders of the bounds: the same value negated, and the value within the tolerance, or no value.
inline void CheckFamilyCase(const FamilyCase& c, FamilyTally& tally) {
    ++tally.cases;
    const float value = Integration::Integrate(c.from, c.to, c.text, 1, {});
    const float back = Integration::Integrate(c.to, c.from, c.text, 1, {});
    EXPECT_EQ(back, value == Integration::kUndefined ? value : -value) << c.text << " from " << c.to << " to " << c.from;
    const bool defined = value != Integration::kUndefined;
    if (c.inTheLimits && defined == std::isnan(c.exact)) {
        ++tally.inTheLimits;
        return;
    }
    if (std::isnan(c.exact)) {
        if (defined) ++tally.wrong;
        EXPECT_FALSE(defined) << c.text << " from " << c.from << " to " << c.to << " gives " << value;
        return;
    }
    if (!defined) {
        ++tally.undefinedWithValue;
        ADD_FAILURE() << c.text << " from " << c.from << " to " << c.to << " has the value " << c.exact;
        return;
    }
    const double tolerance = std::min(1e-5 * c.magnitude + c.rounding, 1e-3 * c.magnitude) + 1e-6;
    if (std::fabs(value - c.exact) > tolerance) ++tally.wrong;
    EXPECT_NEAR(value, c.exact, tolerance) << c.text << " from " << c.from << " to " << c.to;
}

// Runs count cases of a family and reports its counts.
inline void RunFamily(const char* name, unsigned seed, int count, const std::function<FamilyCase(FamilyGenerator&, int)>& make) {
    FamilyGenerator g(seed);
    FamilyTally tally;
    for (int n = 0; n < count; ++n) CheckFamilyCase(make(g, n), tally);
    std::printf("[ family ] %-38s %3d cases (x2 directions): %d wrong, %d undefined with a value, %d otherwise as "
                "the Limits allow\n", name, tally.cases, tally.wrong, tally.undefinedWithValue, tally.inTheLimits);
    EXPECT_EQ(tally.wrong, 0) << name;
    EXPECT_EQ(tally.undefinedWithValue, 0) << name;
}

// The integral of |sin t| from 0 to u.
inline double AbsSineIntegral(double u) {
    if (u < 0) return -AbsSineIntegral(-u);
    const double turns = std::floor(u / kFamilyPi);
    return 2 * turns + 1 - std::cos(u - turns * kFamilyPi);
}

// The integral of x^-q log x from 0 to b.
inline double LogPower(double q, double b) { return std::pow(b, 1 - q) / (1 - q) * (std::log(b) - 1 / (1 - q)); }

// The integral of floor from 0 to u.
inline double FloorIntegral(double u) {
    const double k = std::floor(u);
    return k * (k - 1) / 2 + k * (u - k);
}

// The integral of floor(p x) g(x) from a to b, and of its magnitude, step by step: G and H are the
// primitives of g and |g|. The steps' edges are where p x reaches a whole number.
inline std::pair<double, double> StepsIntegral(double p, double a, double b, const std::function<double(double)>& G,
                                        const std::function<double(double)>& H) {
    const auto lowest = static_cast<long>(std::floor(std::min(p * a, p * b))), highest = static_cast<long>(std::floor(std::max(p * a, p * b)));
    double value = 0, magnitude = 0;
    for (long m = lowest; m <= highest; ++m) {
        const double from = std::clamp(std::min(m / p, (m + 1) / p), a, b), to = std::clamp(std::max(m / p, (m + 1) / p), a, b);
        value += double(m) * (G(to) - G(from));
        magnitude += std::fabs(double(m)) * (H(to) - H(from));
    }
    return {value, magnitude};
}

// The integral of the triangle wave |u - floor(u) - 1/2| from 0 to u.
inline double TriangleIntegral(double u) {
    const double k = std::floor(u), t = u - k;
    return k / 4 + (t <= 0.5 ? t / 2 - t * t / 2 : 0.125 + (t - 0.5) * (t - 0.5) / 2);
}

// Log-uniform between the two in magnitude, either sign.
inline double SignedScale(FamilyGenerator& g, double lowest, double highest) {
    const bool negative = g.Coin();
    const double magnitude = g.Scale(lowest, highest);
    return negative ? -magnitude : magnitude;
}

// The integral of f over [a, b] by the 5-point Gauss-Legendre rule on the number of pieces given.
inline double GaussLegendre(const std::function<double(double)>& f, double a, double b, int pieces) {
    static constexpr std::array<double, 5> nodes = {-0.906179845938664, -0.538469310105683, 0, 0.538469310105683,
                                                    0.906179845938664};
    static constexpr std::array<double, 5> weights = {0.236926885056189, 0.478628670499366, 0.568888888888889,
                                                      0.478628670499366, 0.236926885056189};
    const double step = (b - a) / pieces;
    double sum = 0;
    for (int i = 0; i < pieces; ++i)
        for (size_t j = 0; j < nodes.size(); ++j) sum += weights[j] * f(a + (i + 0.5 + nodes[j] / 2) * step);
    return sum * step / 2;
}

// Clausen's function Cl2(t) = -integral of log|2 sin(s/2)| from 0 to t, from its series about 0
// after reducing t to [-pi, pi].
inline double Clausen(double t) {
    t -= 2 * kFamilyPi * std::round(t / (2 * kFamilyPi));
    if (t == 0) return 0;
    double sum = t - t * std::log(std::fabs(t));
    const double ratio = t / (2 * kFamilyPi);
    double power = t;
    for (int n = 1; n <= 40; ++n) {
        power *= ratio * ratio;
        // zeta(2n): the first hundred terms and the rest by Euler-Maclaurin.
        const double s = 2.0 * n;
        double zeta = std::pow(100.0, 1 - s) / (s - 1) - std::pow(100.0, -s) / 2 + s * std::pow(100.0, -s - 1) / 12;
        for (int k = 1; k <= 100; ++k) zeta += std::pow(k, -s);
        sum += zeta / (n * (2 * n + 1)) * power;
    }
    return sum;
}

// The integral of log|sin t| from 0 to u.
inline double LogSineIntegral(double u) { return -u * std::log(2.0) - Clausen(2 * u) / 2; }

// The length of y = s x + the sum of k |x - c| over the corners (c, k) from a to b: straight between
// the corners. Also the steepest |(1, slope)| on the way.
inline std::pair<double, double> CornersLength(const std::vector<std::pair<float, float>>& corners, double s, double a,
                                               double b) {
    std::vector<double> edges = {a, b};
    for (const auto& corner : corners) {
        if (a < corner.first && corner.first < b) edges.push_back(corner.first);
    }
    std::sort(edges.begin(), edges.end());
    double length = 0, steepest = 0;
    for (size_t j = 0; j + 1 < edges.size(); ++j) {
        const double middle = (edges[j] + edges[j + 1]) / 2;
        double slope = s;
        for (const auto& [c, k] : corners) slope += middle > c ? k : -k;
        length += (edges[j + 1] - edges[j]) * std::sqrt(1 + slope * slope);
        steepest = std::max(steepest, std::sqrt(1 + slope * slope));
    }
    return {length, steepest};
}

// The length integrand the curve analysis builds for y = f.
inline std::string FamilyLength(const std::string& f) { return "sqr((" + polish_test::DerivativeText(f, "x") + ")^2+1)"; }

// The length of y = s x + the sum of k sqr((x - c)^2) from `from` to `to` with the number of corners
// given, each anywhere in the range with |k| log-uniform from lowestK to 3, s from -1 to 1: straight
// between corners, and the derivative has no value at each.
inline FamilyCase CornersLengthCase(FamilyGenerator& g, float from, float to, int count, double lowestK) {
    const float s = g.Single(-1, 1);
    std::vector<std::pair<float, float>> corners;  // (c, k)
    std::string curve = SingleText(s) + "*x";
    for (int i = 0; i < count; ++i) {
        const float c = g.Single(from, to), k = static_cast<float>(SignedScale(g, lowestK, 3));
        corners.emplace_back(c, k);
        curve += "+" + SingleText(k) + "*sqr((x-" + SingleText(c) + ")^2)";
    }
    const auto [exact, steepest] = CornersLength(corners, s, from, to);
    return FamilyCase{FamilyLength(curve), from, to, exact, exact, double(corners.size()) * 2e-6 * steepest};
}


// A range of the width given about a centre, as singles.
inline std::pair<float, float> RangeAbout(double centre, double width) {
    return {static_cast<float>(centre - width / 2), static_cast<float>(centre + width / 2)};
}

}  // namespace integral_families
