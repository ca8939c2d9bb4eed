// Numbers in the "0.00" / "0." patterns of notes.
#include "common/PatternText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace PatternText {

namespace {

// Adds one to the last digit of a digit string, carrying to the left; may grow it by one digit.
void RoundUp(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::string Format(float value, int decimals) {
    if (!std::isfinite(value)) return {};
    decimals = std::clamp(decimals, 0, 30);
    char buffer[512];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    if (written.ec != std::errc()) return {};
    std::string text(buffer, written.ptr);
    const size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    const bool up = fraction.size() > size_t(decimals) && fraction[size_t(decimals)] >= '5';
    fraction.resize(size_t(decimals), '0');
    std::string digits = whole + fraction;
    if (up) RoundUp(digits);
    whole = digits.substr(0, digits.size() - size_t(decimals));
    fraction = digits.substr(digits.size() - size_t(decimals));
    const bool zero = std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
    return (value < 0 && !zero ? "-" : "") + whole + "." + fraction;
}

}  // namespace PatternText
