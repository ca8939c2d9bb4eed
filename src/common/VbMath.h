// VB's conversions of numbers to whole numbers: CInt/CLng round half to even, Fix truncates, Int floors.
#pragma once

#include <cmath>
#include <cstdint>

#include "common/VbError.h"

namespace VbMath {

// Round half to even, as CLng does; overflow outside the Long range.
inline int32_t CLng(double value) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) throw OverflowError();
    return static_cast<int32_t>(rounded);
}

// Round half to even, as CInt does; overflow outside the Integer range.
inline int16_t CInt(double value) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) throw OverflowError();
    return static_cast<int16_t>(rounded);
}

inline double Fix(double value) { return std::trunc(value); }
inline double Int(double value) { return std::floor(value); }

}  // namespace VbMath
