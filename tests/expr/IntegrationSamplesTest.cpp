// The float steps the integration's scans take: the next float towards another, and a float's unit
// in the last place.
#include "expr/IntegrationSamples.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using Integration::detail::NextFloat;
using Integration::detail::Ulp;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kTiny = std::numeric_limits<float>::denorm_min();

// Bits, so that -0 and +0, and NaNs, compare as they are.
uint32_t Bits(float x) { return std::bit_cast<uint32_t>(x); }

TEST(IntegrationSamplesTest, NextFloatIsTheLibrarysNextafter) {
    const float xs[] = {0.0f, -0.0f, kTiny, -kTiny, FLT_MIN, -FLT_MIN, 1.0f, -1.0f, 1.5e-7f, -3.25f, 51.07f,
                        FLT_MAX, -FLT_MAX, kInf, -kInf};
    const float towards[] = {0.0f, -0.0f, 1.0f, -1.0f, kTiny, kInf, -kInf, FLT_MAX};
    for (const float x : xs) {
        for (const float y : towards) {
            SCOPED_TRACE("from " + std::to_string(x) + " towards " + std::to_string(y));
            EXPECT_EQ(Bits(NextFloat(x, y)), Bits(std::nextafter(x, y)));
        }
    }
    EXPECT_TRUE(std::isnan(NextFloat(NAN, 1.0f)));
    EXPECT_TRUE(std::isnan(NextFloat(1.0f, NAN)));
}

TEST(IntegrationSamplesTest, UlpIsTheGapToTheNextFloatAway) {
    for (const float x : {0.0f, kTiny, FLT_MIN, 1.0f, -1.0f, 0.75f, -51.07f, 3e30f, FLT_MAX}) {
        SCOPED_TRACE(std::to_string(x));
        const float magnitude = std::fabs(x);
        EXPECT_EQ(Ulp(x), double(std::nextafter(magnitude, kInf)) - magnitude);
    }
}

}  // namespace
