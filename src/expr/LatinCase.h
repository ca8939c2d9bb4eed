// Case changes and comparisons of the Latin letters only, whatever the locale: expression texts,
// names and tokens are read without case.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace LatinCase {

inline char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

inline char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string UpperCase(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), Upper);
    return upper;
}

inline std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    return lower;
}

inline bool EqualsNoCase(std::string_view a, std::string_view b) {
    const auto same = [](char x, char y) { return Upper(x) == Upper(y); };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
}

}  // namespace LatinCase
