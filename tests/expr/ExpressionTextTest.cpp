// Tests of the expression text preparation: the two cleaners, implicit "*" and sign folding.
#include "expr/ExpressionText.h"

#include <gtest/gtest.h>

namespace {

// One row serves either cleaner. A cleaner consumes its input in place and overwrites the output,
// so after a success rest is empty; after a refusal rest begins with the refused character and
// output holds what was accepted before it.
struct CleanCase {
    const char* input;
    bool ok;
    const char* output;
    const char* rest;  // what is left of the input
};

// Spaces vanish and a comma becomes a point, so "2 x + 1,5" gives "2x+1.5". A tab is refused, not
// skipped: "1\t+2" stops with "1" accepted.
TEST(CleanExpressionText, FiltersCharactersAndReportsTheRefusedOne) {
    const CleanCase cases[] = {
        {"2 x + 1,5", true, "2x+1.5", ""},
        {"x_1", false, "x", "_1"},
        {"", true, "0", ""},
        {" ", true, "0", ""},
        {"  ", true, "", ""},
        {"sin(x)^2/3*PI-1", true, "sin(x)^2/3*PI-1", ""},
        {"1\t+2", false, "1", "\t+2"},
        {"a#b", false, "a", "#b"},
        {"x\xc3\xa9y", false, "x", "\xc3\xa9y"},
        {"1e+5", true, "1e+5", ""},
    };
    for (const CleanCase& c : cases) {
        std::string input = c.input;
        // The preset text shows that the cleaner replaces the output rather than appending to it,
        // even where the result is empty.
        std::string output = "stale";
        EXPECT_EQ(ExpressionText::CleanExpressionText(input, output), c.ok) << c.input;
        EXPECT_EQ(output, c.output) << c.input;
        EXPECT_EQ(input, c.rest) << c.input;
    }
}

// A minus passes here but a plus does not, so "1e+5" stops after "1e", while the expression
// cleaner takes it whole.
TEST(CleanNumberText, AcceptsOnlyNumberCharacters) {
    const CleanCase cases[] = {
        {"-1.5E3", true, "-1.5E3", ""},
        {"1e+5", false, "1e", "+5"},
        {"3,25", true, "3.25", ""},
        {" 4 2 ", true, "42", ""},
        {"", true, "0", ""},
        {" ", true, "0", ""},
        {"  ", true, "", ""},
        {"x", false, "", "x"},
        {"1(2)", false, "1", "(2)"},
    };
    for (const CleanCase& c : cases) {
        std::string input = c.input;
        std::string output = "stale";
        EXPECT_EQ(ExpressionText::CleanNumberText(input, output), c.ok) << c.input;
        EXPECT_EQ(output, c.output) << c.input;
        EXPECT_EQ(input, c.rest) << c.input;
    }
}

// Function names stay joined to their parenthesis, but "pi" is a factor: "2pi(x)" gets two signs,
// "sin(x)" none. A comma counts as part of a number, hence "3*x*,5".
TEST(InsertMultiplySigns, WritesTheOmittedProducts) {
    const std::pair<const char*, const char*> cases[] = {
        {"2x", "2*x"},
        {"2(x+1)3", "2*(x+1)*3"},
        {"x2", "x*2"},
        {"1+y2", "1+y*2"},
        {"2pi(x)", "2*pi*(x)"},
        {"sin(x)", "sin(x)"},
        {"tan(x)", "tan(x)"},
        {"exp(x)", "exp(x)"},
        {"sqr(x)", "sqr(x)"},
        {"a1", "a*1"},
        {"x(y)", "x*(y)"},
        {")(", ")*("},
        {"(x).5", "(x)*.5"},
        {"3x,5", "3*x*,5"},
        {"ab2", "ab2"},  // b follows a letter outside the set
        {"2+b2", "2+b*2"},
        {"x", "x"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ExpressionText::InsertMultiplySigns(text), expected) << text;
}

// The result of a fold is not folded again: in "x---2" the first two signs become "+", and the
// "+-" this makes with the third stays.
TEST(FoldSigns, FoldsEachPairOnce) {
    const std::pair<const char*, const char*> cases[] = {
        {"x+-2", "x-2"}, {"x--2", "x+2"}, {"x---2", "x+-2"}, {"x-+2", "x-+2"},
        {"--", "+"},     {"+-+-", "--"},  {"-", "-"},         {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ExpressionText::FoldSigns(text), expected) << text;
}

}  // namespace
