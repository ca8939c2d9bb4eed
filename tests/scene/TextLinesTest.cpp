// The lines of a text: where each kind of line break splits it, and what a break at an end gives.
#include "scene/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    TextLines::ForEach(text, [&lines](size_t index, std::string_view line) {
        EXPECT_EQ(index, lines.size());
        lines.emplace_back(line);
    });
    EXPECT_EQ(TextLines::Count(text), lines.size());
    return lines;
}

TEST(TextLines, SplitAtEachKindOfLineBreak) {
    using L = std::vector<std::string>;
    const struct {
        const char* text;
        L lines;
    } cases[] = {
        {"one line", {"one line"}},
        {"", {""}},
        {"first\r\nsecond", {"first", "second"}},
        {"first\nsecond", {"first", "second"}},
        {"first\rsecond", {"first", "second"}},
        {"a\r\n\r\nb", {"a", "", "b"}},  // an empty line between
        {"a\n\rb", {"a", "", "b"}},      // LF then CR: two breaks
        {"a\r\n", {"a", ""}},
        {"\nb", {"", "b"}},
        {"tab\tstays", {"tab\tstays"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Lines(c.text), c.lines) << c.text;
}

}  // namespace
