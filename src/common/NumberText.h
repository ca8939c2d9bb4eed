// Locale-free conversion between numbers and their text in documents and dialogs.
#pragma once

#include <string>
#include <string_view>

namespace NumberText {

// Shortest text that reads back to the same float; "." as the decimal mark. NaN is written as 0 and
// an infinity as the largest float of its sign, since a record holds finite numbers only.
std::string FormatSingle(float value);

// Shortest text that reads back to the same double.
std::string FormatDouble(double value);

// Reads a whole text as a number, accepting "." or "," as the decimal mark and surrounding blanks. A
// number past the type's range reads as the conversion gives it: 0 or a subnormal below the range,
// an infinity above it.
bool ParseSingle(std::string_view text, float& value);
bool ParseDouble(std::string_view text, double& value);

}  // namespace NumberText
