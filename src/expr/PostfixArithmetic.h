// The single-precision arithmetic shared by the one-point and the batch runs of a compiled postfix
// program: conversions, the range test, the operators that may fail and the functions that both runs
// compute themselves.
#pragma once

#include "expr/PostfixProgram.h"
#include "expr/SingleMath.h"

#include <cfloat>
#include <cmath>

namespace PostfixArithmetic {

using Outcome = PostfixProgram::Outcome;
using Step = PostfixProgram::Step;

constexpr double kDegree = 3.1416 / 180;
constexpr double kQuarterTurn = 3.1416 / 2;
constexpr double kRightAngle = 1.5707963267948966;  // 2 * atan(1)
// Smallest magnitude that rounds to infinity in single precision: FLT_MAX plus half its ulp.
constexpr double kSingleOverflow = 340282356779733661637539395458142568448.0;

// Conversion to single precision; beyond the range (and for NaN) it gives a signed infinity. A choice
// of doubles before one conversion, without a branch, so that a loop over lanes vectorizes.
inline float ToSingle(double value) {
    return static_cast<float>(std::fabs(value) < kSingleOverflow ? value : std::copysign(HUGE_VAL, value));
}

// False for infinities and NaN: a value that cannot be taken as a single.
inline bool Finite(float x) { return std::fabs(x) <= FLT_MAX; }

// The angle of a trigonometric function: degrees become radians (rounded to single) in degree mode.
inline double Angle(float x, bool degree) { return degree ? ToSingle(x * kDegree) : x; }

using Floors = PostfixProgram::Floors;

// A divisor "/" refuses with the drawing's floors: beyond the range, or too near zero. The batch run
// tests these; a lane it refuses is run again alone, under the program's own floors.
inline bool BadDivisor(float b) {
    return !Finite(b) || std::fabs(static_cast<double>(b)) < PostfixProgram::kDrawingFloors.divisor;
}

// Whether a divisor, a logarithm's argument or a reciprocal's denominator lies below its floor: under
// a floor of 0, only 0 does.
inline bool Below(double magnitude, double floor) { return magnitude < floor || magnitude == 0; }

// "/" on single-precision operands. Unchecked, only the divisor is tested: an infinite or NaN
// dividend or quotient stays so until it is next taken.
template <bool kChecked>
inline Step Divide(float a, float b, const Floors& floors) {
    if ((kChecked && !Finite(a)) || !Finite(b)) return {0, Outcome::Overflow};
    if (Below(std::fabs(static_cast<double>(b)), floors.divisor)) return {0, Outcome::DivisionByZero};
    const float quotient = a / b;
    return {quotient, !kChecked || Finite(quotient) ? Outcome::Value : Outcome::Overflow};
}

// "^" in double precision, converted back to single (a value beyond the range fails when taken).
inline Step Power(float a, float b) {
    if (!Finite(a) || !Finite(b)) return {0, Outcome::Overflow};
    if (std::fabs(static_cast<double>(b)) < 1e-6) return {1, Outcome::Value};
    if (a < 0 && b != std::floor(b)) return {0, Outcome::NegativeBase};
    if (a == 0 && b < 0) return {0, Outcome::DivisionByZero};
    const double power = std::pow(static_cast<double>(a), static_cast<double>(b));
    if (!std::isfinite(power)) return {0, Outcome::Overflow};
    return {ToSingle(power), Outcome::Value};
}

// "^" with the exponent 2, 3 or 4 without its range test: the double products of a single are exact
// but for the last rounding.
inline float SmallPowerValue(int exponent, float a) {
    const double x = a;
    const double square = x * x;
    return ToSingle(exponent == 2 ? square : (exponent == 3 ? square * x : square * square));
}

inline Step SmallPower(int exponent, float a) {
    if (!Finite(a)) return {0, Outcome::Overflow};
    return {SmallPowerValue(exponent, a), Outcome::Value};
}

// LOG, SIN and COS take the library's double rounded to single: one at a time the library is faster
// than the batch run's kernels (SingleMath), whose floats are the same.
//
// LOG: the natural logarithm of an argument above the floor (1e-5 for drawing); at or below it a
// failure: in the evaluator's window for a positive argument, and for 0 under a floor of 0 (an
// argument the arithmetic may have rounded to 0 beside its zero); outside the domain otherwise.
inline Step Logarithm(float a, const Floors& floors) {
    if (!Finite(a)) return {0, Outcome::Overflow};
    if (a <= floors.logarithm || a <= 0) {
        const bool window = a > 0 || (a == 0 && floors.logarithm == 0);
        return {0, window ? Outcome::LogWindow : Outcome::LogDomain};
    }
    return {static_cast<float>(std::log(static_cast<double>(a))), Outcome::Value};
}

// Every function refuses an argument beyond the range. SIN, COS and ATAN of a finite argument stay
// within the range; TAN may leave it, and fails where its value is next taken.
inline Step Sine(float a, bool degree) {
    if (!Finite(a)) return {0, Outcome::Overflow};
    return {static_cast<float>(std::sin(Angle(a, degree))), Outcome::Value};
}

inline Step Cosine(float a, bool degree) {
    if (!Finite(a)) return {0, Outcome::Overflow};
    return {static_cast<float>(std::cos(Angle(a, degree))), Outcome::Value};
}

inline Step Tangent(float a, bool degree) {
    if (!Finite(a)) return {0, Outcome::Overflow};
    return {ToSingle(std::tan(Angle(a, degree))), Outcome::Value};
}

inline Step ArcTangent(float a, bool degree) {
    if (!Finite(a)) return {0, Outcome::Overflow};
    return {static_cast<float>(std::atan(Angle(a, degree))), Outcome::Value};
}

inline Step Absolute(float a) {
    if (!Finite(a)) return {0, Outcome::Overflow};
    return {std::fabs(a), Outcome::Value};
}

// SQR: the square root of an argument of 0 or more (-0 included).
inline Step SquareRoot(float a) {
    if (!Finite(a)) return {0, Outcome::Overflow};
    if (a < 0) return {0, Outcome::SqrDomain};
    return {static_cast<float>(std::sqrt(static_cast<double>(a))), Outcome::Value};
}

// EXP, SINH, COSH and TANH: f in double precision, taken as a single. A value beyond the single range
// fails where it is next taken; the checked run also refuses one beyond the double range here.
template <bool kChecked, class F>
inline Step InDouble(float a, F f) {
    if (!Finite(a)) return {0, Outcome::Overflow};
    const double value = f(static_cast<double>(a));
    if (kChecked && !std::isfinite(value)) return {0, Outcome::Overflow};
    return {ToSingle(value), Outcome::Value};
}

template <bool kChecked>
inline Step Exponential(float a) { return InDouble<kChecked>(a, [](double x) { return std::exp(x); }); }

// SINH, COSH and TANH: the kernel's double where it rounds to the library's single (for an argument up
// to 1), else the library's double.
template <SingleMath::Hyperbolic kFunction>
inline double HyperbolicValue(double x, double (*library)(double)) {
    const SingleMath::Kernel k = SingleMath::HyperbolicKernel(static_cast<float>(x), kFunction);
    return k.unsure ? library(x) : k.value;
}

template <bool kChecked>
inline Step HyperbolicSine(float a) {
    return InDouble<kChecked>(a, [](double x) { return HyperbolicValue<SingleMath::Hyperbolic::Sine>(x, std::sinh); });
}
template <bool kChecked>
inline Step HyperbolicCosine(float a) {
    return InDouble<kChecked>(a, [](double x) { return HyperbolicValue<SingleMath::Hyperbolic::Cosine>(x, std::cosh); });
}
template <bool kChecked>
inline Step HyperbolicTangent(float a) {
    return InDouble<kChecked>(a, [](double x) { return HyperbolicValue<SingleMath::Hyperbolic::Tangent>(x, std::tanh); });
}

}  // namespace PostfixArithmetic
