// Symbolic differentiation on postfix token lists: the parser that builds a list from an
// expression, the writer that turns a list back into text, the list helpers and the derivative.
#pragma once

#include "expr/PostfixList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Derivative {

// Parses an infix expression into a postfix token list. On success bolSuccess is true and sErr is
// left as it was; on failure bolSuccess is false, no list is returned, and sErr holds the reason,
// except for a name without a derivative, which shows "Can not find derivative of NAME" instead.
// A unary minus becomes the operand "0" and a "-" of rank 2 applied to the operand that follows
// it, with the evaluator's precedence (x^-2 is x^(0-2), 2*-x^2 is 2*(0-x^2)). Blanks around
// tokens are skipped. A number ends where its digits end, so 2x fails where the x stands; a ")"
// without an open "(" before it fails even when the counts of "(" and ")" agree.
std::optional<PostfixList> InfixToPolish(const std::string& sExpression, std::string& sErr, bool& bolSuccess);

// The parser's stack step: moves operators of the working stack to the output while the newest
// item does not bind tighter, and drops a "(" closed by a ")".
void ReduceStack(PostfixList& stack, PostfixList& output);

// Infix text of a postfix list, with the parentheses the ranks need. An empty list gives an
// empty text; a list with an operator short of operands raises a SubscriptError.
std::string PolishToInfix(const PostfixList& list);

// A new list holding the items of all the lists, in argument order. Lists passed as rvalues
// are moved from.
template <class... Lists>
PostfixList JoinPolish(Lists&&... lists) {
    PostfixList joined;
    (joined.Append(std::forward<Lists>(lists)), ...);
    return joined;
}

// A new list with the items from first to last inclusive; empty when first > last.
// Positions outside the list raise a SubscriptError.
PostfixList CopyPolish(const PostfixList& list, int32_t first, int32_t last);

// A copy of an operand of the operator or function at position p: w = 1 gives the sub-expression
// ending at p - 1 (right operand or function argument), any other w the one before it (left
// operand). A list that is not well formed there raises a SubscriptError.
PostfixList GetOperand(const PostfixList& list, int32_t p, int32_t w);

// Derivative of a postfix list with respect to one variable ("x", "a", "u", ... compared without
// case). Every other name is a constant. No simplification is done. Always returns a list: a
// token without a rule, an empty list or one that is not well formed gives the list "0". The work
// is in proportion to the sizes of the list and of its derivative; a derivative whose postfix text
// would exceed 1 MB is refused: "The derivative is too long to be computed." is shown and the list
// is empty (its text is empty and evaluates to nothing).
PostfixList Derivative(const PostfixList& list, const std::string& variable);

// Partial derivative with respect to the named variable; the other names are constants.
PostfixList PartialDerivative(const PostfixList& list, const std::string& variable);

}  // namespace Derivative
