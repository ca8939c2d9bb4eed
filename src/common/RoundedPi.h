// Pi as the program rounds it (3.1416), which the stored angles and shown values were made with.
#pragma once

namespace RoundedPi {

inline constexpr double kPi = 3.1416;
inline constexpr double kTwoPi = 6.2832;
inline constexpr float kPiF = 3.1416f;
inline constexpr float kTwoPiF = 6.2832f;

}  // namespace RoundedPi
