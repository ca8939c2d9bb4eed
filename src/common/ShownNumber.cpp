// Dialog field numbers: shown in the general form, read strictly.
#include "common/ShownNumber.h"

#include "common/NumberText.h"

#include <charconv>
#include <cmath>

namespace ShownNumber {

std::string Format(double value) {
    if (!std::isfinite(value)) return "0";
    if (value == 0) return "0";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    if (e != std::string::npos) text[e] = 'E';
    return text;
}

bool ReadSingle(std::string_view text, float& value) {
    float read = 0;
    if (!NumberText::ParseSingle(text, read) || !std::isfinite(read)) return false;
    value = read;
    return true;
}

bool ReadWhole(std::string_view text, int32_t lo, int32_t hi, int32_t& value) {
    double read = 0;
    if (!NumberText::ParseDouble(text, read) || !std::isfinite(read)) return false;
    const double whole = std::nearbyint(read);
    if (whole < lo || whole > hi) return false;
    value = static_cast<int32_t>(whole);
    return true;
}

}  // namespace ShownNumber
