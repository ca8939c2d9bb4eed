// The derivative of a token list: one rule per operator and function, applied bottom-up over the
// postfix list so that deep expressions need no recursion.
#include "expr/Der.h"

#include "expr/DecimalText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

namespace Der {

namespace {

// A sub-expression read so far and its derivative.
struct Term {
    clsPolish expr;
    // Used up by the rules, which move it into their result; expr must survive them, because Apply
    // builds the larger expression from it.
    clsPolish deriv;
};

clsPolish Token(int16_t rank, std::string_view text) {
    clsPolish list;
    list.Append(rank, std::string(text));
    return list;
}

clsPolish Num(std::string_view text) { return Token(5, text); }
clsPolish Fn(std::string_view name) { return Token(4, name); }

// Ranks follow precedence: 1 for "+" and "-", 2 for "*" and "/", 3 for "^". Functions have 4 and
// operands 5, and Apply tells the items apart by these ranks.
clsPolish Op(std::string_view sign) {
    const int16_t rank = (sign == "+" || sign == "-") ? 1 : (sign == "^" ? 3 : 2);
    return Token(rank, sign);
}

using FunctionRule = clsPolish (*)(const clsPolish& B, clsPolish dB);

// Names are compared with their case, so they are listed in the lower case that the parser gives
// function names; "MIN", the prefix minus, is the exception.
struct NamedRule {
    std::string_view name;
    FunctionRule rule;
};

// B' times (or over) the outer derivative, with "MIN" where the outer derivative is negative.
constexpr std::array<NamedRule, 26> kFunctionRules = {{
    {"MIN", [](const clsPolish&, clsPolish dB) { return JoinPolish(std::move(dB), Fn("MIN")); }},
    {"sqr",
     [](const clsPolish& B, clsPolish dB) {
         // Reads as B'·((1/2)/sqr(B)), sqr being the square root. For sqr(x) the list is 1 1 2 / x
         // sqr / *.
         return JoinPolish(std::move(dB), Num("1"), Num("2"), Op("/"), B, Fn("sqr"), Op("/"), Op("*"));
     }},
    {"exp", [](const clsPolish& B, clsPolish dB) { return JoinPolish(std::move(dB), B, Fn("exp"), Op("*")); }},
    {"log", [](const clsPolish& B, clsPolish dB) { return JoinPolish(std::move(dB), B, Op("/")); }},
    {"sin", [](const clsPolish& B, clsPolish dB) { return JoinPolish(std::move(dB), B, Fn("cos"), Op("*")); }},
    {"cos",
     [](const clsPolish& B, clsPolish dB) { return JoinPolish(std::move(dB), Fn("MIN"), B, Fn("sin"), Op("*")); }},
    {"tan",
     [](const clsPolish& B, clsPolish dB) {
         // B'·sec(B)^2: "^" follows the function name, so it squares the secant and not its
         // argument.
         return JoinPolish(std::move(dB), B, Fn("sec"), Num("2"), Op("^"), Op("*"));
     }},
    {"ctan",
     [](const clsPolish& B, clsPolish dB) {
         return JoinPolish(std::move(dB), Fn("MIN"), B, Fn("csec"), Num("2"), Op("^"), Op("*"));
     }},
    {"sec",
     [](const clsPolish& B, clsPolish dB) {
         return JoinPolish(std::move(dB), B, Fn("tan"), Op("*"), B, Fn("sec"), Op("*"));
     }},
    {"csec",
     [](const clsPolish& B, clsPolish dB) {
         return JoinPolish(std::move(dB), Fn("MIN"), B, Fn("ctan"), Op("*"), B, Fn("csec"), Op("*"));
     }},
    {"asin",
     [](const clsPolish& B, clsPolish dB) {
         // B'/(1-B^2)^0.5, the root being written as a power. The 1 goes in before B because "-"
         // subtracts the later operand from the earlier one.
         return JoinPolish(std::move(dB), Num("1"), B, Num("2"), Op("^"), Op("-"), Num("0.5"), Op("^"), Op("/"));
     }},
    {"acos",
     [](const clsPolish& B, clsPolish dB) {
         return JoinPolish(std::move(dB), Fn("MIN"), Num("1"), B, Num("2"), Op("^"), Op("-"), Num("0.5"), Op("^"), Op("/"));
     }},
    {"atan",
     [](const clsPolish& B, clsPolish dB) {
         return JoinPolish(std::move(dB), Num("1"), B, Num("2"), Op("^"), Op("+"), Op("/"));
     }},
    {"actan",
     [](const clsPolish& B, clsPolish dB) {
         return JoinPolish(std::move(dB), Fn("MIN"), Num("1"), B, Num("2"), Op("^"), Op("+"), Op("/"));
     }},
    {"sinh", [](const clsPolish& B, clsPolish dB) { return JoinPolish(std::move(dB), B, Fn("cosh"), Op("*")); }},
    {"cosh", [](const clsPolish& B, clsPolish dB) { return JoinPolish(std::move(dB), B, Fn("sinh"), Op("*")); }},
    {"tanh",
     [](const clsPolish& B, clsPolish dB) {
         return JoinPolish(std::move(dB), B, Fn("cosh"), Num("2"), Op("^"), Op("/"));
     }},
    {"ctanh",
     [](const clsPolish& B, clsPolish dB) {
         return JoinPolish(std::move(dB), Fn("MIN"), B, Fn("sinh"), Num("2"), Op("^"), Op("/"));
     }},
    {"sech",
     [](const clsPolish& B, clsPolish dB) {
         return JoinPolish(std::move(dB), Fn("MIN"), B, Fn("sech"), Op("*"), B, Fn("tanh"), Op("*"));
     }},
    {"csech",
     [](const clsPolish& B, clsPolish dB) {
         return JoinPolish(std::move(dB), Fn("MIN"), B, Fn("csech"), Op("*"), B, Fn("ctanh"), Op("*"));
     }},
    {"asinh",
     [](const clsPolish& B, clsPolish dB) {
         return JoinPolish(std::move(dB), Num("1"), B, Num("2"), Op("^"), Op("+"), Num("0.5"), Op("^"), Op("/"));
     }},
    {"acosh",
     [](const clsPolish& B, clsPolish dB) {
         // The sum of -1 and B^2 stands for B^2-1, so this is B'/(B^2-1)^0.5. The "-1" is a single
         // operand token and needs no "MIN".
         return JoinPolish(std::move(dB), Num("-1"), B, Num("2"), Op("^"), Op("+"), Num("0.5"), Op("^"), Op("/"));
     }},
    {"atanh",
     [](const clsPolish& B, clsPolish dB) {
         return JoinPolish(std::move(dB), Num("1"), B, Num("2"), Op("^"), Op("-"), Op("/"));
     }},
    {"actanh",
     [](const clsPolish& B, clsPolish dB) {
         // The same formula as for atanh, B'/(1-B^2); the two functions differ in their domain,
         // not in their derivative.
         return JoinPolish(std::move(dB), Num("1"), B, Num("2"), Op("^"), Op("-"), Op("/"));
     }},
    {"asech",
     [](const clsPolish& B, clsPolish dB) {
         // -B'/(B·sqr(1-B^2)): the product is completed before the last "/", so both factors are
         // in the denominator.
         return JoinPolish(std::move(dB), Fn("MIN"), B, Num("1"), B, Num("2"), Op("^"), Op("-"), Fn("sqr"), Op("*"), Op("/"));
     }},
    // |B| is written sqr(B^2): the text must parse again for a second derivative, and abs has no rule.
    {"acsech",
     [](const clsPolish& B, clsPolish dB) {
         return JoinPolish(std::move(dB), Fn("MIN"), B, Num("2"), Op("^"), Fn("sqr"), Num("1"), B, Num("2"), Op("^"),
                           Op("+"), Fn("sqr"), Op("*"), Op("/"));
     }},
}};

// Moves the operand's derivative into the rule but lends its expression, to which Apply still
// appends the function name. A name without a rule gives the list "0".
clsPolish FunctionDerivative(const std::string& name, Term& operand) {
    const auto found = std::find_if(kFunctionRules.begin(), kFunctionRules.end(),
                                    [&](const NamedRule& rule) { return rule.name == name; });
    if (found == kFunctionRules.end()) return Num("0");
    return found->rule(operand.expr, std::move(operand.deriv));
}

// (B'·Log(A) + A'·B/A)·A^B: any exponent that is not a plain number.
clsPolish GeneralPower(Term& A, Term& B) {
    // The two derivatives occur once and are moved; A and B occur several times and are copied.
    // For x^x the list is 1 x Log * 1 x * x / + x x ^ *.
    return JoinPolish(std::move(B.deriv), A.expr, Fn("Log"), Op("*"), std::move(A.deriv), B.expr, Op("*"), A.expr,
                      Op("/"), Op("+"), A.expr, B.expr, Op("^"), Op("*"));
}

// The exponent decides: a number n > 0 gives A'·n·A^(n-1) in single precision, a number not
// above 0 gives 0, anything else the general rule. A number beyond the single range counts as
// not a number.
clsPolish PowerDerivative(Term& A, Term& B) {
    double exponent = 0;
    // Looking at the last token is enough: in a postfix list that forms one expression, a number
    // comes last only when it is the whole expression. For an exponent such as 2+1 the last token
    // is "+", so the general rule applies.
    if (!DecimalText::ReadSigned(B.expr.GetData(B.expr.ElementCount() - 1), exponent)) return GeneralPower(A, B);
    if (!(exponent > 0)) return Num("0");
    const float n = static_cast<float>(exponent);
    if (!std::isfinite(n)) return GeneralPower(A, B);
    const float m = n - 1.0f;
    // x^3 gives 1 3 * x 2 ^ *, that is 1·3·x^2. Seven digits hide the rounding of single
    // precision: for x^0.1 the factor is written "0.1" and the new exponent "-0.9".
    return JoinPolish(std::move(A.deriv), Num(DecimalText::Fixed(n, 7)), Op("*"), A.expr,
                      Num(DecimalText::Fixed(m, 7)), Op("^"), Op("*"));
}

// The derivative of A op B; the derivatives held by A and B are used up.
clsPolish BinaryDerivative(const std::string& sign, Term& A, Term& B) {
    if (sign == "+") return JoinPolish(std::move(A.deriv), std::move(B.deriv), Op("+"));
    if (sign == "-") return JoinPolish(std::move(A.deriv), std::move(B.deriv), Op("-"));
    // Product rule A'·B + A·B': x*x gives 1 x * x 1 * +. Nothing is simplified, so factors of 1
    // and 0 stay in the list.
    if (sign == "*")
        return JoinPolish(std::move(A.deriv), B.expr, Op("*"), A.expr, std::move(B.deriv), Op("*"), Op("+"));
    // Quotient rule (A'·B - A·B')/B^2; the order of the two products matters, since "-" takes the
    // second from the first.
    if (sign == "/")
        return JoinPolish(std::move(A.deriv), B.expr, Op("*"), A.expr, std::move(B.deriv), Op("*"), Op("-"), B.expr,
                          Num("2"), Op("^"), Op("/"));
    // Only "^" is left here, because Apply lets no other sign past IsBinary.
    return PowerDerivative(A, B);
}

bool IsBinary(int16_t rank, const std::string& data) {
    // The rank need not be the one Op gives the sign: the infix parser writes a unary minus as a
    // "0" operand and a "-" of rank 2, which must be accepted as a subtraction too.
    return rank >= 1 && rank <= 3 && (data == "+" || data == "-" || data == "*" || data == "/" || data == "^");
}

// Changes ASCII letters only and does not depend on the locale.
std::string LowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The stack must not be empty; Apply checks its size before each call.
Term Pop(std::vector<Term>& terms) {
    Term top = std::move(terms.back());
    terms.pop_back();
    return top;
}

// Reads one item onto the stack of terms; false when the list is not well formed there.
bool Apply(std::vector<Term>& terms, int16_t rank, const std::string& data, const std::string& variable) {
    if (rank == 5) {
        // The variable itself has the derivative 1; numbers and other variables count as constants
        // and get 0.
        terms.push_back({Token(5, data), Num(data == variable ? "1" : "0")});
        return true;
    }
    if (rank == 4 && !terms.empty()) {
        Term operand = Pop(terms);
        // Must come before the function name is appended, because the rules need the bare argument
        // as B.
        clsPolish deriv = FunctionDerivative(data, operand);
        operand.expr.Append(rank, data);
        terms.push_back({std::move(operand.expr), std::move(deriv)});
        return true;
    }
    if (IsBinary(rank, data) && terms.size() >= 2) {
        // The right operand was pushed last, so it comes off first; swapping the two would turn
        // A-B, A/B and A^B around.
        Term right = Pop(terms);
        Term left = Pop(terms);
        // Taken while both expressions are still whole: the next lines empty the right one into
        // the left one to form "A B op".
        clsPolish deriv = BinaryDerivative(data, left, right);
        left.expr.Append(std::move(right.expr));
        left.expr.Append(rank, data);
        terms.push_back({std::move(left.expr), std::move(deriv)});
        return true;
    }
    // Reached by an unknown rank or sign and by an operator or function that finds too few
    // operands on the stack.
    return false;
}

}  // namespace

// Same computation as PartialDerivative, so variables other than the named one are constants here
// as well.
clsPolish Derivative(const clsPolish& list, const std::string& variable) {
    return PartialDerivative(list, variable);
}

clsPolish PartialDerivative(const clsPolish& list, const std::string& variable) {
    // The parser stores variable names in lower case, so "X" must become "x" to match the tokens.
    const std::string name = LowerCase(variable);
    std::vector<Term> terms;
    for (int32_t k = 0; k < list.ElementCount(); ++k) {
        if (!Apply(terms, list.GetRank(k), list.GetData(k), name)) return Num("0");
    }
    // A complete expression leaves exactly one term. An empty list, or operands that no operator
    // joins, gives "0", the same answer as a malformed item and as a true derivative of zero, so
    // callers can't tell these apart.
    if (terms.size() != 1) return Num("0");
    // front() yields a reference, so without the move the whole list would be copied.
    return std::move(terms.front().deriv);
}

}  // namespace Der
