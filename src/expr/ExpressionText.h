// Text preparation of expressions: the field cleaners, the inserter of implicit "*" and sign folding.
#pragma once

#include <string>

namespace ExpressionText {

// Filters a number field: drops blanks, turns "," into "." and refuses any character outside
// "-1234567890Ee.". The input is consumed from the left: empty after success, the refused character
// and what follows after a failure. An empty input or a single blank gives "0".
bool CleanNumberText(std::string& input, std::string& output);

// The same filter for expression fields: digits, ".", the operators, parentheses and Latin letters.
bool CleanExpressionText(std::string& input, std::string& output);

// Writes the "*" a user may leave out, as in 2x, 2(x+1)3 or x2.
std::string InsertMultiplySigns(const std::string& text);

// Folds the sign pairs "+-" into "-" and "--" into "+", in one pass from the left.
std::string FoldSigns(const std::string& text);

}  // namespace ExpressionText
