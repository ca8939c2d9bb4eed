// Text without the blanks around it, as the dialogs store what was typed (only blanks, as VB's Trim).
#pragma once

#include <string>

namespace TrimmedText {

inline std::string Blanks(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace TrimmedText
