// Plain decimal number texts, independent of the locale.
#include "expr/DecimalText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace DecimalText {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Places digits (the first one before the point) scaled by 10^exponent in plain notation.
std::string PlaceDigits(const std::string& digits, int exponent) {
    // One zero fewer than the exponent's size stands after the point: "5" with -1 gives "0.5", "1"
    // with -7 gives "0.0000001".
    if (exponent < 0) return "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    const size_t integerDigits = static_cast<size_t>(exponent) + 1;
    // Whole numbers are padded up to the units place: "1" with exponent 5 has 6 integer digits and
    // becomes "100000".
    if (digits.size() <= integerDigits) return digits + std::string(integerDigits - digits.size(), '0');
    return digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

// A value's scientific text from to_chars in plain notation, trailing zeros dropped.
std::string Plain(std::string_view text, bool negative) {
    const size_t e = text.find('e');
    std::string mantissa;
    // Dropping the point and the trailing zeros leaves the exponent valid, because it refers to
    // the first digit: "2.500000e+00" becomes "25" with exponent 0, which PlaceDigits writes as
    // "2.5".
    for (char c : text.substr(0, e))
        if (IsDigit(c)) mantissa += c;
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    return (negative ? "-" : "") + PlaceDigits(mantissa, exponent);
}

}  // namespace

std::string Fixed(double value, int digits) {
    if (value == 0 || !std::isfinite(value)) return "0";
    char buffer[64];
    // The precision of the scientific form counts the digits after the point, hence digits - 1.
    // The result must fit the 64 characters of the buffer, as it does for the 7 and 15 digits
    // asked for by PowerDerivative and ReadNumber.
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, digits - 1);
    return Plain(std::string_view(buffer, static_cast<size_t>(written.ptr - buffer)), value < 0);
}

std::string Shortest(float value) {
    if (value == 0 || !std::isfinite(value)) return "0";
    char buffer[64];
    // The argument stays a float, so the shortest text is sought for a float; widened to double,
    // 0.1f would bring out digits such as 0.10000000149.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return Plain(std::string_view(buffer, static_cast<size_t>(written.ptr - buffer)), value < 0);
}

size_t NumberPrefixLength(std::string_view text) {
    size_t length = 0;
    bool point = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (!IsDigit(c)) {
            break;
        }
        ++length;
    }
    return length;
}

// Expects a run already measured by NumberPrefixLength: characters after the number would go
// unnoticed, since the end of the parse is not compared. On false, value is left untouched.
bool ReadUnsigned(std::string_view run, double& value) {
    std::string text(run);
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (!text.empty() && text.front() == '.') text.insert(text.begin(), '0');
    if (text.empty()) {
        value = 0;
        return true;
    }
    double parsed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::fixed);
    // This error covers values too large and too small alike. A nonzero digit before the point
    // means too large, which fails; otherwise the value is a tiny fraction and reads as 0.
    if (result.ec == std::errc::result_out_of_range) {
        const std::string_view integerPart = std::string_view(text).substr(0, text.find('.'));
        if (integerPart.find_first_not_of('0') != std::string_view::npos) return false;
        parsed = 0;
    } else if (result.ec != std::errc() || !std::isfinite(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

bool ReadSigned(std::string_view text, double& value) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    // A lone "-" or "." is refused here, though ReadUnsigned would take "." as 0. PowerDerivative
    // relies on this to tell an operator token from a number.
    if (text.empty() || NumberPrefixLength(text) != text.size() || text == ".") return false;
    if (!ReadUnsigned(text, value)) return false;
    if (negative) value = -value;
    return true;
}

}  // namespace DecimalText
