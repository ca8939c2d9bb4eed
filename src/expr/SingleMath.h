// The double-precision sine, cosine, natural logarithm and hyperbolic sine, cosine and tangent of a
// single-precision argument, rounded to single: the same float as std::sin, std::cos, std::log,
// std::sinh, std::cosh and std::tanh give, computed by short polynomials that a loop over lanes
// vectorizes. A kernel's double is within a few ulps of the true value; where it lies so near a
// boundary between two floats that the library's double might round the other way, it is marked
// unsure and the library computes that lane.
#pragma once

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace SingleMath {

// A kernel's double and whether rounding it to single might differ from rounding the library's.
struct Kernel {
    double value;
    bool unsure;
};

// Unsure where the bits a rounding to single drops lie within kMargin ulps of their half, or where the
// value is below 2^-100 or not below 2^101 (there the bits would not say how a single rounds; a
// hyperbolic kernel's value is below 2^-100 for a tiny argument, and -0 for -0). The dropped bits are
// taken from kMargin below their half: modulo their range, they lie within 2 kMargin of it just where
// they lie near the half. The difference is taken unsigned (the sign bit wraps round, which only the
// masked bits see), the comparison signed: no unsigned comparison is needed.
inline bool NearHalf(double value) {
    constexpr int64_t kDropped = (int64_t{1} << 29) - 1;
    constexpr uint64_t kHalf = uint64_t{1} << 28;
    constexpr uint64_t kMargin = 256;
    const int64_t fromBelow = static_cast<int64_t>((std::bit_cast<uint64_t>(value) - (kHalf - kMargin)) & kDropped);
    const double size = std::fabs(value);
    return (fromBelow <= static_cast<int64_t>(2 * kMargin)) | (size < 0x1p-100) | !(size < 0x1p101);
}

// sin(x), or cos(x) with quarter 1, for a single x with 2^-12 <= |x| < 2^18 (unsure outside). The
// argument is reduced by the nearest multiple k of pi/2, held in three parts: k times each of the first
// two is exact, and x - k*part1 is exact by Sterbenz's lemma.
inline Kernel SineKernel(float argument, uint64_t quarter) {
    constexpr double kPart1 = 1.57079632673412561417e+00;  // the first 33 bits of pi/2
    constexpr double kPart2 = 6.07710050630396597660e-11;  // the next 33 bits
    constexpr double kPart3 = 2.02226624879595063154e-21;  // the rest
    constexpr double kShifter = 0x1.8p52;                   // adding it rounds to a whole number
    const double x = argument;
    const double shifted = x * 0.63661977236758134308 + kShifter;
    const double k = shifted - kShifter;
    const uint64_t turn = std::bit_cast<uint64_t>(shifted) + quarter;  // low bits: k + quarter
    const double r = ((x - k * kPart1) - k * kPart2) - k * kPart3;
    const double z = r * r;
    const double sinPoly = 8.33333333332248946124e-03 +
        z * (-1.98412698298579493134e-04 +
             z * (2.75573137070700676789e-06 + z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)));
    const double sine = r + z * r * (-1.66666666666666324348e-01 + z * sinPoly);
    const double cosPoly = z * (4.16666666666666019037e-02 +
        z * (-1.38888888888741095749e-03 +
             z * (2.48015872894767294178e-05 +
                  z * (-2.75573143513906633035e-07 +
                       z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11)))));
    const double half = 0.5 * z, w = 1 - half;
    const double cosine = w + (((1 - w) - half) + z * cosPoly);
    // Chosen and negated by bit masks, so that both polynomials are computed without a branch.
    const uint64_t odd = uint64_t{0} - (turn & 1);
    const uint64_t chosen = (std::bit_cast<uint64_t>(cosine) & odd) | (std::bit_cast<uint64_t>(sine) & ~odd);
    const double value = std::bit_cast<double>(chosen ^ ((turn & 2) << 62));
    const float size = std::fabs(argument);
    const bool inside = (size >= 0x1p-12f) & (size < 0x1p18f);
    return {value, static_cast<bool>((!inside) | NearHalf(value))};
}

// log(x) for a finite single x above 1e-5 (unsure elsewhere): x = 2^e * m with m within sqrt(1/2) and
// sqrt(2), log(m) = log(1 + f) by the series in s = f / (2 + f).
inline Kernel LogKernel(float argument) {
    const uint32_t bits = std::bit_cast<uint32_t>(argument);
    // The mantissa bits of m, and the exponent raised by one where m would be at or above sqrt(2).
    const uint32_t mantissa = bits & 0x007fffffu;
    const uint32_t upper = mantissa >= 0x3504f3u ? 1u : 0u;  // 1.0110101000001001111 = sqrt(2), in single
    const int32_t exponent = static_cast<int32_t>(bits >> 23) - 127 + static_cast<int32_t>(upper);
    const float m = std::bit_cast<float>(mantissa | (upper ? 0x3f000000u : 0x3f800000u));
    const double f = static_cast<double>(m) - 1;
    const double e = exponent;
    const double s = f / (2 + f), z = s * s, w = z * z;
    const double even = w * (3.999999999940941908e-01 + w * (2.222219843214978396e-01 + w * 1.531383769920937332e-01));
    const double odd = z * (6.666666666666735130e-01 +
        w * (2.857142874366239149e-01 + w * (1.818357216161805012e-01 + w * 1.479819860511658591e-01)));
    const double series = even + odd, halfSquare = 0.5 * f * f;
    constexpr double kLn2High = 6.93147180369123816490e-01, kLn2Low = 1.90821492927058770002e-10;
    const double value = e * kLn2High - ((halfSquare - (s * (halfSquare + series) + e * kLn2Low)) - f);
    const bool zero = argument == 1.0f;  // log(1) = 0 exactly
    // 1e-5f lies below 1e-5 with no float between: above it is above 1e-5.
    static_assert(static_cast<double>(1e-5f) < 1e-5);
    const bool inside = (argument > 1e-5f) & (argument <= FLT_MAX);
    return {value, static_cast<bool>((!inside) | ((!zero) & NearHalf(value)))};
}

// sinh(x), cosh(x) or tanh(x) for a single x with |x| <= 1 (unsure beyond): the Taylor series of sinh
// and cosh, whose first term left out is below 1e-17 of the value there, and their quotient. The
// series' tails are evaluated in pairs of terms (in z and z^2) for a shorter chain of operations; all
// their terms are positive.
enum class Hyperbolic { Sine, Cosine, Tangent };

inline Kernel HyperbolicKernel(float argument, Hyperbolic function) {
    const double x = argument;
    const double z = x * x;
    const double w = z * z;
    // 1/3! + z/5! + ... + z^7/17!
    const double oddSeries = (1.0 / 6 + z * (1.0 / 120)) + w * ((1.0 / 5040 + z * (1.0 / 362880)) +
        w * ((1.0 / 39916800 + z * (1.0 / 6227020800)) + w * (1.0 / 1307674368000 + z * (1.0 / 355687428096000))));
    // 1/2! + z/4! + ... + z^8/18!
    const double evenSeries = (0.5 + z * (1.0 / 24)) + w * ((1.0 / 720 + z * (1.0 / 40320)) +
        w * ((1.0 / 3628800 + z * (1.0 / 479001600)) + w * ((1.0 / 87178291200 + z * (1.0 / 20922789888000)) +
        w * (1.0 / 6402373705728000))));
    const double sine = x + x * z * oddSeries;
    const double cosine = 1 + z * evenSeries;
    const double value = function == Hyperbolic::Sine ? sine
                       : function == Hyperbolic::Cosine ? cosine : sine / cosine;
    return {value, static_cast<bool>(!(std::fabs(argument) <= 1) | NearHalf(value))};
}

inline float Sin(float x) {
    const Kernel k = SineKernel(x, 0);
    return static_cast<float>(k.unsure ? std::sin(static_cast<double>(x)) : k.value);
}

inline float Cos(float x) {
    const Kernel k = SineKernel(x, 1);
    return static_cast<float>(k.unsure ? std::cos(static_cast<double>(x)) : k.value);
}

inline float Log(float x) {
    const Kernel k = LogKernel(x);
    return static_cast<float>(k.unsure ? std::log(static_cast<double>(x)) : k.value);
}

}  // namespace SingleMath
