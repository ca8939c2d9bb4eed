// Text preparation of expressions.
#include "expr/ExpressionText.h"

#include <string_view>

namespace ExpressionText {

namespace {

// Filters field text down to an allowed character set and rewrites expressions with implied
// multiplication spelled out and paired signs merged. Both cleaners share one scanning loop and
// differ only in the set they pass. The rewriting passes return new strings, and no state is kept
// between calls.
constexpr std::string_view kNumberChars = "-1234567890Ee.";
constexpr std::string_view kExpressionChars =
    "-1234567890.+*/^()abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kOperandEnd = "1234567890)";
constexpr std::string_view kSingleLetterNames = "abnrtxyziABNRTXYZI";
constexpr std::string_view kNumberStart = "1234567890.,";
// The p lets the i of pi end a name, so pi2 becomes pi*2, while the n of sin( follows an i and
// gets no sign.
constexpr std::string_view kBeforeSingleLetter = "1234567890+-*/^()pP";

bool In(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }

bool Clean(std::string& input, std::string& output, std::string_view allowed) {
    // Tested before the loop, since input is already cleared when the result is needed.
    const bool blankOrEmpty = input.empty() || input == " ";
    output.clear();
    for (std::size_t i = 0; i < input.size(); ++i) {
        const char c = input[i];
        if (In(allowed, c)) {
            output += c;
        } else if (c == ',') {
            output += '.';
        } else if (c != ' ') {
            // Output still holds the characters accepted before the refused one.
            input.erase(0, i);
            return false;
        }
    }
    input.clear();
    if (blankOrEmpty) output.assign(1, '0');
    return true;
}

// True when a "*" belongs between cur and next; prev is read only when atStart is false.
bool NeedsMultiply(bool atStart, char prev, char cur, char next) {
    if (In(kOperandEnd, cur) && (In(kLetters, next) || next == '(')) return true;
    const bool letterBeforeNumber = In(kSingleLetterNames, cur) && (In(kNumberStart, next) || next == '(');
    if (letterBeforeNumber && (atStart || In(kBeforeSingleLetter, prev))) return true;
    return cur == ')' && In(kNumberStart, next);
}

}  // namespace

bool CleanNumberText(std::string& input, std::string& output) { return Clean(input, output, kNumberChars); }

bool CleanExpressionText(std::string& input, std::string& output) { return Clean(input, output, kExpressionChars); }

std::string InsertMultiplySigns(const std::string& text) {
    if (text.size() < 2) return text;
    std::string result;
    result.reserve(text.size() * 2);
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        // Neighbours come from text, not result, so an inserted sign never counts as prev: 2x(3)
        // gives 2*x*(3).
        const char prev = i == 0 ? ' ' : text[i - 1];
        result += text[i];
        if (NeedsMultiply(i == 0, prev, text[i], text[i + 1])) result += '*';
    }
    result += text.back();
    return result;
}

std::string FoldSigns(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    std::size_t k = 0;
    while (k < text.size()) {
        // The folded sign is not paired again with what follows: --- gives +-, and +-- gives --.
        if (k + 1 < text.size() && (text[k] == '+' || text[k] == '-') && text[k + 1] == '-') {
            result += text[k] == '+' ? '-' : '+';
            k += 2;
        } else {
            result += text[k];
            ++k;
        }
    }
    return result;
}

}  // namespace ExpressionText
