// Locale-free number text, built on std::to_chars and std::from_chars.
#include "common/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace NumberText {

namespace {

template <class T>
std::string format(T value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <class T>
bool parse(std::string_view text, T& value) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return false;
    std::string copy(text);
    std::replace(copy.begin(), copy.end(), ',', '.');
    const char* first = copy.data();
    const char* last = first + copy.size();
    if (*first == '+') ++first;
    T parsed{};
    auto result = std::from_chars(first, last, parsed);
    if (result.ec == std::errc::result_out_of_range && result.ptr == last) {
        // A number past the type's range is the type's nearest value, as a conversion gives it: 0 or
        // a subnormal below the range, an infinity above it (which callers refuse).
        long double wide = 0;
        result = std::from_chars(first, last, wide);
        parsed = static_cast<T>(wide);
    }
    if (result.ec != std::errc() || result.ptr != last) return false;
    value = parsed;
    return true;
}

}  // namespace

// Records hold finite numbers only (a reader refuses the others), so a value a failed computation
// left is written as the nearest a record can hold: NaN as 0, an infinity as the largest float.
std::string FormatSingle(float value) {
    if (std::isnan(value)) return "0";
    if (std::isinf(value)) return format(std::copysign(std::numeric_limits<float>::max(), value));
    return format(value);
}
std::string FormatDouble(double value) { return format(value); }
bool ParseSingle(std::string_view text, float& value) { return parse(text, value); }
bool ParseDouble(std::string_view text, double& value) { return parse(text, value); }

}  // namespace NumberText
