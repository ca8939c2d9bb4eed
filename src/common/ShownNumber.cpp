// Dialog field numbers: shown in the general form, read strictly.
#include "common/ShownNumber.h"

#include "common/NumberText.h"

#include <charconv>
#include <cctype>
#include <cmath>
#include <string>

namespace ShownNumber {

std::string Format(double value) {
    if (!std::isfinite(value)) return "0";
    // Negative zero also compares equal to 0, so it is shown without a sign.
    if (value == 0) return "0";
    char buffer[32];
    // With seven digits of precision the exponent form starts at 1E+07 and below 0.0001: 1234567
    // stays as it is, 12345678 becomes 1.234568E+07.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    if (e != std::string::npos) text[e] = 'E';
    return text;
}

bool ReadSingle(std::string_view text, float& value) {
    float read = 0;
    // ParseSingle succeeds with an infinity for a number past the float range, so finiteness is
    // tested too; value changes only on success.
    if (!NumberText::ParseSingle(text, read) || !std::isfinite(read)) return false;
    value = read;
    return true;
}

bool ReadWhole(std::string_view text, int32_t lo, int32_t hi, int32_t& value) {
    double read = 0;
    if (!NumberText::ParseDouble(text, read) || !std::isfinite(read)) return false;
    const double whole = std::nearbyint(read);
    // Compared while still a double, because converting one outside the int32_t range is
    // undefined. In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    if (whole < lo || whole > hi) return false;
    value = static_cast<int32_t>(whole);
    return true;
}

double LeadingNumber(std::string_view text) {
    std::string compact;
    for (const char c : text)
        if (c != ' ') compact += c;
    // The longest prefix of sign, digits, point and exponent that reads as a number.
    size_t end = 0;
    const auto digits = [&] {
        while (end < compact.size() && std::isdigit(static_cast<unsigned char>(compact[end]))) ++end;
    };
    if (end < compact.size() && (compact[end] == '+' || compact[end] == '-')) ++end;
    digits();
    if (end < compact.size() && compact[end] == '.') ++end, digits();
    // An exponent counts only if a digit follows its letter and optional sign; otherwise end stays
    // before the letter, so "12east" reads as 12.
    if (end < compact.size() && (compact[end] == 'e' || compact[end] == 'E')) {
        size_t exponent = end + 1;
        if (exponent < compact.size() && (compact[exponent] == '+' || compact[exponent] == '-')) ++exponent;
        if (exponent < compact.size() && std::isdigit(static_cast<unsigned char>(compact[exponent]))) {
            end = exponent;
            digits();
        }
    }
    double value = 0;
    const char* first = compact.data();
    // from_chars accepts a minus but no leading plus. For an empty text this reads the terminating
    // null.
    if (*first == '+') ++first;
    const auto result = std::from_chars(first, compact.data() + end, value);
    if (result.ec != std::errc() || !std::isfinite(value)) return 0;
    return value;
}

}  // namespace ShownNumber
