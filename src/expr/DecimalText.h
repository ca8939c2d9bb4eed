// Number texts of token lists: plain decimal writing (never exponent form) and strict reading.
#pragma once

#include <string>
#include <string_view>

namespace DecimalText {

// value in plain decimal notation with at most `digits` significant digits, "." as the decimal
// point and no trailing zeros: 2.5, 0.5, -0.9, 1000000000000000000000, 0.0000001. value must be
// finite.
std::string Fixed(double value, int digits);

// The fewest digits that read back to the same float, in the same plain notation: 100000, 0.0000001.
std::string Shortest(float value);

// Length of the leading run of digits with at most one "." ("2.5x" gives 3, ".5" gives 2).
size_t NumberPrefixLength(std::string_view text);

// Reads a run as NumberPrefixLength finds it; a run without digits (".") reads as 0. False when
// the value lies outside the range of a double.
bool ReadUnsigned(std::string_view run, double& value);

// Reads a whole text of an optional "-", digits and at most one "."; false for anything else.
bool ReadSigned(std::string_view text, double& value);

}  // namespace DecimalText
