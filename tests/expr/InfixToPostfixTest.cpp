// Tests of the infix-to-postfix converter: postfix texts, syntax messages and their positions.
#include "expr/Expression.h"

#include "document/DocumentContainer.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>

namespace {

// The framework builds a new fixture object for each test, so ErrText and the recorded messages
// carry over only between the cases of one loop, not from test to test.
class InfixToPostfixTest : public testing::Test {
protected:
    InfixToPostfixTest() {
        // Conversion only looks the names up and writes them out, so the value 0 serves for all of
        // them.
        for (const char* name : {"A", "B", "C", "X", "Y"}) vars.Add(name, 0);
    }

    RecordingUserInterface ui;
    VariableTable vars;
    Expression expression;
};

// Each token in the postfix text is followed by a space, the last one included; an empty or blank
// infix gives an empty text.
struct ConversionCase {
    const char* infix;
    const char* postfix;
};

// The table fixes the binding order. Unary minus, written "(-)", is weaker than "^" but comes
// before "*": "-2^2" negates 4, while "-2*3" negates 2 first. A function binds tighter than "^",
// so "sin x^2" is the square of the sine. Powers group from the left: "2^3^2" is 8^2 = 64, not 2^9
// = 512.
TEST_F(InfixToPostfixTest, ConvertsValidTexts) {
    const ConversionCase cases[] = {
        {"", ""},
        {"   ", ""},
        {"2*(x+1)", "2 X 1 + * "},
        {"-2^2", "2 2 ^ (-) "},
        {"2sin(x)", "2 X SIN * "},
        {"pi", "3.1415926 "},
        {"Pi", "3.1415926 "},
        {"PI", "3.1415926 "},
        {"2^3^2", "2 3 ^ 2 ^ "},
        {"a-b-c", "A B - C - "},
        {"2*-3", "2 3 (-) * "},
        {"2^-1", "2 1 (-) ^ "},
        {"-2*3", "2 (-) 3 * "},
        {"-x^2", "X 2 ^ (-) "},
        {"+x", "X "},
        {"sin x", "X SIN "},
        {"sin x*y", "X SIN Y * "},
        {"sin x^2", "X SIN 2 ^ "},
        {"sin-x", "X (-) SIN "},
        {"sin pi", "3.1415926 SIN "},
        {"sin(x)*cos(y)", "X SIN Y COS * "},
        {"sin cos x", "X COS SIN "},
        {"asech(x)+1", "X ASECH 1 + "},
        {"2(3)", "2 3 * "},
        {"x(y)", "X Y * "},
        {"x y", "X Y * "},
        {"2pi", "2 3.1415926 * "},
        {"(2)(3)", "2 3 * "},
        {"1,5", "1,5 "},
        {".5", ".5 "},
        {"5.", "5. "},
        {"Sin(X)", "X SIN "},
        {"2\t+\n3", "2 3 + "},
        {"((x))", "X "},
        {"1+2*3-4/5", "1 2 3 * + 4 5 / - "},
        {"actanh(acsech(x))", "X ACSECH ACTANH "},
    };
    for (const ConversionCase& c : cases) {
        // The converter appends, so each case needs a fresh buffer.
        std::string buffer;
        EXPECT_EQ(expression.InfixToPostfix(c.infix, vars, buffer), 0) << c.infix;
        EXPECT_EQ(buffer, c.postfix) << c.infix;
    }
    // One check after the loop covers all the cases, because nothing in it clears the recorder.
    EXPECT_TRUE(ui.messages.empty());
}

// Several names begin with a shorter one, as "sinh" does with "sin", so the whole name has to be
// matched: "sinh(x)" must give "X SINH ".
TEST_F(InfixToPostfixTest, EveryFunctionNameConvertsInUpperCase) {
    const char* names[] = {"sin",  "cos",  "log",   "exp",   "abs",  "atan",  "int",   "rnd",   "sqr",    "tan",
                           "sec",  "csec", "ctan",  "asin",  "acos", "asec",  "acsec", "actan", "sinh",   "cosh",
                           "tanh", "ctanh", "sech", "csech", "asinh", "acosh", "atanh", "asech", "acsech", "actanh"};
    for (const char* name : names) {
        std::string upper = name;
        // std::toupper is undefined for negative values other than EOF, and char may be signed,
        // hence the cast to unsigned char first.
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        std::string buffer;
        EXPECT_EQ(expression.InfixToPostfix(std::string(name) + "(x)", vars, buffer), 0) << name;
        EXPECT_EQ(buffer, "X " + upper + " ") << name;
    }
}

// Text already in the buffer stays in front of the new tokens, so a caller who wants one
// expression alone must pass an empty buffer.
TEST_F(InfixToPostfixTest, AppendsToTheBuffer) {
    std::string buffer = "7 ";
    EXPECT_EQ(expression.InfixToPostfix("1+2", vars, buffer), 0);
    EXPECT_EQ(buffer, "7 1 2 + ");
}

// The table holds "sin" and "pi" on purpose: the function and the constant must win over variables
// of the same name. Variables come out in upper case, however the table or the text spells them.
TEST_F(InfixToPostfixTest, NamesIgnoreCaseAndFunctionsAndPiComeFirst) {
    VariableTable table;
    table.Add("x", 1);
    table.Add("Rate", 2);
    table.Add("sin", 3);
    table.Add("pi", 4);
    table.Add("RATE", 5);
    const ConversionCase cases[] = {
        {"X", "X "}, {"rate*x", "RATE X * "}, {"sin(x)", "X SIN "}, {"pi", "3.1415926 "}, {"_a1", nullptr},
    };
    for (const ConversionCase& c : cases) {
        std::string buffer;
        const int32_t result = expression.InfixToPostfix(c.infix, table, buffer);
        // A null postfix marks a text that must be refused; the position it reports is left open.
        if (c.postfix) {
            EXPECT_EQ(result, 0) << c.infix;
            EXPECT_EQ(buffer, c.postfix) << c.infix;
        } else {
            EXPECT_NE(result, 0) << c.infix;
        }
    }
}

// The position is both the converter's return value and the number shown in the message. Since 0
// means success, an error needs at least 1.
struct ErrorCase {
    const char* infix;
    int32_t position;
    const char* message;
    const char* partial;  // tokens appended before the error
};

// Some refused texts lie close to valid ones. "2+-3" fails though "2*-3" converts, because a minus
// is not taken as a sign after a plus or another minus. "(2)3" fails though "2(3)" is a product,
// because a number cannot follow an operand directly. Comma and point both count as decimal
// points, so "1,2.3" has two.
TEST_F(InfixToPostfixTest, ReportsSyntaxErrorsWithTheirPositions) {
    const ErrorCase cases[] = {
        {"(", 1, "Closing parenthesis expected", ""},
        {"()", 1, "Operand expected", ""},
        {"2+(", 3, "Operand expected", "2 "},
        {"2+-3", 2, "Operand expected", "2 "},
        {"--3", 1, "Operand expected", ""},
        {"2+*3", 2, "Operand expected", "2 "},
        {"*2", 1, "Operand expected", ""},
        {"sin 2", 4, "Open parenthesis expected", ""},
        {"(2)3", 3, "Operator expected", "2 "},
        {"1.2.3", 1, "Operand contains multiple decimal points", ""},
        {"x+1,2.3", 2, "Operand contains multiple decimal points", "X "},
        {".", 1, "Invalid operand", ""},
        {"x+,", 2, "Invalid operand", "X "},
        {"x+foo", 2, "Undefined symbol : 'foo'", "X "},
        {"2*Foo_1", 2, "Undefined symbol : 'Foo_1'", "2 "},
        {"2#", 1, "Unexpected character encountered", "2 "},
        {"x+2#", 2, "Unexpected character encountered", "X 2 "},
        {"(1+2", 4, "Closing parenthesis expected", "1 2 "},
        {"1+2)", 2, "Closing parenthesis without matching open parenthesis", "1 2 "},
        {"2+", 2, "Operand expected", "2 "},
        {"sin", 3, "Operand expected", ""},
        {"x^", 2, "Operand expected", "X "},
        {"2^3 foo", 4, "Undefined symbol : 'foo'", "2 3 ^ "},
        {"x+\xc3\xa9", 2, "Unexpected character encountered", "X "},
    };
    for (const ErrorCase& c : cases) {
        // The recorder keeps earlier messages, and the size check below must count only this
        // case's own.
        ui.messages.clear();
        std::string buffer;
        EXPECT_EQ(expression.InfixToPostfix(c.infix, vars, buffer), c.position) << c.infix;
        EXPECT_EQ(expression.ErrText, c.message) << c.infix;
        // An error does not roll the buffer back: "(1+2" leaves "1 2 ", with the pending plus not
        // yet written.
        EXPECT_EQ(buffer, c.partial) << c.infix;
        // ASSERT leaves the test at once, which keeps the indexing below from reading an empty
        // list.
        ASSERT_EQ(ui.messages.size(), 1u) << c.infix;
        EXPECT_EQ(ui.messages[0].prompt, "Character " + std::to_string(c.position) + ":  " + c.message);
        EXPECT_EQ(ui.messages[0].style, 16);
        EXPECT_EQ(ui.messages[0].title, "Syntax Error");
    }
}

// An error right after the first token used to be reported at position 0, which reads as success.
TEST_F(InfixToPostfixTest, AnErrorAfterTheFirstTokenIsNeverReportedAsSuccess) {
    const ErrorCase cases[] = {
        {"2 3", 1, "Operator expected", "2 "},
        {"x)", 1, "Closing parenthesis without matching open parenthesis", "X "},
        {"foo", 1, "Undefined symbol : 'foo'", ""},
        {"x 2", 1, "Operator expected", "X "},
    };
    for (const ErrorCase& c : cases) {
        ui.messages.clear();
        std::string buffer;
        EXPECT_EQ(expression.InfixToPostfix(c.infix, vars, buffer), c.position) << c.infix;
        EXPECT_EQ(buffer, c.partial) << c.infix;
        ASSERT_EQ(ui.messages.size(), 1u);
        // The number is written out because all four cases report 1, and the prompt also checks
        // the message text.
        EXPECT_EQ(ui.messages[0].prompt, std::string("Character 1:  ") + c.message);
    }
}

// With no variables at all the lookup fails in the ordinary way. The message quotes the name as
// typed, 'x', although names are matched without regard to case.
TEST_F(InfixToPostfixTest, UndefinedSymbolWithAnEmptyTable) {
    std::string buffer;
    EXPECT_EQ(expression.InfixToPostfix("2*x", VariableTable{}, buffer), 2);
    EXPECT_EQ(expression.ErrText, "Undefined symbol : 'x'");
}

// The switch lies outside the fixture, so the test sets both values itself; with either one "2+"
// must show exactly one message.
TEST_F(InfixToPostfixTest, SyntaxMessagesShowWhateverTheEvaluatorSwitchSays) {
    for (const bool showErr : {false, true}) {
        Doc().gShowErr = showErr;
        ui.messages.clear();
        std::string buffer;
        EXPECT_EQ(expression.InfixToPostfix("2+", vars, buffer), 2);
        EXPECT_EQ(ui.messages.size(), 1u);
    }
}

// A success does not clear ErrText, so a caller must judge by the returned number and read the
// text only when that is not 0.
TEST_F(InfixToPostfixTest, ErrTextKeepsTheLastErrorAfterASuccess) {
    std::string buffer;
    expression.InfixToPostfix("(", vars, buffer);
    buffer.clear();
    EXPECT_EQ(expression.InfixToPostfix("x", vars, buffer), 0);
    EXPECT_EQ(expression.ErrText, "Closing parenthesis expected");
}

}  // namespace
