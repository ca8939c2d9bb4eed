// Numbers as the user reads and types them in dialog fields: at most seven significant digits, no
// trailing zeros, "." whatever the locale; reading refuses anything but one finite number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ShownNumber {

// The general form: 1.414214, 0.5, 100, 1E+07, 1E-05.
std::string Format(double value);

// A whole text holding one finite number that fits a float ("." or "," as the decimal mark, blanks
// around it allowed); false for anything else.
bool ReadSingle(std::string_view text, float& value);

// A number rounded to the nearest whole one, halves to the even one, lying in lo..hi.
bool ReadWhole(std::string_view text, int32_t lo, int32_t hi, int32_t& value);

// The number a text begins with, blanks anywhere skipped, "." as the decimal mark (VB's Val): "30
// steps" is 30, "1,5" is 1; 0 when it begins with none.
double LeadingNumber(std::string_view text);

}  // namespace ShownNumber
