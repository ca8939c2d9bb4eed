// Tests of the symbolic derivative: the lists the rules build, and derivative texts evaluated
// against central differences of the original expression.
#include "expr/Derivative.h"

#include "support/RecordingUserInterface.h"

#include "PolishTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using polish_test::DerivativeText;
using polish_test::Evaluate;
using polish_test::List;
using polish_test::Parse;
using polish_test::Ranks;
using polish_test::Tokens;

// One row of the rule table: a postfix list with blanks between tokens, the variable to
// differentiate by, and the expected tokens. A suffix such as ":2" in an input sets that token's
// rank; the expected side carries no ranks, which have a test of their own.
struct ListCase {
    const char* list;
    const char* variable;
    const char* derivative;
};

// The expected lists are raw rule output, compared token by token, so tidying terms such as "1 1
// *" or "0 x *" out of the result would fail here although the value stayed the same. The product
// "3 x *" shows the order the rules keep: f' g, then f g', then the sum.
TEST(DerivativeListTest, RulesBuildTheseLists) {
    // An exponent made of numbers is folded to one number n and gives f' n * f^(n-1): "1 2 /"
    // becomes 0.5 and the new exponent is -0.5. If n is 0, as in "2 2 -", the result is a plain 0.
    // An exponent holding a name, or one without a finite value such as 1/0, takes the general
    // rule (g' Log f + f' g / f) * f^g.
    const ListCase cases[] = {
        {"x", "x", "1"},
        {"3", "x", "0"},
        {"k", "x", "0"},
        {"", "x", "0"},
        {"y", "y", "1"},
        {"x 3 ^", "x", "1 3 * x 2 ^ *"},
        {"x 0 ^", "x", "0"},
        {"x 1 ^", "x", "1 1 * x 0 ^ *"},
        {"x 0.5 ^", "x", "1 0.5 * x -0.5 ^ *"},
        {"x 2.5 ^", "x", "1 2.5 * x 1.5 ^ *"},
        {"x 0.1 ^", "x", "1 0.1 * x -0.9 ^ *"},
        {"x 1 2 / ^", "x", "1 0.5 * x -0.5 ^ *"},
        {"x 0 2 -:2 ^", "x", "1 -2 * x -3 ^ *"},
        {"x 1 3 / ^", "x", "1 0.3333333 * x -0.6666666 ^ *"},
        {"x 0 1 2 / -:2 ^", "x", "1 -0.5 * x -1.5 ^ *"},
        {"x -2 ^", "x", "1 -2 * x -3 ^ *"},
        {"x 2 2 - ^", "x", "0"},
        {"x k ^", "x", "0 x Log * 1 k * x / + x k ^ *"},
        {"x 1 0 / ^", "x", "0 0 * 1 0 * - 0 2 ^ / x Log * 1 1 0 / * x / + x 1 0 / ^ *"},
        {"2 x ^", "x", "1 2 Log * 0 x * 2 / + 2 x ^ *"},
        {"x 2 ^ sin", "x", "1 2 * x 1 ^ * x 2 ^ cos *"},
        {"0 x -:2", "x", "0 1 -"},
        {"3 x *", "x", "0 x * 3 1 * +"},
        {"x y /", "y", "0 y * x 1 * - y 2 ^ /"},
        {"x log", "x", "1 x /"},
        {"x actanh", "x", "1 1 x 2 ^ - /"},
        {"x MIN", "x", "1 MIN"},
    };
    // Derivative and PartialDerivative must agree token for token, so a rule changed for one entry
    // point has to hold for the other.
    for (const ListCase& c : cases) {
        EXPECT_EQ(Tokens(Derivative::Derivative(List(c.list), c.variable)), c.derivative) << c.list;
        EXPECT_EQ(Tokens(Derivative::PartialDerivative(List(c.list), c.variable)), c.derivative) << c.list;
    }
}

// Ranks seen here: 5 for operands, 4 for functions, 3 for "^", 2 for "*" and 1 for "-".
TEST(DerivativeListTest, CreatedTokensTakeTheRanksOfTheirClass) {
    // The sign in the input has rank 2, but the minus written by the difference rule gets rank 1:
    // ranks come from the rule and are not copied from the source operator.
    EXPECT_EQ(Ranks(Derivative::Derivative(List("0 x -:2"), "x")), "5 5 1");
    EXPECT_EQ(Ranks(Derivative::Derivative(List("x sin"), "x")), "5 5 4 2");
    EXPECT_EQ(Ranks(Derivative::Derivative(List("x cos"), "x")), "5 4 5 4 2");
    // The list behind these ranks is "1 3 * x 2 ^ *".
    EXPECT_EQ(Ranks(Derivative::Derivative(List("x 3 ^"), "x")), "5 5 2 5 5 3 2");
}

// Only the caller's variable has the derivative 1; every other name, a document parameter named
// a, r, u or y among them, is a constant.
TEST(DerivativeListTest, OnlyTheGivenVariableIsDifferentiated) {
    EXPECT_EQ(Tokens(Derivative::Derivative(List("x y *"), "x")), "1 y * x 0 * +");
    EXPECT_EQ(Tokens(Derivative::Derivative(List("a x *"), "x")), "0 x * a 1 * +");
    EXPECT_EQ(Tokens(Derivative::Derivative(List("a x *"), "a")), "1 x * a 0 * +");
    // The variable is matched without regard to case. Function names are not: "x log" has a rule,
    // while "x Log" counts as unknown.
    EXPECT_EQ(Tokens(Derivative::Derivative(List("u"), "U")), "1");
    EXPECT_EQ(Tokens(Derivative::PartialDerivative(List("a"), "x")), "0");
    EXPECT_EQ(Tokens(Derivative::PartialDerivative(List("y"), "x")), "0");
}

// The malformed lists cover operators short of operands, an operand left over, brackets among the
// tokens, and a function name carrying an operator's rank. The answer is a valid one-token list,
// unlike the empty list returned when a derivative is too long.
TEST(DerivativeListTest, UnknownTokensAndMalformedListsGiveZero) {
    const char* lists[] = {"x abs", "x Log", "+", "x +", "x y", "sin", "x ( *", "x ) +", "x sin:2", "x 2 sin:1"};
    for (const char* list : lists) {
        const PostfixList derivative = Derivative::Derivative(List(list), "x");
        EXPECT_EQ(Tokens(derivative), "0") << list;
        EXPECT_EQ(Ranks(derivative), "5") << list;
    }
}

// The result is dropped on purpose; what counts is that the caller can go on using its list
// afterwards.
TEST(DerivativeListTest, InputListIsUnchanged) {
    const PostfixList list = List("x 2 ^ sin x *");
    Derivative::Derivative(list, "x");
    EXPECT_EQ(Tokens(list), "x 2 ^ sin x *");
}

// Exponents beyond 1E15 are still written in plain decimal, which the converter can read.
TEST(DerivativeListTest, PowerRuleNumbersAreNeverInExponentForm) {
    const PostfixList derivative = Derivative::Derivative(Parse("x^100000000000000000000"), "x");
    // Neighbouring floats near 1E20 lie about 8.8E12 apart, so subtracting 1 changes nothing and
    // the new exponent equals the old one.
    EXPECT_EQ(Tokens(derivative), "1 100000000000000000000 * x 100000000000000000000 ^ *");
    EXPECT_EQ(Tokens(Derivative::Derivative(Parse("x^0.0000001"), "x")), "1 0.0000001 * x -0.9999999 ^ *");
}

// A variable table holding the names an expression may use.
VariableTable Table(float x, float y = 0.3f, float a = 1.7f) {
    // Evaluation needs a value for each name in a text, so a case that uses a name beyond x, y and
    // a must have it added here.
    VariableTable vars;
    vars.Add("x", x);
    vars.Add("y", y);
    vars.Add("a", a);
    return vars;
}

// Central difference of the text along x (or y) at a point, from single-precision evaluations.
std::optional<double> CentralDifference(const std::string& text, float x, float y, bool alongY) {
    // The step grows with the coordinate, 0.001 up to magnitude 1 and 0.004 at 4. A fixed small
    // step would sink into float rounding at larger coordinates.
    const double h = 1e-3 * std::max(1.0, static_cast<double>(std::fabs(alongY ? y : x)));
    const float lo = static_cast<float>((alongY ? y : x) - h);
    const float hi = static_cast<float>((alongY ? y : x) + h);
    const std::optional<float> fLo = alongY ? Evaluate(text, Table(x, lo)) : Evaluate(text, Table(lo, y));
    const std::optional<float> fHi = alongY ? Evaluate(text, Table(x, hi)) : Evaluate(text, Table(hi, y));
    // A side that can't be evaluated gives no slope, so a test point must lie further than the
    // step from the edge of the function's domain.
    if (!fLo || !fHi) return std::nullopt;
    // Dividing by the distance between the rounded floats, not by 2h, keeps the rounding of lo and
    // hi out of the slope.
    return (static_cast<double>(*fHi) - *fLo) / (static_cast<double>(hi) - lo);
}

// The text is a borrowed pointer, so a string behind it must outlive the case. The points are
// values of the variable being differentiated by; the other coordinate is fixed by the comparison.
struct DerivativeCase {
    const char* text;
    std::vector<float> points;
};

// Evaluates the derivative text at each point and compares it with the central difference.
void ExpectDerivativeMatches(const DerivativeCase& c, const std::string& variable = "x") {
    // Any variable other than "y" is differenced along x, so "x" and "y" are the names to pass.
    const bool alongY = variable == "y";
    const std::string derivative = DerivativeText(c.text, variable);
    for (float p : c.points) {
        // The coordinate not under test stays at x = 0.8 or y = 0.3.
        const float x = alongY ? 0.8f : p;
        const float y = alongY ? p : 0.3f;
        const std::optional<float> value = Evaluate(derivative, Table(x, y));
        const std::optional<double> expected = CentralDifference(c.text, x, y, alongY);
        // These two assertions guard the dereferences below. A failure leaves this helper alone,
        // so the caller's loop still runs its remaining cases.
        ASSERT_TRUE(value.has_value()) << c.text << " -> " << derivative << " at " << p;
        ASSERT_TRUE(expected.has_value()) << c.text << " at " << p;
        // The tolerance is absolute for small slopes and relative for large ones: 0.002 for a
        // slope of -0.25, 0.01 for a slope of 5.
        EXPECT_NEAR(*value, *expected, 2e-3 * std::max(1.0, std::fabs(*expected)))
            << c.text << " -> " << derivative << " at " << p;
    }
}

// The points stay inside each domain and away from poles: acosh above 1, asech between 0 and 1,
// actanh outside -1 to 1. Functions defined on both sides of zero, such as acsech, get points of
// both signs, since a slope can be right on one side and have the wrong sign on the other.
TEST(DerivativeValueTest, EveryFunctionWithARule) {
    const DerivativeCase cases[] = {
        {"exp(x)", {-1, 0.5f, 2}},
        {"sqr(x)", {0.3f, 1, 4}},
        {"log(x)", {0.3f, 1, 5}},
        {"sin(x)", {-1, 0.3f, 2.5f}},
        {"cos(x)", {-1, 0.3f, 2.5f}},
        {"tan(x)", {-1, 0.3f, 1.2f}},
        {"ctan(x)", {-2, 0.4f, 1}},
        {"sec(x)", {-1, 0.3f, 1.2f}},
        {"csec(x)", {-2, 0.4f, 1}},
        {"asin(x)", {-0.7f, 0, 0.5f}},
        {"acos(x)", {-0.7f, 0, 0.5f}},
        {"atan(x)", {-2, 0, 1.5f}},
        {"actan(x)", {-2, 0, 1.5f}},
        {"sinh(x)", {-1.5f, 0.2f, 1}},
        {"cosh(x)", {-1.5f, 0.2f, 1}},
        {"tanh(x)", {-1.5f, 0.2f, 1}},
        {"ctanh(x)", {-1.5f, 0.4f, 1}},
        {"sech(x)", {-1.5f, 0.2f, 1}},
        {"csech(x)", {-1.5f, 0.4f, 1}},
        {"asinh(x)", {-2, 0, 1.5f}},
        {"acosh(x)", {1.3f, 2, 4}},
        {"atanh(x)", {-0.6f, 0, 0.5f}},
        {"asech(x)", {0.2f, 0.5f, 0.8f}},
        {"acsech(x)", {-2, -0.5f, 0.5f, 2}},
        {"actanh(x)", {-3, 1.5f, 3}},
    };
    for (const DerivativeCase& c : cases) ExpectDerivativeMatches(c);
}

// Points are picked for the inner value: asech(x/2) at 0.4, 1 and 1.6 sees 0.2, 0.5 and 0.8, and
// acsech(1-x) at 3 sees -2.
TEST(DerivativeValueTest, FunctionsOfAnInnerExpressionFollowTheChainRule) {
    const DerivativeCase cases[] = {
        {"exp(sin(x^2))", {-1, 0.5f, 1.3f}},
        {"sqr(1+x^2)", {-2, 0, 1}},
        {"log(x^2+1)", {-2, 0.5f}},
        {"tan(x/2)", {-1, 0.5f, 2}},
        {"sech(2*x-1)", {-0.5f, 0.5f, 1}},
        {"csech(x^2+1)", {-1, 0.5f}},
        {"asech(x/2)", {0.4f, 1, 1.6f}},
        {"acsech(1-x)", {-1, 0.5f, 3}},
        {"asin(x/3)", {-2, 1}},
        {"cos(sin(cos(x)))", {-1, 0.5f, 2}},
    };
    for (const DerivativeCase& c : cases) ExpectDerivativeMatches(c);
}

// x^x and 2^x go through the logarithm of the base, so x^x has positive points while 2^x may take
// -1. In x-(x-x^2) the brackets matter: the slope at 2 is 4, and it would be -4 if they were lost
// when writing back.
TEST(DerivativeValueTest, SumsProductsQuotientsAndPowers) {
    const DerivativeCase cases[] = {
        {"x^3-2*x^2+x-5", {-1, 0.5f, 2}},
        {"3*x", {-2, 1}},
        {"PI*x+a", {0.5f}},
        {"x*sin(x)", {-1, 0.5f, 2}},
        {"(x^2+1)/(x-3)", {-1, 0.5f, 2}},
        {"1/x", {-2, 0.5f, 3}},
        {"x^2.5", {0.5f, 2}},
        {"x^0.5", {0.5f, 2}},
        {"x^(1/2)", {0.5f, 2}},
        {"x^x", {0.5f, 1.5f}},
        {"2^x", {-1, 0.5f, 2}},
        {"sin(x)^2", {-1, 0.5f, 2}},
        {"(x-1)^3*(x+2)", {-1, 0.5f, 2}},
        {"x-(x-x^2)", {-1, 2}},
        {"a*x^2+y*x", {-1, 2}},
        {"-x^2", {-1, 2}},
        {"-(x-1)*x", {-1, 2}},
        {"x/y/x^2", {0.5f, 2}},
    };
    for (const DerivativeCase& c : cases) ExpectDerivativeMatches(c);
}

// The sign after "*", "/", "^" or a function name belongs to the operand after it.
TEST(DerivativeValueTest, SignsAfterOperatorsAreDifferentiatedAsWritten) {
    const DerivativeCase cases[] = {
        {"x^-2", {0.5f, 2}},
        {"2*-x", {-1, 2}},
        {"2*-x^2", {-1, 2}},
        {"x/-x^3", {-1.5f, 2}},
        {"exp(x*-x)", {-1, 0.5f}},
        {"sin-x", {-1, 0.5f}},
        {"2^-x", {-1, 0.5f}},
        {"x*-sin(x)^2", {-1, 0.5f}},
    };
    for (const DerivativeCase& c : cases) ExpectDerivativeMatches(c);
    // The comparison above evaluates both sides with the same parser, so a misread sign could
    // cancel out. These fixed values can't: the slope of 2*-x is -2 at any x, and that of x^-2 at
    // 2 is -2/8.
    EXPECT_FLOAT_EQ(*Evaluate(DerivativeText("2*-x", "x"), Table(5)), -2.0f);
    EXPECT_FLOAT_EQ(*Evaluate(DerivativeText("x^-2", "x"), Table(2)), -0.25f);
}

// An exponent of numbers alone takes the power rule, so the derivative exists wherever the power
// does, for x < 0 too; through the logarithm of the general rule it failed there.
TEST(DerivativeValueTest, ConstantExponentsHaveDerivativesForNegativeBases) {
    // Negative points appear just where the folded exponent is a whole number or the base stays
    // positive: 6/2 is 3 and accepts -1.5, while 1/3 keeps to x > 0.
    const DerivativeCase cases[] = {
        {"x^-2", {-2, -0.5f, 0.5f, 2}},    {"x^(-3)", {-1.5f, 0.7f}},   {"x^(6/2)", {-1.5f, 0.7f}},
        {"x^(1/3)", {0.4f, 2}},            {"x^(-0.5)", {0.4f, 2}},     {"(x^2+1)^-1", {-2, 0.5f}},
        {"(1-x)^(-1/2)", {-3, -0.5f, 0.5f}}, {"x^(2-3)", {-2, 0.5f}},
    };
    for (const DerivativeCase& c : cases) ExpectDerivativeMatches(c);
    // By hand: -2 * (-2)^-3 = 0.25, and the second derivative 6 * (-2)^-4 = 6/16 = 0.375.
    EXPECT_FLOAT_EQ(*Evaluate(DerivativeText("x^-2", "x"), Table(-2)), 0.25f);
    EXPECT_FLOAT_EQ(*Evaluate(DerivativeText(DerivativeText("x^-2", "x"), "x"), Table(-2)), 0.375f);
}

// A function of numbers in the exponent is a number to the evaluator, but not its argument: x^sqr(4)
// is x^2, whose slope at 1 is 2, not the 4 of x^4.
TEST(DerivativeValueTest, AnExponentThatIsAFunctionOfNumbersIsNotItsArgument) {
    EXPECT_FLOAT_EQ(*Evaluate(DerivativeText("x^sqr(4)", "x"), Table(1)), 2.0f);
    ExpectDerivativeMatches({"x^sqr(4)", {0.5f, 3}});
    // The exponent is 3 - 1 = 2, so the slope at 0.5 is 1.
    ExpectDerivativeMatches({"x^(sqr(9)-1)", {0.5f, 2}});
}

// With a document parameter named a, d/dx(a*x) is a, not a + x.
TEST(DerivativeValueTest, OtherNamesAreConstants) {
    // The table holds x = 4 and a = 2.5, so the two slopes of a*x differ and a mix-up of the names
    // shows.
    EXPECT_FLOAT_EQ(*Evaluate(DerivativeText("a*x", "x"), Table(4, 0.3f, 2.5f)), 2.5f);
    EXPECT_FLOAT_EQ(*Evaluate(DerivativeText("a*x", "a"), Table(4, 0.3f, 2.5f)), 4.0f);
    EXPECT_FLOAT_EQ(*Evaluate(DerivativeText("y^2+a", "x"), Table(4)), 0.0f);
}

// The same points serve as x in one pass and as y in the other, so they must suit both directions.
TEST(PartialDerivativeTest, SurfaceExpressionsAlongXAndAlongY) {
    const DerivativeCase cases[] = {
        {"x^2*y+sin(x*y)", {-1, 0.5f, 2}},
        {"exp(-(x^2+y^2))", {-1, 0.2f, 1.5f}},
        {"x/(1+y^2)-a*y", {-1, 0.5f, 2}},
        {"sqr(x^2+y^2+1)", {-2, 0, 1}},
        {"atan(y/x)", {-1, 0.5f, 2}},
    };
    for (const DerivativeCase& c : cases) {
        ExpectDerivativeMatches(c, "x");
        ExpectDerivativeMatches(c, "y");
    }
}

// Curvature and inflexion points differentiate a derivative text again: every text the rules
// write must parse again without a message and give the second derivative.
TEST(DerivativeTextTest, DerivativeTextsDifferentiateAgain) {
    // The interface is passed to nothing; messages raised while it exists land in its list. It
    // therefore has to be created before the first derivative is taken.
    RecordingUserInterface ui;
    const DerivativeCase cases[] = {
        {"acsech(x)", {-2, -0.5f, 0.5f, 2}},
        {"asech(x)", {0.3f, 0.6f}},
        {"sech(x)", {-1, 0.5f}},
        {"csech(x)", {-1, 0.5f}},
        {"cos(x)", {-1, 0.5f}},
        {"acosh(x)", {1.5f, 3}},
        {"x^0.5", {0.5f, 2}},
        {"2*-x^3", {-1, 0.5f}},
    };
    for (const DerivativeCase& c : cases) {
        const std::string first = DerivativeText(c.text, "x");
        // The first derivative now plays the original function: it is differentiated again and
        // checked against its own central difference. It sits in a named string because the case
        // keeps just the pointer.
        ExpectDerivativeMatches({first.c_str(), c.points});
    }
    EXPECT_TRUE(ui.messages.empty());
}

// Subtracting a term whose derivative is negative makes two signs meet: the slope of x-cos(x) is 1
// minus a negated sin(x).
TEST(DerivativeTextTest, TextsConvertAfterSignFolding) {
    RecordingUserInterface ui;
    const char* texts[] = {"cos(x)", "x*cos(x)", "x-cos(x)", "acos(x)+ctan(x)", "x-x^-0.5", "acosh(x)-x^0.5",
                           "sech(x)-csech(x)", "x^(0-2)", "-(x)"};
    for (const char* text : texts) {
        const std::string derivative = DerivativeText(text, "x");
        Expression converter;
        std::string postfix;
        // A return of 0 means the text was converted. Nothing is evaluated, so the table serves to
        // make x a known name, and its value 1 does no harm to acosh(x), whose slope has a pole
        // there.
        EXPECT_EQ(converter.InfixToPostfix(derivative, Table(1), postfix), 0) << text << " -> " << derivative;
    }
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
