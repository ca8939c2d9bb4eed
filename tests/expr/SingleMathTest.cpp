// Tests of the sine, cosine, logarithm and hyperbolic kernels of single arguments: the float each gives
// is the library's double rounded to single, one point at a time and over the lanes of a batch run.
#include "expr/SingleMath.h"

#include "expr/PostfixProgram.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

uint32_t SingleBits(float value) { return std::bit_cast<uint32_t>(value); }

float LibrarySin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
float LibraryCos(float x) { return static_cast<float>(std::cos(static_cast<double>(x))); }
float LibraryLog(float x) { return static_cast<float>(std::log(static_cast<double>(x))); }
float LibrarySinh(float x) { return static_cast<float>(std::sinh(static_cast<double>(x))); }
float LibraryCosh(float x) { return static_cast<float>(std::cosh(static_cast<double>(x))); }
float LibraryTanh(float x) { return static_cast<float>(std::tanh(static_cast<double>(x))); }

// A hyperbolic kernel's float, the library's where it is unsure.
template <SingleMath::Hyperbolic kFunction>
float HyperbolicFloat(float x) {
    const SingleMath::Kernel k = SingleMath::HyperbolicKernel(x, kFunction);
    if (!k.unsure) return static_cast<float>(k.value);
    const double d = x;
    return static_cast<float>(kFunction == SingleMath::Hyperbolic::Sine     ? std::sinh(d)
                              : kFunction == SingleMath::Hyperbolic::Cosine ? std::cosh(d)
                                                                             : std::tanh(d));
}

struct Function {
    const char* name;
    float (*kernel)(float);
    float (*library)(float);
};

const Function kFunctions[] = {
    {"SIN", SingleMath::Sin, LibrarySin},
    {"COS", SingleMath::Cos, LibraryCos},
    {"LOG", SingleMath::Log, LibraryLog},
    {"SINH", HyperbolicFloat<SingleMath::Hyperbolic::Sine>, LibrarySinh},
    {"COSH", HyperbolicFloat<SingleMath::Hyperbolic::Cosine>, LibraryCosh},
    {"TANH", HyperbolicFloat<SingleMath::Hyperbolic::Tangent>, LibraryTanh},
};

// Every 1021st float pattern of each sign from below the sine's domain to beyond it, and the
// arguments where a reduction or a split goes wrong first: the floats nearest the multiples of
// pi/2 and their neighbours, the logarithm's sqrt(2) split, 1 and its neighbours (the end of the
// hyperbolic kernels' domain), the smallest argument the logarithm takes, and 0 and the tiny arguments
// below the stride.
std::vector<float> Arguments(bool positiveOnly) {
    std::vector<float> xs;
    for (uint32_t bits = SingleBits(0x1p-14f); bits < SingleBits(0x1p20f); bits += 1021) {
        xs.push_back(std::bit_cast<float>(bits));
        if (!positiveOnly) xs.push_back(-std::bit_cast<float>(bits));
    }
    for (double k = 1; k < 0x1p18; k = std::ceil(k * 1.01)) {
        const float near = static_cast<float>(k * std::numbers::pi / 2);
        for (const float x : {std::nextafter(near, 0.0f), near, std::nextafter(near, HUGE_VALF)}) {
            xs.push_back(x);
            if (!positiveOnly) xs.push_back(-x);
        }
    }
    const float kSplit = std::numbers::sqrt2_v<float>;
    for (const float x : {kSplit, std::nextafter(kSplit, 0.0f), std::nextafter(kSplit, 2.0f), 1.0f,
                          std::nextafter(1.0f, 0.0f), std::nextafter(1.0f, 2.0f), std::nextafter(1e-5f, 1.0f), FLT_MAX, -1.0f,
                          std::nextafter(-1.0f, 0.0f), std::nextafter(-1.0f, -2.0f), 0.0f, -0.0f, 1e-30f, -1e-30f,
                          std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::denorm_min()})
        xs.push_back(x);
    return xs;
}

TEST(SingleMath, EachKernelRoundsAsTheLibrary) {
    for (const Function& f : kFunctions) {
        const bool logarithm = std::string(f.name) == "LOG";
        int wrong = 0;
        for (const float x : Arguments(logarithm)) {
            if (logarithm && !(static_cast<double>(x) > 1e-5)) continue;
            if (SingleBits(f.kernel(x)) == SingleBits(f.library(x))) continue;
            if (++wrong <= 5) ADD_FAILURE() << f.name << " at " << x << ": " << f.kernel(x) << " for " << f.library(x);
        }
        EXPECT_EQ(wrong, 0) << f.name;
    }
}

// An argument inside the sine's domain whose kernel value lies so near a rounding boundary that the
// library decides it.
float NearBoundary() {
    for (float x = 1; x < 2; x = std::nextafter(x, 2.0f)) {
        if (SingleMath::SineKernel(x, 0).unsure) return x;
    }
    return NAN;
}

// The batch run computes the kernels over its lanes and hands the lanes they are unsure of to the
// library: arguments outside the domains (tiny, huge, beyond the range, failing) among ordinary ones
// and one near a rounding boundary, in both angle modes, over more than one block of lanes.
TEST(SingleMath, TheBatchRunGivesTheOnePointValues) {
    const float boundary = NearBoundary();
    ASSERT_FALSE(std::isnan(boundary));
    std::vector<float> xs = {boundary, 1e-20f, -3e-7f, 5e5f, -1e30f, 3e38f, 0, -0.0f, 1e-5f, 2e-5f,
                             -2, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    for (int k = 0; k < 600; ++k) xs.push_back(-300 + k * 1.37f);
    for (int k = 0; k < 300; ++k) xs.push_back(-1.2f + k * 0.008f);  // the hyperbolic kernels' domain
    VariableTable vars;
    vars.Add("X", 0);
    for (const bool degree : {false, true}) {
        for (const Function& f : kFunctions) {
            const std::string text = std::string("X 1 * ") + f.name + " ";
            PostfixProgram program;
            program.Compile(text, vars.names);
            std::vector<float> results(xs.size(), -1);
            const PostfixProgram::Column column{0, xs.data()};
            program.RunBatch(vars.values, &column, 1, xs.size(), degree, results.data());
            for (size_t i = 0; i < xs.size(); ++i) {
                vars.values[0] = xs[i];
                float one = PostfixProgram::kUndefinedMarker;
                PostfixProgram alone(false);
                alone.Evaluate(text, vars, degree, one);
                EXPECT_EQ(SingleBits(results[i]), SingleBits(one)) << text << "at " << xs[i] << (degree ? " in degrees" : "");
            }
        }
    }
    // The argument near a boundary, in radians, is the library's.
    EXPECT_EQ(SingleBits(SingleMath::Sin(boundary)), SingleBits(LibrarySin(boundary)));
}

}  // namespace
