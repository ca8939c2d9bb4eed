// Arcsine and arccosine through the arctangent.
#include "kernel/InverseTrig.h"

#include <cmath>

namespace InverseTrig {

namespace {

// Forms arcsine and arccosine with atan, settling beforehand the arguments that would divide by
// zero or put a negative value under the root.
constexpr double kHalfPi = 3.14159265358979 / 2;

}  // namespace

double ArcSin(float x) {
    if (std::isnan(x)) return 0;
    if (x >= 1) return kHalfPi;
    if (x <= -1) return -kHalfPi;
    // Squaring in double keeps the difference above zero even for the Single just below 1.
    return std::atan(x / std::sqrt(1 - double(x) * x));
}

double ArcCos(float x) {
    if (std::isnan(x)) return 0;
    if (x >= 1 || x <= -1) return 0;
    if (x == 0) x = 0.0000001f;
    return std::atan(std::sqrt(1 - double(x) * x) / x);
}

}  // namespace InverseTrig
