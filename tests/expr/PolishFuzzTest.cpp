// Random and malformed input through the parser, the derivative and the writer: nothing crashes
// or hangs, parsed texts read back to the same value, derivative texts always convert.
#include "expr/Derivative.h"

#include "common/VbError.h"
#include "support/RecordingUserInterface.h"

#include "PolishTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using polish_test::Evaluate;

// Builds random texts and token lists and drives them through the parser, the differentiator and
// the writer. An accepted text is written back and, if the evaluator converts it, both versions
// are evaluated under one variable table; its derivative is then written, sign-folded and
// converted. Random lists skip the parser, so the later stages also meet operators without
// operands. The generators draw from the caller's engine, so an added or removed draw changes the
// inputs that follow.
VariableTable Table() {
    VariableTable vars;
    const std::pair<const char*, float> entries[] = {{"x", 0.7f}, {"y", -1.3f}, {"a", 2.5f}, {"r", 0.25f}, {"u", 3}};
    for (const auto& [name, value] : entries) vars.Add(name, value);
    return vars;
}

// Joins 0 to 15 pieces with no regard for grammar, so empty texts and unmatched parentheses come
// up. Pieces listed twice, such as "^" and "(", are drawn twice as often.
std::string RandomText(std::mt19937& rng) {
    static const std::vector<std::string> pieces = {
        "x",  "y",   "a",   "r",    "u",   "k",   "2",   "0.5", ".",   "1.5.2", ",5",   ",",    "+",
        "-",  "-",   "*",   "/",    "^",   "^",   "(",   "(",   ")",   ")",     "sin",  "cos",  "sqr",
        "log", "exp", "abs", "asech", "acsech", "pi", "#", " ",   "--",  "e",     "1000000000000000000000",
        "0.0000001", "3", "X", "Sin"};
    std::string text;
    const int length = static_cast<int>(rng() % 16);
    for (int k = 0; k < length; ++k) text += pieces[rng() % pieces.size()];
    return text;
}

// A well-formed expression of bounded depth, signs after operators and functions included.
std::string RandomExpression(std::mt19937& rng, int depth) {
    static const std::vector<std::string> atoms = {"x", "y", "a", "u", "2", "0.5", "3", "pi", "10"};
    static const std::vector<std::string> operators = {"+", "-", "*", "/", "^", "*-", "/-", "^-"};
    static const std::vector<std::string> functions = {"sin", "cos", "sqr", "log", "exp", "atan", "sech", "asinh"};
    // At depth 0 the choice is an atom without a draw, which ends the recursion; cases 2 and 3
    // share the binary form to double its odds. From depth 4 a text holds at most 16 atoms.
    const unsigned choice = depth <= 0 ? 0 : rng() % 6;
    switch (choice) {
        case 1:
            // As the right operand of "-" this gives texts such as "x--y", which the parser
            // rejects, so a caller must still allow for failure.
            return "-" + RandomExpression(rng, depth - 1);
        case 2:
        case 3:
            return RandomExpression(rng, depth - 1) + operators[rng() % operators.size()] +
                   RandomExpression(rng, depth - 1);
        case 4:
            return "(" + RandomExpression(rng, depth - 1) + ")";
        case 5:
            return functions[rng() % functions.size()] + "(" + RandomExpression(rng, depth - 1) + ")";
        default:
            return atoms[rng() % atoms.size()];
    }
}

// A well-formed expression with, now and then, one character replaced, dropped or doubled.
std::string RandomNearExpression(std::mt19937& rng) {
    static const std::string characters = "x-+*/^().,#2 a";
    std::string text = RandomExpression(rng, 4);
    // The empty test comes first because the position below is taken modulo the length.
    if (text.empty() || rng() % 3 != 0) return text;
    const size_t at = rng() % text.size();
    switch (rng() % 3) {
        case 0:
            text[at] = characters[rng() % characters.size()];
            break;
        case 1:
            text.erase(at, 1);
            break;
        default:
            text.insert(at, 1, text[at]);
    }
    return text;
}

// The rank, -1 to 7, is drawn apart from the token, so "+" may carry an operand's rank and "x" an
// operator's.
PostfixList RandomList(std::mt19937& rng) {
    static const std::vector<std::string> tokens = {"x", "y", "2", "-1", "+", "-", "*", "/", "^", "sin",
                                                    "MIN", "log", "(", ")", "sech", "", "abs"};
    PostfixList list;
    const int length = static_cast<int>(rng() % 10);
    for (int k = 0; k < length; ++k)
        list.Append(static_cast<int16_t>(static_cast<int>(rng() % 9) - 1), tokens[rng() % tokens.size()]);
    return list;
}

// Values of an expression and of its rewritten text agree, or both are undefined.
void ExpectSameValue(const std::string& text, const std::string& written, const VariableTable& vars) {
    const std::optional<float> original = Evaluate(text, vars);
    const std::optional<float> rewritten = Evaluate(written, vars);
    // A failed ASSERT leaves only this helper; the caller's loop goes on.
    ASSERT_EQ(original.has_value(), rewritten.has_value()) << text << " -> " << written;
    if (original) {
        // Relative above 1 and absolute below it: 200 may be off by 0.002, 0.01 by 0.00001.
        EXPECT_NEAR(*original, *rewritten, 1e-5 * std::max(1.0f, std::fabs(*original))) << text;
    }
}

TEST(PolishFuzzTest, RandomTextsParseDifferentiateAndWriteBack) {
    RecordingUserInterface ui;
    const VariableTable vars = Table();
    std::mt19937 rng(20240613);
    int parsed = 0;
    int compared = 0;
    for (int iteration = 0; iteration < 4000; ++iteration) {
        const std::string text = iteration % 4 == 0 ? RandomText(rng) : RandomNearExpression(rng);
        std::string error;
        bool ok = false;
        const std::optional<PostfixList> list = Derivative::InfixToPolish(text, error, ok);
        ASSERT_EQ(ok, list.has_value()) << text;
        if (!ok) continue;
        ++parsed;

        const std::string written = Derivative::PolishToInfix(*list);
        Expression converter;
        std::string postfix;
        // A text the parser accepts may still fail the evaluator's conversion; it then has no
        // value to compare, but its derivative is checked all the same.
        if (converter.InfixToPostfix(text, vars, postfix) == 0) {
            ++compared;
            ExpectSameValue(text, written, vars);
        }

        const PostfixList derivative = Derivative::Derivative(*list, "x");
        ASSERT_GT(derivative.ElementCount(), 0) << text;
        const std::string derivativeText = ExpressionText::FoldSigns(Derivative::PolishToInfix(derivative));
        std::string derivativePostfix;
        EXPECT_EQ(converter.InfixToPostfix(derivativeText, vars, derivativePostfix), 0)
            << text << " -> " << derivativeText;
        ui.messages.clear();
    }
    // Floors against an empty pass: if the parser rejected nearly everything, the loop would check
    // little and still succeed.
    EXPECT_GT(parsed, 1500);
    EXPECT_GT(compared, 1000);
}

TEST(PolishFuzzTest, MalformedListsGiveZeroOrAnIndexError) {
    std::mt19937 rng(7);
    for (int iteration = 0; iteration < 3000; ++iteration) {
        const PostfixList list = RandomList(rng);
        // An exception from here would fail the test: even a malformed list must give a
        // derivative, and one that can be written.
        const PostfixList derivative = Derivative::Derivative(list, "x");
        EXPECT_NO_THROW(Derivative::PolishToInfix(derivative));
        try {
            Derivative::PolishToInfix(list);
        } catch (const SubscriptError&) {
        }
        // Positions run from -1 to 10 and operand numbers from 0 to 2, so both ends are
        // overstepped; another exception type would escape and fail the test.
        try {
            Derivative::GetOperand(list, static_cast<int32_t>(rng() % 12) - 1, static_cast<int32_t>(rng() % 3));
        } catch (const SubscriptError&) {
        }
    }
}

// Deep and long expressions need no recursion.
TEST(PolishFuzzTest, DeepAndLongExpressions) {
    const std::string deep = std::string(20000, '(') + "x" + std::string(20000, ')');
    EXPECT_EQ(polish_test::Tokens(polish_test::Parse(deep)), "x");

    std::string nested = "x";
    for (int k = 0; k < 100; ++k) nested = "sin(" + nested + ")";
    std::string sum = "x";
    // Each "+" has the whole sum before it as left operand, so the list nests 5000 levels to the
    // left.
    for (int k = 0; k < 5000; ++k) sum += "+x^2";
    for (const std::string& text : {nested, sum}) {
        const std::string derivative = Derivative::PolishToInfix(Derivative::Derivative(polish_test::Parse(text), "x"));
        EXPECT_FALSE(derivative.empty());
    }
}

}  // namespace
