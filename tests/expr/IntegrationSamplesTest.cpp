// The float steps the integration's scans take (the next float towards another, and a float's unit
// in the last place), and batches of samples against single ones.
#include "expr/IntegrationSamples.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Integration::detail::FloatsBetween;
using Integration::detail::FloatsNext;
using Integration::detail::Integrand;
using Integration::detail::NextFloat;
using Integration::detail::Prepare;
using Integration::detail::Sample;
using Integration::detail::SampleBatch;
using Integration::detail::SampleBatchDefined;
using Integration::detail::Ulp;
using Integration::detail::Underflows;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kTiny = std::numeric_limits<float>::denorm_min();

// Bits, so that -0 and +0, and NaNs, compare as they are.
uint32_t FloatBits(float x) { return std::bit_cast<uint32_t>(x); }

TEST(IntegrationSamplesTest, NextFloatIsTheLibrarysNextafter) {
    const float xs[] = {0.0f, -0.0f, kTiny, -kTiny, FLT_MIN, -FLT_MIN, 1.0f, -1.0f, 1.5e-7f, -3.25f, 51.07f,
                        FLT_MAX, -FLT_MAX, kInfinity, -kInfinity};
    const float towards[] = {0.0f, -0.0f, 1.0f, -1.0f, kTiny, kInfinity, -kInfinity, FLT_MAX};
    for (const float x : xs) {
        for (const float y : towards) {
            SCOPED_TRACE("from " + std::to_string(x) + " towards " + std::to_string(y));
            EXPECT_EQ(FloatBits(NextFloat(x, y)), FloatBits(std::nextafter(x, y)));
        }
    }
    EXPECT_TRUE(std::isnan(NextFloat(NAN, 1.0f)));
    EXPECT_TRUE(std::isnan(NextFloat(1.0f, NAN)));
}

// The count from the bits is the count of NextFloat's steps, across zero (one zero, either sign) too,
// and the floats listed from the bits are the ones it steps to.
TEST(IntegrationSamplesTest, FloatsBetweenAndNextAreNextFloatsSteps) {
    const std::pair<float, float> pairs[] = {{1.0f, 2.0f}, {2.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, std::nextafter(1.0f, 2.0f)},
                                             {-3 * kTiny, 3 * kTiny}, {3 * kTiny, -3 * kTiny}, {0.0f, 5 * kTiny},
                                             {-0.0f, 5 * kTiny}, {-0.0f, -5 * kTiny}, {0.0f, -0.0f}, {-kTiny, kTiny},
                                             {-1e-43f, 2e-44f}, {-7.24f, 51.07f}, {51.07f, -7.24f}, {-2.0f, -1.0f},
                                             {-1.0f, -2.0f}, {1e-44f, 1.0f}};
    for (const auto& [a, b] : pairs) {
        for (const size_t most : {size_t(0), size_t(3), size_t(300)}) {
            SCOPED_TRACE(std::to_string(a) + " to " + std::to_string(b) + " up to " + std::to_string(most));
            std::vector<float> steps;
            for (float x = NextFloat(a, b); x != b && steps.size() < most; x = NextFloat(x, b)) steps.push_back(x);
            EXPECT_EQ(FloatsBetween(a, b, most), steps.size());
            Integration::detail::BatchFloats listed;
            FloatsNext(a, b, steps.size(), listed);
            ASSERT_EQ(listed.size(), steps.size());
            for (size_t k = 0; k < steps.size(); ++k) EXPECT_EQ(FloatBits(listed[k]), FloatBits(steps[k])) << k;
        }
    }
}

TEST(IntegrationSamplesTest, UlpIsTheGapToTheNextFloatAway) {
    for (const float x : {0.0f, kTiny, FLT_MIN, 1.0f, -1.0f, 0.75f, -51.07f, 3e30f, FLT_MAX}) {
        SCOPED_TRACE(std::to_string(x));
        const float magnitude = std::fabs(x);
        EXPECT_EQ(Ulp(x), double(std::nextafter(magnitude, kInfinity)) - magnitude);
    }
}

// A batch with a value everywhere gives the single samples' values; a batch with a failure says so
// and remembers nothing of it (a caller sampling one by one after it must find the state it left),
// where SampleBatch remembers the failure as a single sample does.
TEST(IntegrationSamplesTest, ABatchWithAFailureLeavesNoTrace) {
    struct Row {
        std::string curve;
        std::vector<float> at;
        std::optional<size_t> failing;
    };
    const Row rows[] = {
        {"log(x)", {0.5f, 2.0f, 51.07f, 1e-3f}, std::nullopt},
        {"log(abs(sin(100*x)))", {-7.24f, 0.01f, 3.3f, 51.07f}, std::nullopt},
        {"log(x)", {0.5f, -1.0f, 2.0f}, 1},
        {"sqr(x)", {4.0f, 9.0f, -2.0f}, 2},
        {"1/x", {0.0f, 1.0f}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.curve);
        Integrand f;
        Prepare(f, row.curve, 1, {});
        ASSERT_TRUE(f.converted);
        f.batchAt.assign(row.at.begin(), row.at.end());
        EXPECT_EQ(SampleBatchDefined(f), !row.failing);
        EXPECT_FALSE(f.failedAt);
        EXPECT_FALSE(f.FailedUnrefused());
        if (!row.failing) {
            for (size_t k = 0; k < row.at.size(); ++k) EXPECT_EQ(FloatBits(f.batchValues[k]), FloatBits(Sample(f, row.at[k]).value()));
            continue;
        }
        EXPECT_EQ(SampleBatch(f, true), *row.failing);
        EXPECT_EQ(f.failedAt, row.at[*row.failing]);
    }
}

TEST(IntegrationSamplesTest, UnderflowsWhereTheArithmeticRoundsAmongTheSubnormals) {
    struct Row {
        const char* curve;
        float x;
        bool underflows;
    };
    const Row rows[] = {
        {"log(x^2)", 1e-21f, true},               // x^2 a subnormal, rounded
        {"log(x^2)", std::ldexp(1.0f, -71), true},  // exact there, rounded at the floats beside it
        {"log(x^2)", 1e-10f, false},
        {"x^(-0.5)", 1e-21f, false},              // no result among the subnormals on the way
        {"log(x^3)", 1e-14f, true},
        {"log(x^2)", 0.0f, false},                // no value at all
    };
    for (const Row& row : rows) {
        Integrand f;
        Prepare(f, row.curve, 1, {});
        ASSERT_TRUE(f.converted);
        EXPECT_EQ(Underflows(f, row.x), row.underflows) << row.curve << " at " << row.x;
    }
}

}  // namespace
