// Tests of the token list, the parser from infix text, the writer back to infix text and the
// helpers that cut operands out of a list.
#include "expr/Derivative.h"

#include "common/UserInterface.h"
#include "common/VbError.h"
#include "support/RecordingUserInterface.h"

#include "PolishTestSupport.h"

#include <gtest/gtest.h>

namespace {

using polish_test::List;
using polish_test::Parse;
using polish_test::Ranks;
using polish_test::Tokens;

// Pins exact token orders, ranks and texts with tables of cases. Hand-written lists are
// blank-separated tokens, and results are compared through their tokens and ranks, which tell a
// unary minus (rank 2) from a binary one (rank 1). Parsing can fail with an error text or with a
// message to the user interface, and the tests hold the two apart. The writer and operand tests
// start from hand-written lists, so they do not depend on the parser.
const std::string kParenthesisText = "Closing parenthesis without matching open parenthesis";

TEST(PostfixListTest, PushInsertsAndShiftsItemsUp) {
    PostfixList list = List("a b c");
    list.Push(0, 2, "*");
    EXPECT_EQ(Tokens(list), "* a b c");
    EXPECT_EQ(Ranks(list), "2 5 5 5");
    // A position equal to the count, 4 here, appends.
    list.Push(4, 5, "d");
    list.Push(2, 1, "+");
    EXPECT_EQ(Tokens(list), "* a + b c d");
    EXPECT_EQ(list.ElementCount(), 6);
}

TEST(PostfixListTest, KillRemovesARunAndShiftsTheRestDown) {
    PostfixList list = List("a b c d");
    // The second argument is a count, not a last position: two items go from position 1, and the
    // count of 0 below removes nothing.
    list.Kill(1, 2);
    EXPECT_EQ(Tokens(list), "a d");
    list.Kill(0, 0);
    EXPECT_EQ(list.ElementCount(), 2);
    list.Clear();
    EXPECT_EQ(list.ElementCount(), 0);
}

TEST(PostfixListTest, PositionsOutsideTheListRaiseAndLeaveItUnchanged) {
    PostfixList list = List("a b c d");
    EXPECT_THROW(list.Push(-1, 5, "x"), SubscriptError);
    EXPECT_THROW(list.Push(5, 5, "x"), SubscriptError);
    // Two items from position 3 would reach past the fourth; the run is refused whole, not cut
    // short.
    EXPECT_THROW(list.Kill(3, 2), SubscriptError);
    EXPECT_THROW(list.Kill(-1, 1), SubscriptError);
    EXPECT_THROW(list.Kill(1, -1), SubscriptError);
    EXPECT_EQ(Tokens(list), "a b c d");

    list.Kill(2, 2);
    EXPECT_THROW(list.GetData(2), SubscriptError);  // a removed item is gone, not stale
    EXPECT_THROW(list.GetRank(-1), SubscriptError);
    EXPECT_EQ(list.GetData(1), "b");
}

struct ParseCase {
    const char* text;
    const char* tokens;
    const char* ranks;  // empty: not checked
};

TEST(InfixToPolishTest, ParsesIntoPostfixOrder) {
    // A leading minus becomes "0 operand -" with rank 2, so "-x^2" negates the square, while
    // "a+-x*y" multiplies (0-x) by y. Powers group to the left: "2^3^2" is 64 and "2^(3^2)" is
    // 512. Text from "#" on is dropped.
    const ParseCase cases[] = {
        {"sin(x)^2", "x sin 2 ^", "5 4 5 3"},
        {"-x^2", "0 x 2 ^ -", "5 5 5 3 2"},
        {"2^3^2", "2 3 ^ 2 ^", ""},
        {"2^(3^2)", "2 3 2 ^ ^", ""},
        {"X+Y*A-R/U", "x y a * + r u / -", "5 5 5 2 1 5 5 2 1"},
        {"(x-y)-a", "x y - a -", ""},
        {"x-(y-a)", "x y a - -", ""},
        {"((x))", "x", "5"},
        {"a+-x*y", "a 0 x - y * +", "5 5 5 2 5 2 1"},
        {"PI*x", "3.1415926 x *", "5 5 2"},
        {"x#y", "x", ""},
        {"cos(sin(x))", "x sin cos", "5 4 4"},
        {"x + 2 ", "x 2 +", ""},
        {",5*x", ",5 x *", "5 5 2"},
    };
    for (const ParseCase& c : cases) {
        const PostfixList list = Parse(c.text);
        EXPECT_EQ(Tokens(list), c.tokens) << c.text;
        if (*c.ranks) {
            EXPECT_EQ(Ranks(list), c.ranks) << c.text;
        }
    }
}

// A sign after "*", "/", "^" or a function name applies to the operand that follows, with the
// evaluator's precedence, not to the left side.
TEST(InfixToPolishTest, SignAfterAnOperatorBindsToTheFollowingOperand) {
    // The sign takes in a following power but not a following product: "2*-x^2" at x = 3 is
    // 2*(0-9) = -18, while "x/-y*2" divides by (0-y) first and then doubles.
    const ParseCase cases[] = {
        {"x^-2", "x 0 2 - ^", "5 5 5 2 3"},
        {"2*-x", "2 0 x - *", "5 5 5 2 2"},
        {"2*-x^2", "2 0 x 2 ^ - *", ""},
        {"x/-y*2", "x 0 y - / 2 *", ""},
        {"2^-x^2", "2 0 x 2 ^ - ^", ""},
        {"x^-y*a", "x 0 y - ^ a *", ""},
        {"sin-x", "0 x - sin", "5 5 2 4"},
        {"2*-sin(x)", "2 0 x sin - *", ""},
        {"2*-(x+1)", "2 0 x 1 + - *", ""},
    };
    for (const ParseCase& c : cases) {
        const PostfixList list = Parse(c.text);
        EXPECT_EQ(Tokens(list), c.tokens) << c.text;
        if (*c.ranks) {
            EXPECT_EQ(Ranks(list), c.ranks) << c.text;
        }
    }
}

TEST(InfixToPolishTest, WritesNumbersInPlainDecimal) {
    // The long fraction comes back rounded to 15 significant digits, and the large and the tiny
    // number are written without an exponent.
    const ParseCase cases[] = {
        {"2.50", "2.5", ""},
        {".5", "0.5", ""},
        {"007", "7", ""},
        {"5.", "5", ""},
        {"1.23456789012345678", "1.23456789012346", ""},
        {"1000000000000000000000", "1000000000000000000000", ""},
        {"0.0000001", "0.0000001", ""},
        {"0.1", "0.1", ""},
    };
    for (const ParseCase& c : cases) EXPECT_EQ(Tokens(Parse(c.text)), c.tokens) << c.text;
}

TEST(InfixToPolishTest, EveryFunctionNameBecomesARank4Token) {
    const char* names[] = {"exp",  "sqr",  "log",   "sin",  "cos",   "tan",   "ctan",  "sec",   "csec",
                           "asin", "acos", "atan",  "actan", "sinh", "cosh",  "tanh",  "ctanh", "sech",
                           "csech", "asinh", "acosh", "atanh", "asech", "acsech", "actanh"};
    for (const char* name : names) {
        std::string upper = name;
        // toupper needs a value in unsigned char's range, hence the inner cast.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const PostfixList list = Parse(upper + "(x)");
        EXPECT_EQ(Tokens(list), std::string("x ") + name);
        EXPECT_EQ(Ranks(list), "5 4");
    }
}

// Owns its strings because one row builds its text at run time; a pointer into that temporary
// would dangle once the table is made.
struct FailureCase {
    std::string text;
    std::string error;
};

TEST(InfixToPolishTest, FailuresGiveNoListAndTheirErrorText) {
    RecordingUserInterface ui;
    // Positions count from 1: in "1.2.3" the second point is character 4. "x)+(y" fails though its
    // parentheses balance in number, and "(x#)" because the "#" cuts off the closing one. A 1 with
    // 400 zeros is beyond a double's range.
    const FailureCase cases[] = {
        {"", "Expression is illegal."},
        {"x+", "Expression is illegal."},
        {"sin", "Expression is illegal."},
        {"*x", "Lack of parameter at  1"},
        {"()", "Lack of parameter at  2"},
        {"2(x)", "Illegal symbol   2"},
        {"x(y)", "Illegal symbol   2"},
        {"(x", kParenthesisText},
        {"x)+(y", kParenthesisText},
        {"(x#)", kParenthesisText},
        {"x--y", "Double - exist."},
        {"2x", "Illegal symbol   2"},
        {"1.2.3", "Illegal symbol   4"},
        {"1,5", "Illegal symbol   2"},
        {",x", "Illegal symbol   2"},
        {"1" + std::string(400, '0'), "Expression is illegal."},
    };
    for (const FailureCase& c : cases) {
        // Both outputs start with values the call must replace, so one it leaves untouched is
        // caught.
        std::string error = "before";
        bool ok = true;
        const std::optional<PostfixList> list = Derivative::InfixToPolish(c.text, error, ok);
        EXPECT_FALSE(ok) << c.text;
        EXPECT_FALSE(list.has_value()) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST(InfixToPolishTest, SuccessLeavesTheErrorTextAlone) {
    std::string error = "before";
    bool ok = false;
    ASSERT_TRUE(Derivative::InfixToPolish("x*2", error, ok).has_value());
    EXPECT_TRUE(ok);
    EXPECT_EQ(error, "before");
}

TEST(InfixToPolishTest, NameWithoutDerivativeIsReportedInAMessage) {
    RecordingUserInterface ui;
    // Here the name goes to a message, in upper case, and the error text stays as it was. "xy" is
    // one unknown name, not a product, and "sin x" keeps its blank.
    const std::pair<const char*, const char*> cases[] = {
        {"abs(x)", "ABS"}, {"2*k", "K"}, {"asec(x)+1", "ASEC"}, {"xy", "XY"}, {"sin x", "SIN X"}};
    for (const auto& [text, name] : cases) {
        ui.messages.clear();
        std::string error = "before";
        bool ok = true;
        EXPECT_FALSE(Derivative::InfixToPolish(text, error, ok).has_value()) << text;
        EXPECT_FALSE(ok);
        EXPECT_EQ(error, "before");
        ASSERT_EQ(ui.messages.size(), 1u) << text;
        EXPECT_EQ(ui.messages[0].prompt, std::string("Can not find derivative of ") + name);
        EXPECT_EQ(ui.messages[0].style, UserInterface::Exclamation);
        EXPECT_EQ(ui.messages[0].title, "Error");
    }
}

struct WriteCase {
    const char* list;
    const char* text;
};

TEST(PolishToInfixTest, WritesTheParenthesesTheRanksNeed) {
    // A right operand of equal rank gets parentheses, even in "a+(b+c)"; a left one needs none,
    // since the parser groups leftwards. The 0 of a negation is written out, as folding signs is a
    // separate step.
    const WriteCase cases[] = {
        {"x sin 2 ^", "sin(x)^2"},
        {"0 x 2 ^ -:2", "0-x^2"},
        {"0 x -:2", "0-x"},
        {"2 3 ^ 2 ^", "2^3^2"},
        {"2 3 2 ^ ^", "2^(3^2)"},
        {"x y a - -", "x-(y-a)"},
        {"x y - a -", "x-y-a"},
        {"a b + c *", "(a+b)*c"},
        {"a b c * /", "a/(b*c)"},
        {"a b c + +", "a+(b+c)"},
        {"x MIN", "-(x)"},
        {"x y sin *", "x*sin(y)"},
        {"x 2 ^ sqr", "sqr(x^2)"},
        {"x", "x"},
        {"", ""},
    };
    for (const WriteCase& c : cases) EXPECT_EQ(Derivative::PolishToInfix(List(c.list)), c.text) << c.list;
}

// Texts that read back as a different expression without these parentheses.
TEST(PolishToInfixTest, WrapsSubtractedNegationsAndSignedBasesOfPowers) {
    // With a = 5 and x = 2, "a-(0-x)" is 7 but "a-0-x" is 3. A bare "-1^2" would read as 0-1^2 =
    // -1 instead of 1. A signed exponent stays bare because a sign after "^" belongs to the
    // operand that follows.
    const WriteCase cases[] = {
        {"a 0 x -:2 -", "a-(0-x)"},
        {"2 0 x -:2 *", "2*(0-x)"},
        {"x MIN 2 ^", "(-(x))^2"},
        {"-1 2 ^", "(-1)^2"},
        {"x -0.5 ^", "x^-0.5"},
        {"x MIN y *", "-(x)*y"},
    };
    for (const WriteCase& c : cases) EXPECT_EQ(Derivative::PolishToInfix(List(c.list)), c.text) << c.list;
}

TEST(PolishToInfixTest, OperatorShortOfOperandsRaises) {
    // In the last list the first "*" uses up both names and leaves one operand for the second.
    for (const char* list : {"+", "x +", "sin", "x y * *"})
        EXPECT_THROW(Derivative::PolishToInfix(List(list)), SubscriptError) << list;
}

TEST(GetOperandTest, CutsTheRightAndTheLeftOperand) {
    // The arguments are the operator's position, from 0, and 1 for the right or 2 for the left
    // operand; a function's argument is operand 1. For the "*" at 4, "3" fills position 3 and the
    // left operand positions 0 to 2.
    const PostfixList list = List("x 2 ^ 3 *");
    EXPECT_EQ(Tokens(Derivative::GetOperand(list, 4, 1)), "3");
    EXPECT_EQ(Tokens(Derivative::GetOperand(list, 4, 2)), "x 2 ^");
    EXPECT_EQ(Tokens(Derivative::GetOperand(list, 2, 1)), "2");
    EXPECT_EQ(Tokens(Derivative::GetOperand(list, 2, 2)), "x");

    const PostfixList nested = List("x sin y 2 ^ cos /");
    EXPECT_EQ(Tokens(Derivative::GetOperand(nested, 6, 1)), "y 2 ^ cos");
    EXPECT_EQ(Tokens(Derivative::GetOperand(nested, 6, 2)), "x sin");
    EXPECT_EQ(Ranks(Derivative::GetOperand(nested, 5, 1)), "5 5 3");
}

TEST(GetOperandTest, MalformedListsRaise) {
    // No left operand, a position past the end, and a token with nothing before it.
    EXPECT_THROW(Derivative::GetOperand(List("x +"), 1, 2), SubscriptError);
    EXPECT_THROW(Derivative::GetOperand(List("x 2 ^"), 7, 1), SubscriptError);
    EXPECT_THROW(Derivative::GetOperand(List("x"), 0, 1), SubscriptError);
}

TEST(ListHelpersTest, CopyAndJoinKeepRanksAndOrder) {
    const PostfixList list = List("0 x -:2 y *");
    // Both bounds are inclusive, unlike Kill's count, and a last position just below the first
    // gives an empty list. The copied minus must keep rank 2, which its text alone would not tell.
    EXPECT_EQ(Tokens(Derivative::CopyPolish(list, 1, 3)), "x - y");
    EXPECT_EQ(Ranks(Derivative::CopyPolish(list, 1, 3)), "5 2 5");
    EXPECT_EQ(Derivative::CopyPolish(list, 3, 2).ElementCount(), 0);
    EXPECT_THROW(Derivative::CopyPolish(list, 3, 5), SubscriptError);
    EXPECT_THROW(Derivative::CopyPolish(list, -1, 0), SubscriptError);

    const PostfixList joined = Derivative::JoinPolish(List("x"), PostfixList(), List("2 ^"), list);
    EXPECT_EQ(Tokens(joined), "x 2 ^ 0 x - y *");
    EXPECT_EQ(Ranks(joined), "5 5 3 5 5 2 5 2");
    EXPECT_EQ(Tokens(list), "0 x - y *");
}

}  // namespace
