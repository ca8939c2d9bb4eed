// Plain number texts: the shortest text of a float reads back to that float, through the number
// parser and through the expression language, which has no exponent form.
#include "expr/DecimalText.h"

#include "common/NumberText.h"
#include "expr/Expression.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

namespace {

TEST(DecimalTextShortest, WritesPlainNotation) {
    const std::pair<float, const char*> cases[] = {
        {100000.0f, "100000"}, {1e-7f, "0.0000001"}, {0.5f, "0.5"},  {-2.5f, "-2.5"},
        {0.0f, "0"},           {-0.0f, "0"},         {1e10f, "10000000000"}, {0.1f, "0.1"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(DecimalText::Shortest(value), text) << value;
}

// Every finite float, drawn by its bits: the text has no exponent and reads back to the same float,
// as a number and as an expression.
TEST(DecimalTextShortest, ReadsBackToTheSameFloatOverGeneratedValues) {
    std::mt19937 random(20261217);
    Expression expression;
    VariableTable vars;
    int checked = 0;
    while (checked < 20000) {
        const float value = std::bit_cast<float>(static_cast<uint32_t>(random()));
        if (!std::isfinite(value)) continue;
        ++checked;
        const std::string text = DecimalText::Shortest(value);
        ASSERT_EQ(text.find_first_of("eE"), std::string::npos) << text;
        float read = 0;
        ASSERT_TRUE(NumberText::ParseSingle(text, read)) << text;
        ASSERT_EQ(read, value == 0 ? 0.0f : value) << text;
        if (checked % 20 != 0) continue;
        std::string postfix;
        float evaluated = 0;
        ASSERT_EQ(expression.InfixToPostfix(text, vars, postfix), 0) << text;
        ASSERT_TRUE(expression.DoEvaluate(postfix, false, vars, evaluated)) << text;
        ASSERT_EQ(evaluated, read) << text;
    }
}

}  // namespace
