// Arcsine and arccosine in their arctangent forms.
#include "kernel/InverseTrig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using InverseTrig::ArcCos;
using InverseTrig::ArcSin;

// Compares ArcSin and ArcCos with the standard library and with fixed values at the ends of the
// range. Arguments past the ends give the value at the nearer end, and NaN gives 0. ArcSin matches
// std::asin, but ArcCos is negative for negative arguments, so it lies pi below std::acos there.
TEST(ArcSin, EndsMiddleAndArgumentsPastTheEnds) {
    const double halfPi = 3.14159265358979 / 2;
    const struct {
        float x;
        double expected;
    } cases[] = {
        {1, halfPi},     {0.5f, std::asin(0.5)}, {0, 0}, {-0.5f, -std::asin(0.5)},
        {-1, -halfPi},   // the arctangent form would divide by zero
        {1.0000001f, halfPi}, {-1.5f, -halfPi},  // a sine pushed past 1 by rounding
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(ArcSin(c.x), c.expected, 1e-12);
    }
    EXPECT_DOUBLE_EQ(ArcSin(1), 1.570796326794895);
}

TEST(ArcCos, IsTheArctangentFormNegativeForNegativeArguments) {
    const struct {
        float x;
        double expected;
    } cases[] = {
        {1, 0},
        {0, std::atan(1 / double(0.0000001f))},  // just below half of pi
        {0.5f, std::acos(0.5)},
        {-0.5f, -std::atan(std::sqrt(0.75) / 0.5)},  // about -1.0472
        {-1, 0},
        {1.0000001f, 0},
        {-1.0000001f, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(ArcCos(c.x), c.expected, 1e-12);
    }
    EXPECT_NEAR(ArcCos(0), 1.5707962, 1e-7);
    EXPECT_NEAR(ArcCos(-0.5f), -1.0472, 1e-4);
}

TEST(ArcCos, LeavesTheCallersVariableAlone) {
    // A zero argument is computed as if it were 0.0000001f; that replacement must not reach the
    // variable passed in.
    float x = 0;
    ArcCos(x);
    EXPECT_EQ(x, 0);
}

TEST(ArcSinArcCos, AgreeWithTheLibraryOverTheOpenInterval) {
    std::mt19937 random(20261213);
    std::uniform_real_distribution<float> argument(-0.999f, 0.999f);
    const double pi = std::acos(-1.0);
    for (int i = 0; i < 500; ++i) {
        const float x = argument(random);
        SCOPED_TRACE(x);
        EXPECT_NEAR(ArcSin(x), std::asin(double(x)), 1e-9);
        // For x = -0.5, std::acos gives 2.0944, and taking off pi gives the expected -1.0472.
        const double expected = x > 0 ? std::acos(double(x)) : std::acos(double(x)) - pi;
        // Zero is skipped because the formula above would give -pi/2, while ArcCos(0) is just
        // under +pi/2.
        if (x != 0) {
            EXPECT_NEAR(ArcCos(x), expected, 1e-9);
        }
    }
}
