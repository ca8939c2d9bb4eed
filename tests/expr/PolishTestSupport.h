// Helpers for the token-list tests: lists written as token texts, and evaluation of infix texts; and
// the value an evaluation gives when its result is undefined.
#pragma once

#include "expr/Derivative.h"
#include "expr/Expression.h"
#include "expr/ExpressionText.h"
#include "expr/VariableTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace polish_test {

// What an evaluation gives when its result is undefined.
inline constexpr float kMarker = 0.12345f;

// Rank of a token written in a test: operators by sign, the function names and "MIN" 4, "(" 6,
// ")" 0, anything else 5. A suffix ":r" gives the rank explicitly ("-:2" for a unary minus).
inline int16_t RankOf(const std::string& token) {
    if (token == "+" || token == "-") return 1;
    if (token == "*" || token == "/") return 2;
    if (token == "^") return 3;
    if (token == "(") return 6;
    if (token == ")") return 0;
    static const std::vector<std::string> functions = {
        "exp",  "sqr",  "log",   "sin",  "cos",   "tan",   "ctan",  "sec",   "csec",   "asin",   "acos", "atan",
        "actan", "sinh", "cosh", "tanh", "ctanh", "sech", "csech", "asinh", "acosh", "atanh", "asech", "acsech",
        "actanh", "MIN", "Log",  "abs"};
    for (const std::string& name : functions)
        if (token == name) return 4;
    return 5;
}

// A list from blank-separated tokens: "x 2 ^ 3 *".
inline PostfixList List(const std::string& tokens) {
    PostfixList list;
    std::istringstream in(tokens);
    for (std::string token; in >> token;) {
        const size_t colon = token.rfind(':');
        if (colon != std::string::npos && colon > 0) {
            list.Append(static_cast<int16_t>(std::stoi(token.substr(colon + 1))), token.substr(0, colon));
        } else {
            list.Append(RankOf(token), token);
        }
    }
    return list;
}

// The tokens of a list, blank-separated.
inline std::string Tokens(const PostfixList& list) {
    std::string text;
    for (int32_t k = 0; k < list.ElementCount(); ++k) text += (k ? " " : "") + list.GetData(k);
    return text;
}

// The ranks of a list, blank-separated.
inline std::string Ranks(const PostfixList& list) {
    std::string text;
    for (int32_t k = 0; k < list.ElementCount(); ++k) text += (k ? " " : "") + std::to_string(list.GetRank(k));
    return text;
}

// Parses a text that must parse.
inline PostfixList Parse(const std::string& text) {
    std::string error;
    bool ok = false;
    std::optional<PostfixList> list = Derivative::InfixToPolish(text, error, ok);
    EXPECT_TRUE(ok) << text << ": " << error;
    EXPECT_TRUE(list.has_value()) << text;
    return list.value_or(PostfixList());
}

// The derivative text as the callers build it: parse, differentiate, write back, fold signs.
inline std::string DerivativeText(const std::string& text, const std::string& variable) {
    return ExpressionText::FoldSigns(Derivative::PolishToInfix(Derivative::Derivative(Parse(text), variable)));
}

// The value of an infix text under a table; nothing on a syntax error or an undefined value.
inline std::optional<float> Evaluate(const std::string& infix, const VariableTable& vars) {
    Expression evaluator;
    std::string postfix;
    if (evaluator.InfixToPostfix(infix, vars, postfix) != 0) return std::nullopt;
    float value = 0;
    if (!evaluator.DoEvaluate(postfix, false, vars, value) || value == 0.12345f || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace polish_test
