// Tests of postfix evaluation: operators, the thirty functions, variables, failures with messages on
// and off, raised errors, and the compiled form kept between calls.
#include "expr/Expression.h"

#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "support/RecordingUserInterface.h"

#include "PolishTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Evaluate puts this in the result before each call, so finding it there afterwards shows that
// DoEvaluate wrote nothing. It must differ from kMarker and from the values the tests expect, or
// an unwritten result could pass for a computed one.
constexpr float kUntouched = -777.0f;
using polish_test::kMarker;
// Pi in double precision, for results expected to be accurate. It is not interchangeable with the
// 3.1416 that the ASIN and ACOS end points and the degree conversion are held to.
const double kPiDouble = std::acos(-1.0);

// Each test gets a fresh fixture, so the recorded messages, the table and the Expression start
// anew. Within one test the same Expression serves every call made through Evaluate, so a compiled
// form kept from an earlier call is exercised as well. The message switch is not a member but is
// reached through Doc(); ExpectFailure and ExpectSilent both leave it off when they run to their
// end, and some tests build on that.
class DoEvaluateTest : public testing::Test {
protected:
    struct Evaluation {
        bool ok;
        float value;
    };

    // Returns the flag and the value together, because a failure shows in both: False with
    // kUntouched, or True with kMarker. Raised errors are not caught here and reach the calling
    // test.
    Evaluation Evaluate(const std::string& postfix, bool degree = false) {
        float value = kUntouched;
        const bool ok = expression.DoEvaluate(postfix, degree, vars, value);
        return {ok, value};
    }

    // Converts an infix text, failing the test on a syntax error, then evaluates it.
    Evaluation EvaluateInfix(const std::string& infix) {
        std::string postfix;
        // A result of 0 means no syntax error. The check is EXPECT and not ASSERT because ASSERT
        // needs a function returning void, so after a syntax error the evaluation still runs on
        // whatever the postfix string holds.
        EXPECT_EQ(expression.InfixToPostfix(infix, vars, postfix), 0) << infix;
        return Evaluate(postfix);
    }

    // Expects a failure with this message: message box and False with the switch on, marker without a
    // message with it off.
    void ExpectFailure(const std::string& postfix, const std::string& message) {
        Doc().gShowErr = true;
        // Messages pile up over the calls of a test, so the count below is right only after
        // clearing.
        ui.messages.clear();
        Evaluation on = Evaluate(postfix);
        EXPECT_FALSE(on.ok) << postfix;
        // With messages on, a failure must leave the caller's variable as it was, not merely
        // return False.
        EXPECT_EQ(on.value, kUntouched) << postfix;
        // ASSERT leaves this helper before messages[0] would be read from an empty list. It ends
        // the helper but not the calling test, and the switch then stays on.
        ASSERT_EQ(ui.messages.size(), 1u) << postfix;
        EXPECT_EQ(ui.messages[0].prompt, message) << postfix;
        EXPECT_EQ(ui.messages[0].style, 16);
        EXPECT_EQ(ui.messages[0].title, "Error");

        Doc().gShowErr = false;
        ui.messages.clear();
        // The same text runs a second time on the same instance, so the failure must come out of
        // an already compiled form too.
        Evaluation off = Evaluate(postfix);
        EXPECT_TRUE(off.ok) << postfix;
        EXPECT_EQ(off.value, kMarker) << postfix;
        EXPECT_TRUE(ui.messages.empty()) << postfix;
    }

    // Expects the marker without a message whatever the switch.
    void ExpectSilent(const std::string& postfix) {
        // True comes first and false last, so the switch is left off, as after ExpectFailure.
        // Unlike there, the call must return True even while messages are on.
        for (const bool showErr : {true, false}) {
            Doc().gShowErr = showErr;
            ui.messages.clear();
            const Evaluation result = Evaluate(postfix);
            EXPECT_TRUE(result.ok) << postfix;
            EXPECT_EQ(result.value, kMarker) << postfix;
            EXPECT_TRUE(ui.messages.empty()) << postfix;
        }
    }

    RecordingUserInterface ui;
    VariableTable vars;
    Expression expression;
};

// The expected value is a float because results are compared exactly; a double constant has to be
// rounded to single precision first.
struct ValueCase {
    const char* postfix;
    float expected;
};

TEST_F(DoEvaluateTest, OperatorsWorkInSinglePrecision) {
    // The sign is a postfix token of its own: "2 (-) 3 ^ " negates 2 and then raises it, giving
    // -8. "2 3 ^ 2 ^ " is 8 squared, 64. An exponent as small as 0.0000001 counts as 0, so even a
    // zero base gives 1. A number is read up to the first character that does not fit, so "1,5 "
    // is 1 and "2.5.7 " is 2.5. "2 3 " leaves two values, and the top one is the result.
    const ValueCase cases[] = {
        {"2 3 + ", 5},
        {"2 3 - ", -1},
        {"2 3 * ", 6},
        {"1 3 / ", 1.0f / 3.0f},
        {"0.1 0.2 + ", 0.1f + 0.2f},
        {"16777216 1 + ", 16777216.0f},  // single precision drops the 1
        {"2 3 ^ 2 ^ ", 64},
        {"2 (-) 3 ^ ", -8},
        {"2 (-) 2 ^ ", 4},
        {"5 0 ^ ", 1},
        {"0 0 ^ ", 1},
        {"0 (-) 0.0000001 ^ ", 1},
        {"4 0.5 ^ ", 2},
        {"2 1 (-) ^ ", 0.5f},
        {"1,5 ", 1},
        {"2.5.7 ", 2.5f},
        {". ", 0},
        {"2 3 ", 3},
        {"3.1415926 ", 3.1415926f},
        {"2 3 + 4", 5},  // what follows the last blank is ignored
    };
    for (const ValueCase& c : cases) {
        const Evaluation result = Evaluate(c.postfix);
        EXPECT_TRUE(result.ok) << c.postfix;
        EXPECT_EQ(result.value, c.expected) << c.postfix;
    }
}

TEST_F(DoEvaluateTest, OperatorFailures) {
    // This is -8 to the power 1/3. The real cube root would be -2, but a negative base is accepted
    // only with an integer exponent.
    ExpectFailure("8 (-) 1 3 / ^ ", "A^B, B must be a integer if A is negative.");
    ExpectFailure("1 0 / ", "Devision by zero.");
    // The divisor need not be exactly 0: 0.0000005 is already small enough to be refused.
    ExpectFailure("1 0.0000005 / ", "Devision by zero.");
}

TEST_F(DoEvaluateTest, ATextWithoutTokensComputesNothing) {
    Doc().gShowErr = true;
    // A token counts only once a blank ends it, so "2" and "2+3" hold none, just like the empty
    // text. That is neither a failure nor an error: the call returns False, writes nothing and
    // shows no message although the switch is on.
    for (const char* text : {"", "2", "2+3"}) {
        const Evaluation result = Evaluate(text);
        EXPECT_FALSE(result.ok) << text;
        EXPECT_EQ(result.value, kUntouched) << text;
    }
    EXPECT_TRUE(ui.messages.empty());
}

// Both arguments are pieces of postfix text and may hold several tokens, such as "100 EXP (-)";
// the test appends the function name and the closing blank.
struct FunctionCase {
    const char* name;
    const char* argument;
    double expected;
    const char* outside;  // an argument the function refuses
    const char* failure;  // its message; nullptr for a silent failure
};

TEST_F(DoEvaluateTest, EveryFunctionInsideAndOutsideItsDomain) {
    // RND has no row because its value cannot be predicted; it has its own test. Several expected
    // values come from the reciprocal argument: ASEC of 2 is acos(1/2), which is pi / 3, and
    // ACTANH of 2 is atanh(0.5). SEC is refused at 1.5707964, where the cosine is about -4e-8 and
    // not exactly 0, so a tiny denominator counts as zero.
    const double pi = kPiDouble;
    // Functions defined everywhere are given a value beyond the single range (exp 100) to refuse.
    const FunctionCase cases[] = {
        {"SIN", "0.5", std::sin(0.5), "100 EXP", "Overflow."},
        {"COS", "0.5", std::cos(0.5), "100 EXP", "Overflow."},
        {"LOG", "2", std::log(2.0), "0.00001", "The parameter of function LOG must be larger than 0."},
        {"EXP", "1", std::exp(1.0), "100", "Overflow."},
        {"ABS", "2.5 (-)", 2.5, "100 EXP (-)", "Overflow."},
        {"ATAN", "1", std::atan(1.0), "100 EXP", "Overflow."},
        {"INT", "2.5 (-)", -3, "100 EXP", "Overflow."},
        {"SQR", "2", std::sqrt(2.0), "1 (-)", "The parameter of function SQR must be larger than or equal to 0."},
        {"TAN", "0.5", std::tan(0.5), "100 EXP", "Overflow."},
        {"SEC", "0.5", 1 / std::cos(0.5), "1.5707964", "Devision by zero."},
        {"CSEC", "0.5", 1 / std::sin(0.5), "0", "Devision by zero."},
        {"CTAN", "0.5", 1 / std::tan(0.5), "0", "Devision by zero."},
        {"ASIN", "0.5", std::asin(0.5), "2", "The expression is illegal."},
        {"ACOS", "0.5", std::acos(0.5), "2 (-)", "The expression is illegal."},
        {"ASEC", "2", pi / 3, "0.5", "The expression is illegal."},
        {"ACSEC", "2", pi / 6, "0.5 (-)", "The expression is illegal."},
        {"ACTAN", "1", pi / 4, "100 EXP", "Overflow."},
        {"SINH", "1", std::sinh(1.0), "800", "Overflow."},
        {"COSH", "1", std::cosh(1.0), "800 (-)", "Overflow."},
        {"TANH", "0.5", std::tanh(0.5), "100 EXP", "Overflow."},
        {"CTANH", "1", 1 / std::tanh(1.0), "0", nullptr},
        {"SECH", "1", 1 / std::cosh(1.0), "100 EXP", "Overflow."},
        {"CSECH", "1", 1 / std::sinh(1.0), "0", nullptr},
        {"ASINH", "1", std::asinh(1.0), "100 EXP", "Overflow."},
        {"ACOSH", "2", std::acosh(2.0), "0.5", nullptr},
        {"ATANH", "0.5", std::atanh(0.5), "1", nullptr},
        {"ASECH", "0.5", std::acosh(2.0), "0", nullptr},
        {"ACSECH", "1", std::asinh(1.0), "0", nullptr},
        {"ACTANH", "2", std::atanh(0.5), "1", nullptr},
    };
    for (const FunctionCase& c : cases) {
        const std::string inside = std::string(c.argument) + " " + c.name + " ";
        const Evaluation result = Evaluate(inside);
        EXPECT_TRUE(result.ok) << inside;
        // Allows a few units in the last place, since the expected values may come from another
        // formula than the evaluator's.
        EXPECT_FLOAT_EQ(result.value, static_cast<float>(c.expected)) << inside;

        const std::string outside = std::string(c.outside) + " " + c.name + " ";
        // The two helpers differ in what they demand with messages on, so a null message selects a
        // different contract and not just a missing text.
        if (c.failure) ExpectFailure(outside, c.failure);
        else ExpectSilent(outside);
    }
}

TEST_F(DoEvaluateTest, EndPointsAndThresholds) {
    // At exactly 1 and -1 the inverse sine and cosine are built from 3.1416, so "1 ASIN " gives
    // 1.5708 and not the closer 1.5707964. 0.0000101 lies just above the 0.00001 that LOG refuses.
    // Its expected value is computed from the float 0.0000101f because the token is held in single
    // precision before the logarithm is taken.
    const ValueCase cases[] = {
        {"1 ASIN ", static_cast<float>(3.1416 / 2)},
        {"1 (-) ASIN ", static_cast<float>(-3.1416 / 2)},
        {"1 (-) ACOS ", 3.1416f},
        {"1 ACOS ", 0},
        {"0.0000101 LOG ", static_cast<float>(std::log(static_cast<double>(0.0000101f)))},
        {"2 (-) ASEC ", static_cast<float>(2 * kPiDouble / 3)},
        {"2 (-) ACSEC ", static_cast<float>(-kPiDouble / 6)},
        {"1 (-) ACSECH ", static_cast<float>(std::asinh(-1.0))},
        {"3 (-) ACOSH ", kMarker},
    };
    for (const ValueCase& c : cases) {
        const Evaluation result = Evaluate(c.postfix);
        EXPECT_TRUE(result.ok) << c.postfix;
        EXPECT_EQ(result.value, c.expected) << c.postfix;
    }
    // ASEC and ACSEC refuse a magnitude of exactly 1, although the inverse secant of 1 is
    // mathematically 0. The argument has to lie beyond 1 on either side.
    ExpectFailure("1 ASEC ", "The expression is illegal.");
    ExpectFailure("1 (-) ACSEC ", "The expression is illegal.");
    ExpectFailure("2 ASIN ", "The expression is illegal.");
    ExpectSilent("0 CTANH ");
    ExpectSilent("1 (-) ACOSH ");
    ExpectSilent("1 (-) ATANH ");
    ExpectSilent("2 ASECH ");
}

// sqr(0) used to be refused although its own message allows 0.
TEST_F(DoEvaluateTest, SqrAcceptsZero) {
    // With messages on, a refusal would show as False and a recorded message instead of passing
    // quietly as the marker.
    Doc().gShowErr = true;
    const Evaluation result = EvaluateInfix("sqr(0)");
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.value, 0.0f);
    // A tiny positive argument must give its real root, about 0.0001, and not be treated as 0.
    EXPECT_EQ(Evaluate("0.00000001 SQR ").value, static_cast<float>(std::sqrt(static_cast<double>(0.00000001f))));
    EXPECT_TRUE(ui.messages.empty());
}

// asec and acsec used to give 2.4278684 and 0.85707194 for 2.
TEST_F(DoEvaluateTest, AsecAndAcsecAreTheTrueInverses) {
    vars.Add("x", 0);
    for (const float x : {1.5f, 2.0f, 10.0f, -1.25f, -4.0f}) {
        // Writing the value in place leaves the name and its position alone, so only the data
        // changes between the rounds.
        vars.values[0] = x;
        EXPECT_FLOAT_EQ(EvaluateInfix("asec(x)").value, static_cast<float>(std::acos(1.0 / x))) << x;
        EXPECT_FLOAT_EQ(EvaluateInfix("acsec(x)").value, static_cast<float>(std::asin(1.0 / x))) << x;
        // The round trip is looser than the checks above because the secant magnifies the rounding
        // of the angle. At x = 10 its slope is about 100, so a float step of 1.2e-7 in the angle
        // moves the result by about 1e-5; the tolerance there is 1e-4.
        EXPECT_NEAR(EvaluateInfix("sec(asec(x))").value, x, 1e-5 * std::fabs(x)) << x;
    }
}

// Values beyond the single range and 0 to a negative power used to come back as inf or NaN.
TEST_F(DoEvaluateTest, OverflowTakesTheFailurePath) {
    // The limit is the largest float, about 3.4e38. "10 40 ^ " still fits a double, while "10 400
    // ^ " exceeds that too, and both must fail alike. Operands are checked when they are taken:
    // "100 EXP 0 * " fails although a product with 0 could be called 0, "1 100 EXP / " does not
    // shrink to 0, and RND refuses an argument whose value it does not use.
    const std::pair<const char*, const char*> cases[] = {
        {"100 EXP ", "Overflow."},
        {"10 40 ^ ", "Overflow."},
        {"10 400 ^ ", "Overflow."},
        {"0 1 (-) ^ ", "Devision by zero."},
        {"0 0.5 (-) ^ ", "Devision by zero."},
        {"100000000000000000000 100000000000000000000 * ", "Overflow."},
        {"300000000000000000000000000000000000000 300000000000000000000000000000000000000 + ", "Overflow."},
        {"1 100 EXP / ", "Overflow."},
        {"100 EXP 0 * ", "Overflow."},
        {"100 EXP 1 ^ ", "Overflow."},
        {"1000000000000000000000000000000000000000 ", "Overflow."},
        {"1 1000000000000000000000000000000000000000 / ", "Overflow."},
        {"100 EXP (-) ", "Overflow."},
        {"100 EXP RND ", "Overflow."},
        {"100 SINH ", "Overflow."},
        {"100 (-) COSH ", "Overflow."},
    };
    for (const auto& [postfix, message] : cases) ExpectFailure(postfix, message);
    // The first failure counts: an overflowing sum before a division by zero or an unknown token.
    ExpectFailure("300000000000000000000000000000000000000 300000000000000000000000000000000000000 + 1 0 / + ",
                  "Overflow.");
    ExpectFailure("300000000000000000000000000000000000000 2 * FOO + ", "Overflow.");
    ExpectFailure("1 0 / 300000000000000000000000000000000000000 2 * + ", "Devision by zero.");
    // A value beyond the range that is never taken does not fail, as the stack below the top is ignored.
    EXPECT_EQ(Evaluate("100 EXP 2 ").value, 2.0f);
    // From infix texts, with messages off: the marker.
    for (const char* infix : {"exp(100)", "10^40", "0^-1", "exp(100)*0", "1/exp(100)"}) {
        // The switch is still off because every ExpectFailure above ends that way. With it on,
        // these texts would return False and the check for True would fail.
        const Evaluation result = EvaluateInfix(infix);
        EXPECT_TRUE(result.ok) << infix;
        EXPECT_EQ(result.value, kMarker) << infix;
    }
}

// Functions whose value stays in range succeed where exp(x) alone would overflow or the logarithm
// formula would cancel; SINH and COSH, whose values leave the range, still fail.
TEST_F(DoEvaluateTest, HyperbolicFunctionsOfLargeArguments) {
    // exp(800) exceeds even a double, so TANH, SECH, CTANH and CSECH must reach their limits
    // without dividing one overflow by another. For large negative x, ASINH as log(x + sqrt(x * x
    // + 1)) would subtract nearly equal numbers, and the square of -3e19 is about 9e38, beyond a
    // float. SINH of 88 is about 8e37 and fits.
    const ValueCase cases[] = {
        {"800 TANH ", 1},
        {"800 (-) TANH ", -1},
        {"30 TANH ", 1},
        {"800 SECH ", 0},
        {"800 (-) SECH ", 0},
        {"800 CTANH ", 1},
        {"800 (-) CTANH ", -1},
        {"800 CSECH ", 0},
        {"80 SECH ", static_cast<float>(1 / std::cosh(80.0))},
        {"80 (-) CSECH ", static_cast<float>(1 / std::sinh(-80.0))},
        {"88 SINH ", static_cast<float>(std::sinh(88.0))},
        {"88 (-) COSH ", static_cast<float>(std::cosh(88.0))},
        {"100000 (-) ASINH ", static_cast<float>(std::asinh(-100000.0))},
        {"30000000000000000000 (-) ASINH ", static_cast<float>(std::asinh(-3e19))},
        {"0.000001 (-) ASINH ", static_cast<float>(std::asinh(static_cast<double>(-0.000001f)))},
        {"0.001 CTANH ", static_cast<float>(1 / std::tanh(static_cast<double>(0.001f)))},
    };
    for (const ValueCase& c : cases) {
        const Evaluation result = Evaluate(c.postfix);
        EXPECT_TRUE(result.ok) << c.postfix;
        EXPECT_EQ(result.value, c.expected) << c.postfix;
    }
    // A check that does not rest on std::asinh: for large arguments the value nears -ln(2 *
    // 100000), which is -12.206073.
    EXPECT_NEAR(Evaluate("100000 (-) ASINH ").value, -12.206073, 1e-5);
    // exp(90) / 2 is about 6e38, just past the float range, whereas 88 above still succeeds.
    ExpectFailure("90 SINH ", "Overflow.");
    ExpectFailure("800 (-) COSH ", "Overflow.");
    // The reciprocal would be about 1e8 and fit a float, yet an argument this close to 0 is
    // refused, while 0.001 is accepted above.
    ExpectSilent("0.00000001 CTANH ");
    ExpectSilent("0.00000001 (-) CSECH ");
}

TEST_F(DoEvaluateTest, NonFiniteVariablesAreRefused) {
    // NaN needs a case of its own because each ordered comparison with it is false, so a test for
    // "larger than the largest float" would let it through.
    vars.Add("X", std::nanf(""));
    vars.Add("Y", HUGE_VALF);
    ExpectFailure("X 1 + ", "Overflow.");
    ExpectFailure("Y SIN ", "Overflow.");
    // No operator takes the value here, so the final result has to be checked as well as the
    // operands.
    ExpectFailure("Y ", "Overflow.");
}

// The value of a function of the argument in degrees, as the evaluator rounds it.
float InDegrees(double (*function)(double), double degrees) {
    // Both the constant 3.1416 and the rounding to float before the call matter, since the results
    // are compared exactly. For 60 degrees the angle becomes 1.0472 and the cosine about 0.499998,
    // not 0.5.
    const float radians = static_cast<float>(degrees * (3.1416 / 180));
    return static_cast<float>(function(static_cast<double>(radians)));
}

TEST_F(DoEvaluateTest, DegreeModeConvertsTheTrigonometricArguments) {
    // ATAN converts its argument like the direct functions, so "1 ATAN " is the arctangent of
    // about 0.01745, while ASIN takes its argument unconverted. "90 SIN " is exactly 1 because the
    // sine of 1.5708 differs from 1 by less than a float can show.
    const ValueCase cases[] = {
        {"90 SIN ", 1},
        {"60 COS ", InDegrees(std::cos, 60)},
        {"45 TAN ", InDegrees(std::tan, 45)},
        {"1 ATAN ", InDegrees(std::atan, 1)},
        {"60 SEC ", InDegrees([](double a) { return 1 / std::cos(a); }, 60)},
        {"30 CSEC ", InDegrees([](double a) { return 1 / std::sin(a); }, 30)},
        {"30 (-) CSEC ", InDegrees([](double a) { return 1 / std::sin(a); }, -30)},
        {"45 CTAN ", InDegrees([](double a) { return 1 / std::tan(a); }, 45)},
        {"135 CTAN ", InDegrees([](double a) { return 1 / std::tan(a); }, 135)},
        {"1 ASIN ", static_cast<float>(3.1416 / 2)},  // inverse functions answer in radians
        {"1 EXP ", static_cast<float>(std::exp(1.0))},
    };
    for (const ValueCase& c : cases) {
        const Evaluation result = Evaluate(c.postfix, true);
        EXPECT_TRUE(result.ok) << c.postfix;
        EXPECT_EQ(result.value, c.expected) << c.postfix;
    }
    // 3.1416 is not pi: only 0 makes a denominator vanish.
    EXPECT_EQ(Evaluate("90 SEC ", true).value, InDegrees([](double a) { return 1 / std::cos(a); }, 90));
    for (const char* refused : {"0 CSEC ", "0 CTAN "}) {
        SCOPED_TRACE(refused);
        ExpectFailure(refused, "Devision by zero.");
    }
    // The same text ran in degrees above. The mode belongs to the call and must not be frozen into
    // the compiled form.
    EXPECT_EQ(Evaluate("90 SIN ", false).value, static_cast<float>(std::sin(90.0)));
}

TEST_F(DoEvaluateTest, RndIgnoresItsArgumentAndMovesOn) {
    // -1 lies outside the range of RND, so the first value cannot count as a repeat.
    float previous = -1;
    int repeats = 0;
    for (int i = 0; i < 200; ++i) {
        const Evaluation result = Evaluate(std::to_string(i) + " RND ");
        ASSERT_TRUE(result.ok);
        EXPECT_GE(result.value, 0.0f);
        EXPECT_LT(result.value, 1.0f);
        repeats += result.value == previous;
        previous = result.value;
    }
    // Equal neighbours may turn up by chance, so a few are tolerated. A generator stuck on one
    // value would give 199 repeats.
    EXPECT_LT(repeats, 3);
}

TEST_F(DoEvaluateTest, VariablesAreFoundWithoutCaseFirstMatchWinning) {
    // The two names differ only in case, so both "X " and "x " must find the first entry, 2.5, and
    // the 7 is out of reach.
    vars.Add("x", 2.5f);
    vars.Add("X", 7);
    vars.Add("Rate", 3);
    const ValueCase cases[] = {{"X ", 2.5f}, {"x ", 2.5f}, {"RATE ", 3}, {"rate x * ", 7.5f}};
    for (const ValueCase& c : cases) EXPECT_EQ(Evaluate(c.postfix).value, c.expected) << c.postfix;
}

TEST_F(DoEvaluateTest, ConvertedTextsEvaluateEndToEnd) {
    vars.Add("X", 2);
    vars.Add("Y", 3);
    // The postfix field carries infix text here. The sign binds looser than the power, so "-2^2"
    // is -4. Powers group from the left: "x^y^2" is (2^3)^2 = 64 and not 2^9 = 512. "sin x^2"
    // squares the sine instead of taking the sine of 4, and its expected value rounds the sine to
    // float before squaring, as the evaluator does between steps.
    const ValueCase cases[] = {
        {"2*(x+1)", 6},
        {"-2^2", -4},
        {"2x^2+3x-1", 13},
        {"x^y^2", 64},
        {"-x*y", -6},
        {"sin x^2", static_cast<float>(std::pow(static_cast<float>(std::sin(2.0)), 2))},
        {"abs(-y)/x", 1.5f},
        {"pi", 3.1415926f},
        {"2 pi x", static_cast<float>(2 * 3.1415926f) * 2},
    };
    for (const ValueCase& c : cases) EXPECT_EQ(EvaluateInfix(c.postfix).value, c.expected) << c.postfix;
}

// Checks both the number and the text of the error. An exception of a type other than ObjectError
// is not caught here and makes the test fail by itself.
void ExpectObjectError(const std::function<void()>& call, int32_t offset, const std::string& description) {
    try {
        call();
        ADD_FAILURE() << "no error raised";
    } catch (const ObjectError& e) {
        EXPECT_EQ(e.offset(), offset);
        EXPECT_EQ(e.what(), description);
    }
}

TEST_F(DoEvaluateTest, MissingOperandsAndUnknownTokensRaise) {
    // In "1 2 + * " the sum uses up both operands and leaves one value, so the multiplication
    // finds the stack empty at its second pop.
    for (const char* text : {"SIN ", "1 + ", "+ ", "(-) ", "1 2 + * "}) {
        ExpectObjectError([&] { Evaluate(text); }, 1011, "Pop method invoked on empty stack");
    }
    ExpectObjectError([&] { Evaluate("FOO "); }, 1002, "Bad token in Evaluate: FOO");
    // Function names must be in capitals, unlike variable names, which are matched without case.
    ExpectObjectError([&] { Evaluate("2 sin "); }, 1002, "Bad token in Evaluate: sin");
    // Two blanks in a row enclose an empty token, which is why the message ends after the colon.
    ExpectObjectError([&] { Evaluate("2  + "); }, 1002, "Bad token in Evaluate: ");
    // A failure met before the bad token ends the evaluation first.
    Doc().gShowErr = false;
    EXPECT_EQ(Evaluate("1 0 / FOO ").value, kMarker);
    EXPECT_EQ(Evaluate("1 0 / + ").value, kMarker);
}

TEST_F(DoEvaluateTest, ValuesShorterThanTheNamesRaiseASubscriptError) {
    // The lists are set directly because Add would extend both together. Y is found among the
    // names at index 1, but there is no value at that index, so the error comes from reading the
    // value and not from the name lookup.
    vars.names = {"X", "Y"};
    vars.values = {1};
    EXPECT_EQ(Evaluate("X ").value, 1.0f);
    EXPECT_THROW(Evaluate("Y "), SubscriptError);
}

// One instance evaluates several texts and tables in turn: the compiled form must follow each change.
TEST_F(DoEvaluateTest, TheCompiledFormFollowsTheTextAndTheTable) {
    vars.Add("X", 1);
    vars.Add("Y", 10);
    EXPECT_EQ(Evaluate("X Y - ").value, -9.0f);
    vars.values[0] = 2;
    // Only a value changed, so the text need not be compiled again, but the new 2 must be read: 2
    // - 10 = -8.
    EXPECT_EQ(Evaluate("X Y - ").value, -8.0f);
    EXPECT_EQ(Evaluate("X Y + ").value, 12.0f);
    EXPECT_EQ(Evaluate("X Y - ").value, -8.0f);

    EXPECT_EQ(Evaluate("X Y / ").value, 0.2f);

    // Texts compiled earlier resolve again against renamed entries; the first match wins.
    vars.names = {"Y", "X"};
    // After the swap X stands for the second entry, 10, and Y for the first, 2, so 10 / 2 = 5.
    // Positions kept from the old table would still give 0.2.
    EXPECT_EQ(Evaluate("X Y / ").value, 5.0f);
    EXPECT_EQ(Evaluate("X Y - ").value, 8.0f);
    vars.names = {"x", "y"};
    EXPECT_EQ(Evaluate("X Y - ").value, -8.0f);
    vars.names = {"x", "x"};
    // Y has vanished from a table of unchanged length, so comparing sizes alone would miss the
    // change.
    EXPECT_THROW(Evaluate("X Y - "), ObjectError);
}

TEST_F(DoEvaluateTest, TheCompiledFormFollowsNamesAddedAndRemoved) {
    vars.Add("A", 1);
    vars.Add("X", 2);
    EXPECT_EQ(Evaluate("X ").value, 2.0f);
    // An earlier entry now bears the same name. The entry used before still matches, but the first
    // match has to win, so the value changes from 2 to 1.
    vars.names[0] = "X";
    EXPECT_EQ(Evaluate("X ").value, 1.0f);
    vars.names[0] = "A";
    vars.Add("Z", 5);  // entries after the one used change nothing
    EXPECT_EQ(Evaluate("X ").value, 2.0f);

    EXPECT_THROW(Evaluate("W "), ObjectError);
    // The name was unknown a moment ago. That finding must not be kept, or the new entry would go
    // unnoticed.
    vars.Add("W", 6);
    EXPECT_EQ(Evaluate("W ").value, 6.0f);
    // Names and values shrink together, so the error expected next is the unknown name and not a
    // missing value.
    vars.names.pop_back();
    vars.values.pop_back();
    EXPECT_THROW(Evaluate("W "), ObjectError);
}

TEST_F(DoEvaluateTest, AFreshInstanceAndAReusedOneAgree) {
    vars.Add("X", 0.5f);
    const char* texts[] = {"X SIN ", "X 2 ^ 1 + ", "X LOG ", "X (-) EXP 3 * ", "X ASEC "};
    for (int round = 0; round < 3; ++round) {
        for (const char* text : texts) {
            // Has compiled nothing before and so gives the reference result for this text and
            // these values.
            Expression fresh;
            float expected = kUntouched;
            const bool ok = fresh.DoEvaluate(text, false, vars, expected);
            const Evaluation reused = Evaluate(text);
            EXPECT_EQ(reused.ok, ok) << text;
            EXPECT_EQ(reused.value, expected) << text;
        }
        // X runs through 0.5, 1.25 and 2, so ASEC fails in the first round and succeeds in the
        // later ones: the reused instance must not hold on to an earlier failure.
        vars.values[0] += 0.75f;
    }
}

}  // namespace
