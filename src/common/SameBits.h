// Whether two floats are equal as a record stores them: -0 and 0 differ, and a NaN equals itself.
#pragma once

#include <bit>
#include <cstdint>

inline bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
