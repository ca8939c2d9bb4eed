// The least-squares fit a + d^-q (c + b d + e d^2) of samples beside a singular point.
#include "expr/IntegrationSlopeFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

using Integration::detail::FitPowerSlope;
using Integration::detail::SlopeFitted;

struct Samples {
    std::vector<double> d, v;
};

// The curve at n distances spaced evenly in their logarithms from nearest to 128 times as far.
Samples Sampled(const SlopeFitted& curve, double nearest, size_t n = 128) {
    Samples s;
    for (size_t k = 0; k < n; ++k) {
        const double d = nearest * std::pow(128.0, double(k) / double(n - 1));
        s.d.push_back(d);
        s.v.push_back(curve.a + std::pow(d, -curve.q) * (curve.c + d * (curve.b + d * curve.e)));
    }
    return s;
}

// The fit's integral from the point out to the distance o.
double NearPart(const SlopeFitted& f, double o) {
    return f.a * o + std::pow(o, 1 - f.q) * (f.c / (1 - f.q) + f.b * o / (2 - f.q) + f.e * o * o / (3 - f.q));
}

// The exponent and the coefficients come back from an order that is a little off, in the units of
// the distances given (a factor's slope weighs as much as its value a few hundredths out here; a
// plain power beside a constant keeps no slope).
TEST(IntegrationSlopeFitTest, RecoversAPowerTimesASmoothFactor) {
    const SlopeFitted curves[] = {
        {0, 0.063, -5, -12.5, 0.84},     // |d|^-0.84 cos(5x) beside a zero of cos(5x)
        {0.1, 0.83, 7.3, -50, 0.88},     // with a constant, cos(10x)
        {2, 1, 0, 0, 0.5},               // a plain power beside a constant
        {0, -0.045, 10, 2.2, 0.9},       // a negative factor
    };
    for (const SlopeFitted& curve : curves) {
        SCOPED_TRACE("q " + std::to_string(curve.q) + ", c " + std::to_string(curve.c));
        const double nearest = 1e-5;
        const Samples s = Sampled(curve, nearest);
        const std::optional<SlopeFitted> fit = FitPowerSlope(s.d, s.v, curve.q + 0.004, 0.95);
        ASSERT_TRUE(fit.has_value());
        EXPECT_NEAR(fit->q, curve.q, 1e-7);
        EXPECT_NEAR(fit->c, curve.c, 1e-6 * std::fabs(curve.c));
        EXPECT_NEAR(fit->b, curve.b, 1e-3 + 1e-4 * std::fabs(curve.b));
        EXPECT_NEAR(NearPart(*fit, 4 * nearest), NearPart(curve, 4 * nearest), 1e-8 * std::fabs(NearPart(curve, 4 * nearest)));
    }
}

// No fit where the least lies at the edge of the search (an order far from the exponent, or a
// highest order below it), or where too few samples or mismatched lists are given.
TEST(IntegrationSlopeFitTest, NothingOutsideItsSearchOrWithoutSamples) {
    const SlopeFitted curve{0, 1, -3, 0, 0.84};
    const Samples s = Sampled(curve, 1e-5);
    EXPECT_FALSE(FitPowerSlope(s.d, s.v, 0.7, 0.95).has_value());
    EXPECT_FALSE(FitPowerSlope(s.d, s.v, 0.82, 0.83).has_value());
    const Samples few = Sampled(curve, 1e-5, 5);
    EXPECT_FALSE(FitPowerSlope(few.d, few.v, 0.84, 0.95).has_value());
    EXPECT_FALSE(FitPowerSlope(s.d, std::span<const double>(s.v).first(100), 0.84, 0.95).has_value());
}

}  // namespace
