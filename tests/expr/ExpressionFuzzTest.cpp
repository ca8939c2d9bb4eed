// Random and malformed texts through the cleaners, the converter and the evaluator (fixed seeds):
// nothing may crash or hang, and only the evaluator's own numbered errors may be raised.
#include "expr/Expression.h"
#include "expr/ExpressionText.h"
#include "expr/PostfixProgram.h"
#include "expr/PreparedExpression.h"

#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Pieces are joined without separators, so neighbours can merge into new names or numbers. Beside
// valid parts there are a name missing from the table (q), malformed numbers, a literal beyond the
// float range, control characters and bytes outside ASCII.
const std::vector<std::string> kInfixPieces = {
    "x", "y", "X", "a", "Rate", "q", "0", "1", "2", "10", ".5", "1,5", "3.", ".", ",", "+", "-", "*", "/", "^",
    "(", ")", "((", "))", " ", "\t", "\n", "sin", "asec", "acsec", "ctanh", "csech", "acosh", "atanh", "asech",
    "acsech", "actanh", "exp", "log", "sqr", "rnd", "int", "abs", "pi", "Pi", "1e5", "#", "_", "\xc3\xa9", "\x01",
    "\x7f", "\xff", "0.0000001", "99999999999999999999999999999999999999999", "1.2.3", "--", "+-", "2 3", "x)",
};

// Each token gets a blank after it, so the empty entry produces an empty token. FOO and the
// lowercase sin are unknown to the evaluator, while x matches the variable X without regard to
// case.
const std::vector<std::string> kPostfixTokens = {
    "1",   "0",    "2.5", ".",    "1,5", "1e5",  "100", "800", "0.0000005", "+",     "-",     "*",     "/",  "^",
    "(-)", "SIN",  "COS", "LOG",  "EXP", "ABS",  "ATAN", "INT", "RND",      "SQR",   "TAN",   "SEC",   "CSEC",
    "CTAN", "ASIN", "ACOS", "ASEC", "ACSEC", "ACTAN", "SINH", "COSH", "TANH", "CTANH", "SECH", "CSECH", "ASINH",
    "ACOSH", "ATANH", "ASECH", "ACSECH", "ACTANH", "X", "x", "Y", "RATE", "FOO", "sin", "", "\xc3\xa9",
    "99999999999999999999999999999999999999999",
};

// Every random choice draws from one generator with a fixed seed, so a run can be repeated; adding
// or moving a draw changes all the texts after it. The reused Expression lives through a whole
// test, which lets compiled forms left by earlier texts show up as differences from a fresh
// instance.
class ExpressionFuzzTest : public testing::Test {
protected:
    ExpressionFuzzTest() {
        // The order fixes the indices the tests write to: X is 0, Y is 1, A is 2 and Rate is 3.
        vars.Add("X", 0.5f);
        vars.Add("Y", -2);
        vars.Add("A", 3);
        vars.Add("Rate", 0.25f);
    }

    template <class T>
    const T& Pick(const std::vector<T>& items) {
        // The list must not be empty, as size() - 1 would wrap around to a huge upper bound. The
        // result is a reference into the list and must not outlive it.
        return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(rng)];
    }

    // Both ends are included, so Between(0, 3) == 0 holds in one draw out of four.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

    std::string RandomInfix() {
        std::string text;
        const int pieces = Between(0, 12);
        for (int i = 0; i < pieces; ++i) text += Pick(kInfixPieces);
        return text;
    }

    std::string RandomBytes() {
        std::string text(static_cast<std::size_t>(Between(0, 16)), ' ');
        // Covers every byte value, including zero, so lengths must come from the string and not
        // from a terminator.
        for (char& c : text) c = static_cast<char>(Between(0, 255));
        return text;
    }

    std::string Mutate(std::string text) {
        const int edits = Between(1, 3);
        for (int i = 0; i < edits; ++i) {
            // The position is drawn anew for each edit because the length changes. It may equal
            // the length: an insertion there appends, while deleting and replacing need the guards
            // below.
            const std::size_t at = static_cast<std::size_t>(Between(0, static_cast<int>(text.size())));
            static constexpr std::string_view kLikely = "xya0123456789+-*/^()., ";
            // One character in four is any printable one; the rest come from a set common in
            // expressions, so many mutated texts still parse and reach the evaluator.
            const char c = Between(0, 3) == 0 ? static_cast<char>(Between(32, 126))
                                              : kLikely[static_cast<std::size_t>(Between(0, static_cast<int>(kLikely.size()) - 1))];
            switch (Between(0, 2)) {
            case 0: text.insert(at, 1, c); break;
            case 1: if (at < text.size()) text.erase(at, 1); break;
            default: if (at < text.size()) text[at] = c; break;
            }
        }
        return text;
    }

    std::string RandomPostfix() {
        std::string text;
        const int tokens = Between(0, 10);
        for (int i = 0; i < tokens; ++i) {
            text += Pick(kPostfixTokens);
            text += Between(0, 9) == 0 ? "  " : " ";
        }
        // Now and then the closing blank is dropped, which usually leaves the last token
        // unfinished and therefore ignored.
        if (Between(0, 5) == 0 && !text.empty()) text.pop_back();
        return text;
    }

    // Evaluates, allowing only the evaluator's own errors; the value written must be finite.
    void EvaluateChecked(Expression& expression, const std::string& postfix) {
        Doc().gShowErr = Between(0, 1) == 1;
        float value = -777;
        try {
            const bool ok = expression.DoEvaluate(postfix, Between(0, 3) == 0, vars, value);
            // Holds for a False return too, since the starting value -777 is itself finite.
            EXPECT_TRUE(std::isfinite(value)) << postfix;
            if (!ok) {
                EXPECT_EQ(value, -777) << postfix;
            }
        } catch (const ObjectError& e) {
            // 1002 is the unknown token and 1011 the pop from an empty stack. Errors of another
            // type are not caught and fail the test.
            EXPECT_TRUE(e.offset() == 1002 || e.offset() == 1011) << postfix << ": " << e.what();
        }
    }

    void Clean(const std::string& text) {
        for (auto clean : {ExpressionText::CleanExpressionText, ExpressionText::CleanNumberText}) {
            // The cleaner works on a copy because it consumes its input: the text must be used up
            // exactly when the cleaner reports success, and the length checks below still need the
            // original.
            std::string input = text;
            std::string output;
            const bool ok = clean(input, output);
            EXPECT_EQ(input.empty(), ok) << text;
            // The lower bound of 1 permits a single character of output for an empty text.
            EXPECT_LE(output.size(), std::max<std::size_t>(text.size(), 1));
            EXPECT_EQ(output.find(' '), std::string::npos);
        }
        EXPECT_GE(ExpressionText::InsertMultiplySigns(text).size(), text.size());
        EXPECT_LE(ExpressionText::FoldSigns(text).size(), text.size());
    }

    // Converts; a successful conversion must evaluate without raising and agree with a fresh instance.
    void Convert(const std::string& infix) {
        ui.messages.clear();
        std::string postfix;
        const int32_t result = reused.InfixToPostfix(infix, vars, postfix);
        ASSERT_GE(result, 0) << infix;
        if (result > 0) {
            ASSERT_EQ(ui.messages.size(), 1u) << infix;
            // A positive result is the position of the offending character, counted from 1, and
            // the message is built from that number and ErrText.
            EXPECT_EQ(ui.messages[0].prompt, "Character " + std::to_string(result) + ":  " + reused.ErrText);
            EXPECT_LE(result, static_cast<int32_t>(infix.size()));
            return;
        }
        EXPECT_TRUE(ui.messages.empty()) << infix;
        const bool degree = Between(0, 3) == 0;
        Doc().gShowErr = Between(0, 1) == 1;
        float fromReused = -777;
        float fromFresh = -777;
        Expression fresh;
        bool okReused = false;
        bool okFresh = false;
        EXPECT_NO_THROW(okReused = reused.DoEvaluate(postfix, degree, vars, fromReused)) << infix;
        EXPECT_NO_THROW(okFresh = fresh.DoEvaluate(postfix, degree, vars, fromFresh)) << infix;
        EXPECT_EQ(okReused, okFresh) << infix;
        EXPECT_TRUE(std::isfinite(fromReused)) << infix;
        // RND may give the two instances different numbers, so only the values are exempt; the
        // success flags must still agree.
        const bool random = postfix.find("RND") != std::string::npos;
        if (!random) {
            EXPECT_EQ(fromReused, fromFresh) << infix << " -> " << postfix;
        }
        // With messages off a failure returns True with the marker, so False is left for an empty
        // program, which computes nothing. With messages on False can also mean a failure, and the
        // check would not hold.
        if (!Doc().gShowErr) {
            EXPECT_EQ(okReused, !postfix.empty()) << infix;
        }
        ++converted;
    }

    // A well-formed postfix program over X, Y, A, constants that provoke every failure, the operators
    // and every function but RND; now and then a token too many or unknown.
    std::string RandomProgram() {
        static const std::vector<std::string> operands = {
            "X", "Y", "A", "0", "1", "2", "3", "4", ".5", "0.0000001", "100", "800",
            "30000000000000000000", "300000000000000000000000000000000000000", "9999999999999999999999999999999999999999"};
        static const std::vector<std::string> binary = {"+", "-", "*", "/", "^"};
        // RND is left out because programs built here are run by two evaluators whose results must
        // match.
        static const std::vector<std::string> unary = {
            "(-)", "SIN", "COS", "LOG", "EXP", "ABS", "ATAN", "INT", "SQR", "TAN", "SEC", "CSEC", "CTAN", "ASIN", "ACOS",
            "ASEC", "ACSEC", "ACTAN", "SINH", "COSH", "TANH", "CTANH", "SECH", "CSECH", "ASINH", "ACOSH", "ATANH",
            "ASECH", "ACSECH", "ACTANH"};
        std::string text;
        int depth = 0;
        const int length = Between(1, 14);
        // depth tracks the stack height. After the chosen length the loop goes on while more than
        // one value is left, and the branch below then picks a binary operator each time, so it
        // ends with one result. With length 1 the program is a single operand.
        for (int k = 0; k < length || depth > 1; ++k) {
            const int choice = Between(0, 9);
            if (depth >= 2 && (choice < 3 || k >= length)) {
                text += Pick(binary) + " ";
                --depth;
            } else if (depth >= 1 && choice < 5) {
                text += Pick(unary) + " ";
            } else {
                text += Pick(operands) + " ";
                ++depth;
            }
            // The extra token does not adjust depth, so a stray "+ " can make the stack run short
            // later on. The list is a temporary, but it lives until the end of the statement,
            // after the token has been appended.
            if (Between(0, 200) == 0) text += Pick(std::vector<std::string>{"+ ", "FOO ", "  "});
        }
        return text;
    }

    // Mostly ordinary values, sometimes ones at the edges of the domains and the range.
    float RandomValue() {
        // The square of -1e20 overflows a float, twice 3e38 does too, and NaN and infinity are
        // refused as soon as they are taken.
        static const std::vector<float> special = {0.5f, -2, 0, 1, -1, 3e38f, -1e20f, 1e-7f, 90, std::nanf(""), HUGE_VALF};
        return Between(0, 4) == 0 ? Pick(special) : std::uniform_real_distribution<float>(-4, 4)(rng);
    }

    std::mt19937 rng{20240611u};
    RecordingUserInterface ui;
    VariableTable vars;
    Expression reused;
    int converted = 0;  // texts converted without a syntax error
};

TEST_F(ExpressionFuzzTest, RandomInfixTexts) {
    for (int i = 0; i < 6000; ++i) {
        const std::string text = i % 3 == 0 ? RandomBytes() : RandomInfix();
        Clean(text);
        Convert(text);
        // Inserting signs can turn a text that failed into a valid one, so both forms are tried.
        Convert(ExpressionText::InsertMultiplySigns(text));
    }
    // Without this floor the test could pass on syntax errors alone, as those return from Convert
    // before anything is evaluated.
    EXPECT_GT(converted, 500);  // enough texts reach the evaluator
}

TEST_F(ExpressionFuzzTest, MutatedValidExpressions) {
    const std::vector<std::string> valid = {
        "2*(x+1)", "sin(x)^2+cos(y)^2", "-x^2/(1+y)", "exp(-x*x)*sqr(abs(y))", "asec(a)+acsec(a)",
        "log(x+10)-atanh(x/2)", "2x^3-3x^2+x-1", "sinh x/cosh x", "actanh(a)*asech(x)+acsech(y)", "rate*pi*x",
    };
    for (int i = 0; i < 6000; ++i) {
        const std::string text = Mutate(Pick(valid));
        Clean(text);
        Convert(text);
        Convert(ExpressionText::FoldSigns(ExpressionText::InsertMultiplySigns(text)));
    }
    EXPECT_GT(converted, 2000);
}

TEST_F(ExpressionFuzzTest, RandomPostfixTexts) {
    Expression expression;
    for (int i = 0; i < 12000; ++i) {
        const std::string text = RandomPostfix();
        EvaluateChecked(expression, text);
        // The degree mode and the message switch are drawn again, so the same compiled form may
        // run under other settings than the first time.
        if (i % 4 == 0) EvaluateChecked(expression, text);  // the compiled form again
        vars.values[0] = std::uniform_real_distribution<float>(-3, 3)(rng);
    }
}

// Well-formed postfix programs over values that provoke every failure, evaluated by the optimized
// program (fused instructions, folded constants, unchecked fast run) and by the plain one: outcomes,
// values and raised errors must be the same.
TEST_F(ExpressionFuzzTest, OptimizedAndPlainProgramsAgree) {
    PostfixProgram optimized;
    // The argument false turns the optimizations off and makes this program the reference.
    PostfixProgram plain(false);
    int compared = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = RandomProgram();
        // Only X, Y and A are set, as RandomProgram does not use Rate.
        for (std::size_t v = 0; v < 3; ++v) vars.values[v] = RandomValue();
        const bool degree = Between(0, 4) == 0;

        struct Result {
            PostfixProgram::Outcome outcome{};
            float value = -777;
            std::string error;
        };
        const auto run = [&](PostfixProgram& program) {
            Result result;
            try {
                result.outcome = program.Evaluate(text, vars, degree, result.value);
            } catch (const ObjectError& e) {
                // Number and text are joined so that a difference in either one shows.
                result.error = std::to_string(e.offset()) + e.what();
            }
            return result;
        };
        const Result fast = run(optimized);
        const Result slow = run(plain);
        ASSERT_EQ(fast.error, slow.error) << text;
        ASSERT_EQ(fast.outcome, slow.outcome) << text;
        // NaN is unequal to itself, so this also fails if both programs let a NaN through.
        ASSERT_EQ(fast.value, slow.value) << text;
        compared += fast.outcome == PostfixProgram::Outcome::Value;
    }
    // Two programs that merely failed alike would prove little, so enough runs must yield a real
    // value.
    EXPECT_GT(compared, 2000);
}

// The prepared form point by point and the batch call over columns of X and Y give the text path's
// results bit for bit (the marker for failures, messages off), and raise its errors at the first
// point that raises it.
TEST_F(ExpressionFuzzTest, PreparedFormsAndBatchesAgreeWithTheTextPath) {
    Doc().gShowErr = false;
    int points = 0;
    int values = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string text = RandomProgram();
        const bool degree = Between(0, 4) == 0;
        // The counts lie just below, at and above 256, and 600 is no multiple of it, so a batch
        // worked in blocks would meet full and partly filled ones.
        const std::size_t count = std::vector<std::size_t>{1, 3, 255, 256, 257, 600}[static_cast<std::size_t>(Between(0, 5))];
        std::vector<float> xs(count);
        std::vector<float> ys(count);
        for (std::size_t k = 0; k < count; ++k) {
            xs[k] = RandomValue();
            ys[k] = RandomValue();
        }
        // A gets one value for the whole batch, while X and Y change from point to point through
        // the columns.
        vars.values[2] = RandomValue();

        // The text path point by point, with a fresh instance as every caller may have.
        Expression textPath;
        std::vector<float> expected(count, -777);
        std::string error;
        std::size_t raisedAt = count;
        // The points are written to a copy, so X and Y in vars keep their starting values. A batch
        // call that read them from there instead of from the columns would give wrong results.
        VariableTable point = vars;
        for (std::size_t k = 0; k < count && raisedAt == count; ++k) {
            point.values[0] = xs[k];
            point.values[1] = ys[k];
            try {
                textPath.DoEvaluate(text, degree, point, expected[k]);
            } catch (const ObjectError& e) {
                error = e.what();
                // Whether an error is raised can depend on the point: "1 X / FOO " fails at the
                // division for X = 0 and gives the marker, but for X = 2 it reaches FOO and
                // raises. A raisedAt equal to count means no point raised.
                raisedAt = k;
            }
        }

        Expression maker;
        // No try block surrounds this call, so preparing a text with an unknown token must not
        // raise; the error is due at evaluation. The names are settled here, and later calls pass
        // values alone, in the same order as the table.
        PreparedExpression prepared = maker.Prepare(text, vars);
        for (std::size_t k = 0; k < raisedAt; ++k) {
            point.values[0] = xs[k];
            point.values[1] = ys[k];
            float value = -777;
            prepared.Evaluate(point.values, degree, value);
            // Comparing the bits also tells 0 from -0, which an ordinary float comparison treats
            // as equal.
            ASSERT_EQ(std::bit_cast<uint32_t>(value), std::bit_cast<uint32_t>(expected[k])) << text << " at " << k;
        }

        std::vector<float> results(count, -777);
        // Each column pairs the index of a variable with a pointer to its values. The pointers
        // refer to xs and ys, which must stay alive and unchanged in size during the call.
        const std::array<PreparedExpression::Column, 2> columns = {{{0, xs.data()}, {1, ys.data()}}};
        std::string batchError;
        try {
            prepared.EvaluateBatch(vars.values, columns, degree, results);
        } catch (const ObjectError& e) {
            batchError = e.what();
        }
        ASSERT_EQ(batchError, error) << text;
        // Results from the raising point onward are left unchecked; only the points before it have
        // to be complete.
        for (std::size_t k = 0; k < raisedAt; ++k) {
            ASSERT_EQ(std::bit_cast<uint32_t>(results[k]), std::bit_cast<uint32_t>(expected[k]))
                << text << " at " << k << ": " << xs[k] << ", " << ys[k] << ", A " << vars.values[2];
            values += expected[k] != 0.12345f;
        }
        points += static_cast<int>(raisedAt);
    }
    // The counts average about 229 points, so 3000 programs offer some 686000 at most on average.
    // The floors show that enough points were compared before an error cut the batch short, and
    // that enough of them gave ordinary values.
    EXPECT_GT(points, 100000);
    EXPECT_GT(values, 50000);
}

}  // namespace
