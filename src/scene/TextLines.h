// The lines of a text: broken at "\r\n", "\r" and "\n", the breaks in no line. A text without a
// break is one line, an empty text one empty line, and a break at the end starts an empty line.
#pragma once

#include <cstddef>
#include <string_view>

namespace TextLines {

// Calls each(index, line) for the lines in order, index from 0; allocates nothing.
template <typename Each>
void ForEach(std::string_view text, Each&& each) {
    for (size_t index = 0;; ++index) {
        const size_t end = text.find_first_of("\r\n");
        if (end == std::string_view::npos) return each(index, text);
        each(index, text.substr(0, end));
        const bool pair = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (pair ? 2 : 1));
    }
}

inline size_t Count(std::string_view text) {
    size_t count = 0;
    ForEach(text, [&count](size_t, std::string_view) { ++count; });
    return count;
}

}  // namespace TextLines
