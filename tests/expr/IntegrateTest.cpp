// Tests of the integration of expression texts and of single integrand values.
#include "expr/Integration.h"

#include "document/DocumentContainer.h"
#include "support/RecordingUserInterface.h"

#include "IntegralFamilySupport.h"
#include "PolishTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

const float kPi = static_cast<float>(std::acos(-1.0));

// The integral and the integrand's value in a document without variables, unless given.
float Integrate(float lower, float upper, const std::string& text, int kind, const VariableTable& document = {}) {
    return Integration::Integrate(lower, upper, text, kind, document);
}
float FunValue(const std::string& text, float x, int kind) { return Integration::FunValue(text, x, kind, {}); }

enum class Expect { Value, ValueOrUndefined, Undefined };

// The integral of a curve, or its length, from lower to upper: the exact negative with the bounds
// exchanged, and within the tolerance of the value expected, or undefined where the row allows it.
void ExpectBothWays(const std::string& curve, bool length, float lower, float upper, Expect expect, double expected,
                    double tolerance) {
    SCOPED_TRACE(std::string(length ? "length of " : "integral of ") + curve + " from " + std::to_string(lower) +
                 " to " + std::to_string(upper));
    const std::string integrand = length ? "sqr((" + polish_test::DerivativeText(curve, "x") + ")^2+1)" : curve;
    const float value = Integrate(lower, upper, integrand, 1);
    EXPECT_EQ(Integrate(upper, lower, integrand, 1), value == Integration::kUndefined ? value : -value)
        << "the forward value negated";
    if (expect == Expect::Undefined || (expect == Expect::ValueOrUndefined && value == Integration::kUndefined)) {
        EXPECT_EQ(value, Integration::kUndefined);
        return;
    }
    EXPECT_NEAR(value, expected, tolerance);
}

// A row right to 1e-5 of the integral of |f| beside it (magnitude), in both orders of the bounds.
struct RightRow {
    const char* curve;
    float lower, upper;
    double expected, magnitude;
};

void ExpectRightBothWays(std::initializer_list<RightRow> rows) {
    for (const RightRow& row : rows)
        ExpectBothWays(row.curve, false, row.lower, row.upper, Expect::Value, row.expected, 1e-5 * row.magnitude);
}

struct IntegralCase {
    const char* integrand;
    int kind;
    float lower;
    float upper;
    double expected;
    double tolerance;
};

TEST(IntegrateTest, KnownIntegrals) {
    const float root5 = std::sqrt(5.0f);
    const IntegralCase cases[] = {
        {"3", 1, 1, 4, 9, 0},
        {"2*x+1", 1, 0, 2, 6, 0},
        {"x^3-x", 1, -1, 2, 2.25, 2e-6},
        {"sin(x)", 1, 0, kPi, 2, 2e-6},
        {"exp(x)", 1, 0, 1, std::exp(1.0) - 1, 2e-6},
        {"0.5*(2)^2", 2, 0, 2 * kPi, 4 * kPi, 1e-5},             // area of the circle r = 2
        {"0.5*(2*cos(a))^2", 2, -kPi / 2, kPi / 2, kPi, 1e-5},  // circle r = 2 cos a, radius 1
        {"sqr((2)^2+(0)^2)", 2, 0, 2 * kPi, 4 * kPi, 1e-5},      // length of the circle r = 2
        {"sqr((2)^2+1)", 1, 0, 3, 3 * root5, 1e-5},              // length of y = 2x + 1
        {"1000*cos(x)^2", 1, -20, 20, 20000 + 500 * std::sin(40.0), 0.05},
        {"x^3", 1, 0, 100, 25e6, 25e6 * 1e-6},
    };
    for (const IntegralCase& c : cases)
        EXPECT_NEAR(Integrate(c.lower, c.upper, c.integrand, c.kind), c.expected, c.tolerance) << c.integrand;
}

// The halving of the trapezoid rule stopped once two estimates were within 0.001 of each other:
// x^2 on 0..1 came out 0.33349609375, the lengths below 6.097, 5.716 and 2.592.
TEST(IntegrateTest, ReachesTheAccuracyBeyondTheFirstAgreeingEstimates) {
    EXPECT_NEAR(Integrate(0, 1, "x^2", 1), 1.0 / 3, 1e-6);
    const IntegralCase lengths[] = {
        {"exp(sin(x))-1.8", 1, -2.5f, 2.13f, 5.772849, 5e-5},  // 5.7729 as rounded from 5.77285
        {"0.3*sin(2.4*x+0.8)-0.8", 1, -3.88f, 1.37f, 5.875055, 5e-5},
        {"cos(2*a)", 2, 3.5f, 5.14f, 2.531542, 2.5e-5},
    };
    for (const IntegralCase& c : lengths) {
        const std::string variable = c.kind == 2 ? "a" : "x";
        const std::string derivative = polish_test::DerivativeText(c.integrand, variable);
        const std::string integrand = c.kind == 2 ? "sqr((" + std::string(c.integrand) + ")^2+(" + derivative + ")^2)"
                                                  : "sqr((" + derivative + ")^2+1)";
        EXPECT_NEAR(Integrate(c.lower, c.upper, integrand, c.kind), c.expected, c.tolerance) << c.integrand;
    }
}

// The rule never samples the bounds: an integrand undefined only there keeps its integral.
TEST(IntegrateTest, IntegrandFailingOnlyAtABound) {
    const IntegralCase cases[] = {
        {"x*log(x)", 1, 0, 1, -0.25, 5e-5},
        {"log(x)", 1, 0, 2, 2 * std::log(2.0) - 2, 5e-5},
        {"log(x)", 1, 2, 0, 2 - 2 * std::log(2.0), 5e-5},
        {"1/sqr(x)", 1, 0, 4, 4, 5e-5},
        {"1/sqr(1-x)", 1, 0, 1, 2, 2e-3},  // single precision comes no nearer than 6e-8 to 1
        // The evaluator's logarithm stops at arguments of 1e-5, here 1e-4 from the zero.
        {"log(x/10)", 1, 0, 1, std::log(0.1) - 1, 1e-4},
        {"log(abs(x)/10)", 1, -1, 1, 2 * (std::log(0.1) - 1), 2e-4},
    };
    for (const IntegralCase& c : cases)
        EXPECT_NEAR(Integrate(c.lower, c.upper, c.integrand, c.kind), c.expected, c.tolerance) << c.integrand;
    const double rootLength = (2 * std::sqrt(5.0) + std::asinh(2.0)) / 4;  // y = sqr(x) from 0 to 1
    const std::string rootSlope = polish_test::DerivativeText("sqr(x)", "x");
    const std::string shiftedRootSlope = polish_test::DerivativeText("sqr(x-1)", "x");
    EXPECT_NEAR(Integrate(0, 1, "sqr((" + rootSlope + ")^2+1)", 1), rootLength, 5e-5);
    EXPECT_NEAR(Integrate(1, 2, "sqr((" + shiftedRootSlope + ")^2+1)", 1), rootLength, 2e-3);
}

TEST(IntegrateTest, BoundsEqualOrExchanged) {
    EXPECT_EQ(Integrate(1.5f, 1.5f, "x^2", 1), 0.0f);
    EXPECT_EQ(Integrate(1, 0, "x^2", 1), -Integrate(0, 1, "x^2", 1));
}

// A bound that is no finite single has no integral (the survey of such a range never ended).
TEST(IntegrateTest, ABoundBeyondTheSingleRangeHasNoIntegral) {
    for (const float bound : {HUGE_VALF, -HUGE_VALF, NAN}) {
        EXPECT_EQ(Integrate(0, bound, "x", 1), Integration::kUndefined) << bound;
        EXPECT_EQ(Integrate(bound, 1, "x", 1), Integration::kUndefined) << bound;
    }
}

TEST(IntegrateTest, ArcLengthFromADerivativeText) {
    const std::string derivative = polish_test::DerivativeText("x^2/2", "x");
    const float length = Integrate(0, 1, "sqr((" + derivative + ")^2+1)", 1);
    EXPECT_NEAR(length, (std::sqrt(2.0) + std::asinh(1.0)) / 2, 1e-3);
}

// Integrals and lengths that came out as numbers where they have none, wrong, or without a value
// where they have one: a symmetric range cancelled an odd pole's estimates, the Gauss and Kronrod
// estimates agreed on a wrong length where the slope turns, a sample in the evaluator's failure
// window at an integrable point, end stretches without a value taken for rounding, and a stretch
// where terms cancel to their rounding held to that rounding's own magnitude, not to the whole's.
TEST(IntegrateTest, ValuesOrNoValueWhereTheEstimatesMisled) {
    const auto length = [](const std::string& f) {
        return "sqr((" + polish_test::DerivativeText(f, "x") + ")^2+1)";
    };
    const double undefined = Integration::kUndefined;
    const IntegralCase cases[] = {
        {"tan(x)", 1, -2, 2, undefined, 0},
        {"x/(x^2-1)+1", 1, -3, 3, undefined, 0},
        {"log(abs(x))", 1, -1, 1, -2, 2e-5},
        {"log(abs(x))", 1, -1, 2, 2 * std::log(2.0) - 3, 2.4e-5},
        {"(x-0.3)/abs(x-0.3)", 1, -1, 2, 0.4, 3e-5},
        {"(abs(x-1.6)+x-1.6)/2", 1, -1, 2, 0.08, 1e-6},
        {"sqr(x)", 1, -0.0005f, 5, undefined, 0},
        {"log(x)", 1, -0.00005f, 5, undefined, 0},
    };
    for (const IntegralCase& c : cases) {
        SCOPED_TRACE(std::string(c.integrand) + " from " + std::to_string(c.lower) + " to " + std::to_string(c.upper));
        const float value = Integrate(c.lower, c.upper, c.integrand, c.kind);
        if (c.expected == undefined)
            EXPECT_EQ(value, Integration::kUndefined);
        else
            EXPECT_NEAR(value, c.expected, c.tolerance);
    }
    const struct {
        const char* curve;
        float lower, upper;
        double expected;
    } lengths[] = {
        {"133.185*(x+2.71)^2", -5.11f, -1.35f, 1013.5123},
        {"500.363*(x-2.55)^2", 1.51f, 4.54f, 2522.6885},
        {"1.5*(x+0.33)^2", -1.92f, 1.65f, 10.629300},
    };
    for (const auto& c : lengths)
        EXPECT_NEAR(Integrate(c.lower, c.upper, length(c.curve), 1), c.expected, 1e-5 * c.expected) << c.curve;
}

// Kind 1 runs X and kind 2 runs A; the other names of the integrand are 0; other kinds give 0.
TEST(IntegrateTest, KindChoosesTheRunningVariable) {
    const IntegralCase cases[] = {
        {"x+u+v+y+a+r+1", 1, 0, 2, 4, 0},
        {"x+u+v+y+a+r+1", 2, 0, 2, 4, 0},
        {"x", 3, 0, 2, 0, 0},
    };
    for (const IntegralCase& c : cases)
        EXPECT_EQ(Integrate(c.lower, c.upper, c.integrand, c.kind), c.expected) << c.kind;
    EXPECT_EQ(FunValue("x*10+a", 2.5f, 1), 25.0f);
    EXPECT_EQ(FunValue("x*10+a", 2.5f, 2), 2.5f);
    EXPECT_EQ(FunValue("x", 2.5f, 0), 0.0f);
}

// An integrand that is undefined on part of the range, or whose integral diverges, has no integral,
// whatever the switch.
TEST(IntegrateTest, UndefinedSampleOrDivergenceMakesTheIntegralUndefined) {
    RecordingUserInterface ui;
    const IntegralCase cases[] = {
        {"sqr(x)", 1, -1, 1, 0, 0},    {"1/x", 1, -1, 1, 0, 0},     {"log(x)", 1, -1, 1, 0, 0},
        {"sqr(x-0.6)", 1, 0, 1, 0, 0}, {"exp(x)", 1, 0, 200, 0, 0}, {"1/x", 1, 0, 1, 0, 0},
        {"1/x^2", 1, 0, 1, 0, 0},      {"tan(x)", 1, 0, 2, 0, 0},   {"1/(1-x)", 1, 0, 1, 0, 0},
        {"1/(x-1)^2", 1, 0, 3, 0, 0},
    };
    for (const IntegralCase& c : cases)
        EXPECT_EQ(Integrate(c.lower, c.upper, c.integrand, c.kind), Integration::kUndefined) << c.integrand;
    EXPECT_TRUE(ui.messages.empty());

    Doc().gShowErr = true;
    EXPECT_EQ(Integrate(-1, 1, "1/x", 1), Integration::kUndefined);
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST(IntegrateTest, SyntaxErrorIsShownOnceAndGivesUndefined) {
    RecordingUserInterface ui;
    EXPECT_EQ(Integrate(0, 1, "x+", 1), Integration::kUndefined);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Syntax Error");

    ui.messages.clear();
    EXPECT_EQ(Integrate(0, 1, "", 1), Integration::kUndefined);
    EXPECT_EQ(FunValue("2*q", 1, 1), Integration::kUndefined);
    EXPECT_EQ(ui.messages.size(), 1u);
}

// Estimates that never settle end after a bounded number of pieces, without a value: the error is
// never within the accuracy.
TEST(IntegrateTest, PiecesAreBounded) { EXPECT_EQ(Integrate(0, 1, "1000*rnd(x)", 1), Integration::kUndefined); }

// An integral or a length of y = curve over x, with the value it must give (or undefined); the
// bounds exchanged must give exactly the value negated.
struct AnalysisCase {
    const char* curve;
    bool length;  // the length of y = curve, else its integral
    float lower, upper;
    double expected, tolerance;
};

void ExpectAnalyses(std::initializer_list<AnalysisCase> cases) {
    for (const AnalysisCase& c : cases) {
        SCOPED_TRACE(std::string(c.length ? "length of " : "integral of ") + c.curve + " from " +
                     std::to_string(c.lower) + " to " + std::to_string(c.upper));
        const std::string integrand =
            c.length ? "sqr((" + polish_test::DerivativeText(c.curve, "x") + ")^2+1)" : std::string(c.curve);
        const float value = Integrate(c.lower, c.upper, integrand, 1);
        EXPECT_EQ(Integrate(c.upper, c.lower, integrand, 1), value == Integration::kUndefined ? value : -value)
            << "the forward value negated";
        if (c.expected == Integration::kUndefined) {
            EXPECT_EQ(value, Integration::kUndefined);
        } else {
            EXPECT_NEAR(value, c.expected, c.tolerance);
        }
    }
}

// Integrals and lengths that showed a number where there is none, or none where there is one:
// exchanged bounds compared each end with the other end's samples, a pole beside a large smooth
// part was taken for an integrable point, the piece budget returned estimates whatever their error,
// stretches without a value fell between the nodes, and staircases symmetric about a piece's middle
// agreed with every check. Every row has its value now: the peak, the fast sines and the staircases
// read undefined before the grid set the first pieces.
TEST(IntegrateTest, ANumberOnlyWhereTheIntegralHasOne) {
    const double undefined = Integration::kUndefined;
    ExpectAnalyses({
        {"log(x-1)", false, 2, 1, 1, 2e-5},
        {"x*log(x)", true, 1, 0, -1.3143907, 2e-5},
        {"x^(-0.9)", false, 1, 0, -10, 5e-3},  // single precision comes no nearer than 1e-30 to 0
        {"sin(x)+x^2", false, 3, 0, -10.98999, 5e-5},
        {"1000+1/(x-0.3)", false, -10, 10, undefined, 0},
        {"100*x^2+1/(x-0.3)", false, -10, 10, undefined, 0},
        {"10000-1/(x-1.071)", false, -3.299f, 5.241f, undefined, 0},
        {"1000*x^2+1/(x-1)^2", false, -6, 6, undefined, 0},
        {"10*x^2+100*exp(-10000*(x+2.127)^2)", false, -5.61f, 0.21f, 590.33164, 6e-3},
        {"sin(1500*x)+0.1", false, 0, 12, 1.2005050, 2e-4},
        {"2*sin(100*x)", true, -2.12f, 5.16f, 927.4846, 1e-2},
        {"sqr((x-2.442)^2-0.00221)^2", false, 1.122f, 5.132f, undefined, 0},
        {"sqr(abs(x-1.731)-0.00025)", false, 0.391f, 6.011f, undefined, 0},
        {"sqr(x-2.363)", false, 2.3629928f, 4.683f, undefined, 0},
        {"int(0.5*x-0.41)", false, -2.18f, 5.72f, -0.2, 1e-4},
        {"int(3*x)", false, -0.93f, 1.86f, 2.51, 1e-4},
    });
}

// Integrals and lengths a user meets: oscillations and staircases over many periods or steps, a
// singular point at a bound or just outside it, a pole beside a large constant, and stretches
// without a value a few rounding allowances wide. Each also with the bounds exchanged.
TEST(IntegrateTest, ExamplesOfTheAnalyses) {
    const double undefined = Integration::kUndefined;
    ExpectAnalyses({
        {"abs(sin(30*x))", false, -6, 6, 7.626769, 1e-4},
        {"sin(10*x)", true, 0, 100, 650.141741, 7e-3},
        {"int(10*x)", false, -6, 6, -6, 4e-3},
        {"int(6*x)", false, -5.61f, 5.38f, -13.080001, 2e-3},
        {"sin(300*x)+1", false, -8, -7.9f, 0.1021960, 1e-5},
        {"0.1*sqr(x-2.5)", true, 2.5f, 3.5f, 1.0104730, 3e-5},
        {"1/(x-1)", false, 1.0001f, 2, 9.2101744, 1e-4},
        {"(x-1)^(-0.7)", false, 1, 2, 10.0 / 3, 3e-4},
        // A seventh of it within 1e-5 of 0, where no logarithm has a value.
        {"x^(-0.7)*log(x)", false, 0, 1, -100.0 / 9, 1e-4},
        {"3000000+1/(x-0.3)", false, 0.3f, 0.302f, undefined, 0},
        {"log(x-0.1)", false, 0.099999f, 1, undefined, 0},
        {"sqr(abs(x-1.731)-0.000001)", false, 0.391f, 6.011f, undefined, 0},
    });
}

// Powers and logarithms whose arithmetic leaves no value right beside their point (a square rounded
// to 0 under a divisor or a logarithm, a square beyond the single range): the fit of the samples
// beyond supplies it. A power of 0.9 holds 3% of its integral within 3e-8 of 0; the length of x^0.1
// holds 0.01 within 1e-20 of 0, where the slope's square overflows. A logarithm times a power as
// strong as -0.9, squared or not, has its integral; growth as fast as 1/x has none.
TEST(IntegrateTest, AStretchRefusedBesideAPointIsTheFitsPart) {
    const double undefined = Integration::kUndefined;
    ExpectAnalyses({
        {"1/x^0.8", false, 0, 1, 5, 5e-5},
        {"1/x^0.9", false, 0, 1, 10, 1e-4},
        {"3/x^0.9", false, 0, 1, 30, 3e-4},
        {"1/abs(x)^0.8", false, -1, 1, 10, 1e-4},
        {"1/abs(x-1.5)^0.9", false, 0, 2, 19.7441274, 2e-4},
        {"sin(x)/abs(x-1.67)^0.9", false, 1, 2, 18.3735639, 2e-4},
        {"exp(x)/abs(x-1.67)^0.9", false, 1, 2, 97.5065995, 1e-3},
        {"sqr(sqr(sqr(x)))", true, 0, 1, 1.7201452, 1.7e-3},
        {"x^0.1", true, 0, 1, 1.7544094, 1.8e-5},
        {"x^0.1", true, 0, 2, 2.7570657, 2.8e-5},
        {"x^(-0.8)*log(x)", false, 0, 1, -25, 2.5e-2},
        {"log(x)/x^0.85", false, 0, 1, -1 / (0.15 * 0.15), 4.4e-2},
        {"x^(-0.9)*log(x)", false, 0, 1, -100, 1e-3},
        {"log(x^2)/x^0.85", false, 0, 1, -2 / 0.0225, 1e-3},
        {"1/x^2", false, 0, 1, undefined, 0},
        {"log(x^2)/x", false, 0, 1, undefined, 0},
        {"(x^2)^(-1/3)", false, -1, 1, 6, 1e-4},
        {"log(abs(x-1.8981))", false, -8.1019001f, 1.89811194f, 13.0257041, 1e-4},
        {"x^(-0.6)*log(x)^2", false, 0, 1, 31.25, 3e-4},
        {"x^(-0.7)*log(x)^2", false, 0, 1, 2 / 0.027, 7e-4},
    });
}

// Beside a point where the integrand's own arithmetic rounds the values to exactly 0 (1 - cos(x) is 0
// for |x| below 2.44e-4) the part comes from the fit of the samples beyond, not from the zeros; a
// function that is 0 beside its point keeps that 0, and zeros beside a bound that is not the point
// give no fitted part.
TEST(IntegrateTest, ZerosTheArithmeticRoundsBesideAPointAreTheFitsPart) {
    struct Row {
        const char* curve;
        float lower, upper;
        Expect expect;
        double expected, tolerance;
    };
    for (const Row& row : std::initializer_list<Row>{
             {"(1-cos(x))/x^2", -1, 1, Expect::Value, 0.972770752470645, 1e-5},
             {"(1-cos(x))/x^2.5", 0, 0.5f, Expect::Value, 0.704174100541614, 1e-4},
             {"(1-cos(x))/x^2.5", 0, 5, Expect::Value, 1.6268360456389, 1e-4},
             {"(exp(x)-1)/x^1.5", 0, 1, Expect::Value, 2.41404332671064, 2.4e-5},
             {"int(x)/x^1.5", 0, 100, Expect::Value, 17.1792076495683, 1.7e-4},
             {"(1-cos(x))/x^2.5", 0.0001f, 1, Expect::ValueOrUndefined, 0.973638, 1e-3},
         })
        ExpectBothWays(row.curve, false, row.lower, row.upper, row.expect, row.expected, row.tolerance);
}

// Corners (c, k) of y = s x + the sum of k |x - c|, written as k sqr((x - c)^2).
using Corners = std::vector<std::pair<float, float>>;
const Corners kCorners = {{-4.1f, 0.3f}, {-3.4f, -0.2f}, {-2.7f, 0.5f}, {-2.0f, 0.15f}, {-1.3f, -0.4f}, {-0.6f, 0.25f},
                          {0.1f, 0.35f},  {0.8f, -0.3f},  {1.5f, 0.2f},  {2.2f, 0.45f}, {2.9f, -0.25f}, {3.6f, 0.1f}};
// Twelve corners whose length read undefined: beside a corner the sum's rounding made a jump of a few
// units of the last place that cut a sliver too narrow for the stretch without a value at its end.
const Corners kCloseCorners = {{1.16f, -1.65f},  {2.246f, -0.24f}, {-2.037f, -0.34f}, {3.72f, -1.99f},
                               {2.403f, 0.54f},  {-0.095f, 2.79f}, {0.789f, 1.58f},   {3.575f, 1.39f},
                               {-3.891f, -0.66f}, {-1.809f, 0.61f}, {3.022f, -1.72f},  {-3.622f, -2.97f}};

std::string CornersCurve(const Corners& corners) {
    std::string text;
    for (const auto& [c, k] : corners) {
        char term[64];
        std::snprintf(term, sizeof term, "%+.9g*sqr((x%+.9g)^2)", double(k), -double(c));
        text += term;
    }
    return text.substr(text[0] == '+' ? 1 : 0) + "-0.36*x";
}

double CornersLength(const Corners& corners, double from, double to) {
    return integral_families::CornersLength(corners, -0.36, from, to).first;
}

// Integrals and lengths with a singular point at or near a bound or far from 0, a step near a
// bound, a fast chirp and curves with corners or a vertical tangent, each against its value within
// 1e-3 of the integral of |f| (a staircase within its rounding), both orders of the bounds. A few
// have no number the samples can give: a pole of order 4 whose divisor the evaluator refuses over
// most of the integral, x^-0.97 whose integral lies mostly nearer to its point than single precision
// reaches; those may read undefined but never show a wrong number.
TEST(IntegrateTest, SingularPointsStepsAndChirps) {
    struct Row {
        std::string curve;
        bool length;
        float lower, upper;
        double expected, magnitude;
        Expect expect;
        bool staircase;
    };
    const Row rows[] = {
        {"(x-1000)^(-0.3)", false, 1000, 1001, 1.4285714, 1.4285714, Expect::Value, false},
        {"(x-3.7)^(-0.3)", false, 3.7f, 3.701f, 0.011346972, 0.011346972, Expect::Value, false},
        {"log(abs(x-54.43))", false, 54.42f, 55.73f, -1.0149882, 1.0971349, Expect::Value, false},
        {"100+1/sqr(abs(x-30.86))", false, 30.8407f, 30.86f, 2.207898, 2.207898, Expect::Value, false},
        {"log(abs(sin(x)))", false, 5.48f, 72.27f, -46.808735, 46.808735, Expect::Value, false},
        {"(x-0.5714)^(-0.97)", false, 0.5714f, 0.5732f, 27.57636, 27.57636, Expect::ValueOrUndefined, false},
        {"(x-100)^(-0.7)", false, 100, 100.1f, 1.670616, 1.670616, Expect::Value, false},
        {"log(x-556.6)/sqr(x-556.6)", false, 556.6f, 557.401f, -3.977135, 3.977135, Expect::Value, false},
        {"x^(-0.5)*log(x)", false, 0, 0.00847f, -1.246347, 1.246347, Expect::Value, false},
        {"abs(x-1.531)^(-0.7)", false, -1.419f, 3.761f, 8.851363, 8.851363, Expect::Value, false},
        {"1/(x-0.469)^4", false, -1.491f, 0.468999f, 3.204e17, 3.204e17, Expect::ValueOrUndefined, false},
        {"1/(x-3.623)", false, 3.62301f, 3.75101f, 9.455922, 9.455922, Expect::Value, false},
        {"1/(x-44.21)", false, 44.21f, 44.322f, 0, 0, Expect::Undefined, false},
        {"int(0.37*x+0.5)", false, -4.06f, -0.79f, -2.7145945, 2.7145945, Expect::Value, true},
        {"int(x)", false, -1.001f, 0.5f, -1.0020001, 1.0020001, Expect::Value, true},
        {"sin(20*x^2)", false, 38.74f, 41.49f, 0.000934329, 1.7509115, Expect::Value, false},
        {"sqr(7.84-(x+2.81)^2)", true, -2.81f, -0.01f, 4.3975429, 4.3975429, Expect::Value, false},
        {CornersCurve(kCorners), true, -4.5f, 3.9f, CornersLength(kCorners, -4.5, 3.9), CornersLength(kCorners, -4.5, 3.9),
         Expect::Value, false},
        {CornersCurve(kCloseCorners), true, -4.5f, 3.9f, CornersLength(kCloseCorners, -4.5, 3.9),
         CornersLength(kCloseCorners, -4.5, 3.9), Expect::Value, false},
        // Three cusps: an end fit of the wrong shape settled the whole piece beside the first.
        {"0.47*((x+1.189)^2)^(1/3)+1.15*((x-1.861)^2)^(1/3)+0.14*((x-3.657)^2)^(1/3)", true, -1.26f, 4.31f, 7.305561,
         7.305561, Expect::Value, false},
        // Two end fits agreed by chance on an oscillation at a bound, and replaced the rule's piece.
        {"sin(3000*x)+1.01", false, -5.47f, -5.11f, 0.3633752, 0.3633752, Expect::Value, false},
        // 191 singular points: a first piece failing beside one gave up the first pieces' budget.
        {"log(abs(sin(30*x)))", false, -10, 10, -13.86396, 13.86396, Expect::Value, false},
        {"log(abs(x-1.731)-0.000001)", false, 0.391f, 6.011f, 0, 0, Expect::Undefined, false},
    };
    for (const Row& row : rows)
        ExpectBothWays(row.curve, row.length, row.lower, row.upper, row.expect, row.expected,
                       (row.staircase ? 1e-5 : 1e-3) * row.magnitude);
}

// A pole just beyond a bound whose divisor the evaluator refuses on a stretch reaching into the
// range: the stretch is the pole's, outside, and the range has its integral, at either bound, both
// orders of the bounds.
TEST(IntegrateTest, APoleJustBeyondABoundWhoseStretchReachesInHasAnIntegral) {
    struct Row {
        const char* curve;
        double pole;  // as the evaluator reads it, a single
        int order;
        float lower, upper;
    };
    const Row rows[] = {
        {"1/(x-2.0005)^2", double(2.0005f), 2, 0, 2},
        {"1/(x+0.0005)^2", -double(0.0005f), 2, 0, 2},
        {"1/(x-2.01)^4", double(2.01f), 4, 0, 2},
        {"1/(x-2.02)^4", double(2.02f), 4, 1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.curve);
        const auto primitive = [&](double x) { return std::pow(x - row.pole, 1 - row.order) / (1 - row.order); };
        const double expected = primitive(row.upper) - primitive(row.lower);
        const float value = Integrate(row.lower, row.upper, row.curve, 1);
        EXPECT_NEAR(value, expected, 1e-3 * std::fabs(expected));
        EXPECT_EQ(Integrate(row.upper, row.lower, row.curve, 1), -value);
    }
}

// Singular points the end fits once got wrong: a fit that took a whole piece the samples reach (a
// power times sin or cos is no power alone), two points closer than a fit's scales, a bound one
// float short of its point (the integral stops there), ranges of a few floats beside a point (a
// number only where the rule's nodes tell it), a strong power whose fit leaves beside it a piece
// that cannot be halved, and powers of order 1 or more at a bound beside a large constant, which
// have no integral. Values within 1e-3 of the integral of |f| (pi within 1e-5),
// both orders of the bounds.
TEST(IntegrateTest, SingularPointsTheEndFitsMustGetRight) {
    struct Row {
        std::string curve;
        bool length;
        float lower, upper;
        double expected, tolerance;
        Expect expect;
    };
    const auto below = [](float x) { return std::nextafter(x, -HUGE_VALF); };
    const auto above = [](float x) { return std::nextafter(x, HUGE_VALF); };
    const double pi = std::acos(-1.0);
    const Row rows[] = {
        {"(x-0.2419)^(-0.41)*sin(x)", false, 0.2419f, 3.2419f, 2.006789, 2e-3, Expect::Value},
        {"abs(x+4.725)^(-0.84)*cos(5*x)", false, -6, -3, 0.3173105, 4e-3, Expect::Value},
        {"abs(x-0.29)^(-0.9)*cos(10*x)", false, 0, 2, -14.50739, 2e-2, Expect::Value},
        {"1/sqr(1-x^2)", false, -1, 1, pi, 1e-5, Expect::Value},
        {"sqr(1-x^2)", true, -1, 1, pi, 1e-5, Expect::Value},
        {"abs(x-0.67)^(-0.5)*abs(x-0.671)^(-0.7)", false, 0, 2, 63.79575, 6e-2, Expect::Value},
        {"abs(x-(-1.921))^(-0.85)*cos(x)", false, -2, -1, -3.095831, 4e-3, Expect::Value},
        // A log-power fit that tells the shells worse than the power fit is 0.03 off here.
        {"((5.19461632)-x)^(-0.914123178)*sin((9.58128548)*x)", false, 3.32175207f, 5.19461632f, -5.3505385, 7e-3, Expect::Value},
        {"1/sqr(abs((x-1.2)*(x-1.201)))", false, 0, 2, 19.68881, 2e-2, Expect::Value},
        {"abs(x+3.08)^(-0.5)*abs(x+3.07)^(-0.7)", false, -5, -3, 33.84935, 3e-2, Expect::Value},
        {"abs(x+0.7934)^(-0.9)", false, -10.7934f, below(-0.7934f), 10.69461, 1e-2, Expect::Value},
        {"abs(x+0.964)^(-0.7)", false, above(-0.964f), 0.036f, 3.310663, 3e-3, Expect::Value},
        {"(x-3335.3928)^(-0.9)", false, 3335.3928f, above(above(3335.3928f)), 4.665165, 5e-3, Expect::ValueOrUndefined},
        {"abs(x+614.0757)^(-0.9)", false, -614.076f, -613.0757f, 14.45097, 1.5e-2, Expect::ValueOrUndefined},
        {"log(x-446.6)", false, 446.6f, 446.6020813f, -0.01489513, 1.5e-5, Expect::ValueOrUndefined},
        // The piece beside the fit at the bound that single precision cannot halve, its nodes' rounding
        // a thousandth of the integral (read undefined).
        {"(x-40.35)^(-0.93)", false, 40.35f, 40.3650016784668f, 10.6471860171188, 1e-4, Expect::Value},
        // Cusps whose slopes' peak the survey took for a jump on its flank, 18 floats from the point:
        // too few for a fit beside it (read undefined).
        {"1.84*((x-(-1.408))^2)^(1/3)+0.11*((x-1.427)^2)^(1/3)+0.81*((x-2.537)^2)^(1/3)", true, -1.49f, 3.46f,
         7.21610682502357, 1e-4, Expect::Value},
        // Such a piece beside a fit that vouches for less than it seems: a power of -0.95, and a point ten
        // floats inside the bound (a number only if right; measured finer, they read 34.40174 and 6.32866).
        {"abs(x-159.66)^(-0.95)", false, 159.6f, 159.7f, 34.4021300920324, 3e-4, Expect::ValueOrUndefined},
        {"abs(x-(-2.2865))^(-0.5)", false, -12.2865f, -2.2864975929260254f, 6.32764348211427, 6e-5, Expect::ValueOrUndefined},
        // A logarithm's factor bends a power's order at every scale, down to where the samples end:
        // the fit of the part nearer than them counts that drift, held to the accuracy (they read
        // 2003.04, 2002.57 and -123.494); a logarithm alone is the log-power fit's exact shape.
        {"x^(-0.9)*log(x)^2", false, 0, 1, 1999.99857, 2e-2, Expect::ValueOrUndefined},
        {"x^(-0.9)*log(x)^2", false, 0, 0.3f, 1999.46691, 2e-2, Expect::ValueOrUndefined},
        {"x^(-0.91)*log(x)", false, 0, 1, -123.456862, 1.2e-3, Expect::ValueOrUndefined},
        {"x^(-0.93)*log(x)", false, 0, 1, -204.081674, 2e-3, Expect::Value},
        {"1000+(x-3)^(-1.1)", false, 3, 4, 0, 0, Expect::Undefined},
        {"100000+(4-x)^(-1.1)", false, 3, 4, 0, 0, Expect::Undefined},
        {"100000+abs(x-3)^(-1.05)", false, 3, 5, 0, 0, Expect::Undefined},
        {"100000*x^2+(x-3)^(-1.1)", false, 3, 4, 0, 0, Expect::Undefined},
    };
    for (const Row& row : rows)
        ExpectBothWays(row.curve, row.length, row.lower, row.upper, row.expect, row.expected, row.tolerance);
}

// Hard rows of the shared corpus of known answers (values from an independent oracle, the integral of
// |f| beside each): a power times a smooth factor at a point inside the range, where a log-power fit
// tells the shells about as well as the power fit but misses what lies nearer (taken while up to twice
// worse than the power fit, the first two rows read -11.926 and -7.775); a point one float beside the
// peak the closer looks found; two singular points 1e-3 or 1e-4 apart, where a log-power fit tells
// the shells best but no log-power fits over the other scales (taken, the rows read 14.316, 22.172
// and 26.491, the power at 3.53 1.997); a strong power times cos at a bound or inside, where both fits
// are confirmed and their parts lie apart beyond both spreads, the log-power fit telling the shells
// best but moving over the other scales ten or twenty times as far as the power fit (taken, the rows
// read 1.50615, -4.44854 and -23.9256); a step beside a point; zeros of a sine
// that are no floats (the nearest floats place them nowhere: read undefined); and a logarithm's zero just below a bound inside the logarithm's window, which
// no sample places (a number only if right). Within 1e-3 of the integral of |f|, both orders of the
// bounds.
TEST(IntegrateTest, CorpusRowsOfPointsInsideTheRange) {
    struct Row {
        const char* curve;
        float lower, upper;
        double expected, magnitude;
        Expect expect = Expect::Value;
    };
    const Row rows[] = {
        {"abs(x-(-3.9))^(-0.9)*cos(20*x)", -5, -3, -11.9529744955897, 19.9909584271563},
        {"abs(x-(-2.42))^(-0.94)*cos(20*x)", -4, -1, -7.86635408184644, 34.1514648184057},
        {"abs(x-(-4.292))^(-0.94)*cos(12*x)", -5, -4, 9.23085882747226, 11.8938978054388},
        {"abs(x-3.89)^(-0.94)*cos(20*x)", 3, 4, -20.1355850212226, 31.1498479259708},
        {"abs(x-3.302)^(-0.89)*cos(7*x)", 2, 5, -6.07649623320956, 9.43544037217567},
        {"abs(x-(-3.37))^(-0.9)*cos(20*x)", -3.371f, -2.37f, -2.78827220245764, 4.13699815561533},
        {"abs(x-3.385)^(-0.85)*sin(4*x)", 2, 5, 7.98945074811281, 10.6459284951187},
        {"abs(x-(-3.126))^(-0.7)*abs(x-(-3.125))^(-0.3)", -5, -2, 22.0136342916487, 22.0136342916487},
        {"abs(x-3.592)^(-0.7)*abs(x-3.593)^(-0.2)", 3, 4, 12.172793622039, 12.172793622039},
        {"abs(x-0.662)^(-0.2)*abs(x-0.6621)^(-0.7)", -1, 1, 14.3624766031512, 14.3624766031512},
        {"abs(x-(-0.938))^(-0.5)*abs(x-(-0.9379))^(-0.5)", -1, 1, 22.2163458170516, 22.2163458170516},
        {"abs(x-0.821)^(-0.3)*abs(x-0.8211)^(-0.7)", -1, 2, 26.6357189062158, 26.6357189062158},
        {"abs(x-3.53)^(-0.94)*cos(20*x)", 2, 4, 2.18027725318153, 33.0258969722034},
        {"abs(x-2.756)^(-0.9)*cos(5*x)", 2.756f, 3.256f, 1.51154480904928, 3.37899063479293},
        {"abs(x-4.5652)^(-0.9)*cos(5*x)", 4.5652f, 5.0652f, -4.45779072881607, 5.69425084369388},
        {"abs(x-4.03)^(-0.94)*cos(10*x)", 4, 6, -24.14311169904, 30.8631093449033},
        // Two points 1e-3 to 1e-5 apart where neither fit is confirmed and the log-power fit tells the
        // shells best, but moves further over the other scales than the power fit misses (taken, the
        // rows read 251.330, 171.228, 25.549, 30.371 and 13.270).
        {"abs(x-3.49)^(-0.7)*abs(x-3.491)^(-0.7)", 3, 5, 251.851422881564, 251.851422881564},
        {"abs(x-0.047)^(-0.7)*abs(x-0.04701)^(-0.5)", 0, 1, 171.442463430672, 171.442463430672},
        {"abs(x-(-2.53))^(-0.3)*abs(x-(-2.5299))^(-0.7)", -4, -2, 25.6243723404639, 25.6243723404639},
        {"abs(x-0.18)^(-0.3)*abs(x-0.18001)^(-0.7)", -1, 1, 30.4445145317086, 30.4445145317086},
        {"abs(x-1.75)^(-0.7)*abs(x-1.7501)^(-0.2)", 1, 2, 13.2913104660637, 13.2913104660637, Expect::ValueOrUndefined},
        {"abs(x-3.636)^(-0.7)+1*int(x-3.6361)", 3, 5, 6.29662169028735, 6.29662169028735},
        {"1/sqr(abs(sin(3*x)))", 0.5f, 2, 2.29042271151074, 2.29042271151074},
        {"1/sqr(abs(sin(2*x)))", -1.3f, 10, 18.7124885545741, 18.7124885545741},
        {"abs(sin(x-0.545))^(-0.5)", -1, 5, 10.2036057598899, 10.2036057598899},
        {"x^(-0.7)*log(x)", 0.00000225f, 0.00469f, -4.70054687858477, 4.70054687858477, Expect::ValueOrUndefined},
        {"x^(-0.9)*log(x)", 0.00000325f, 0.0531f, -32.4743242905751, 32.4743242905751, Expect::ValueOrUndefined},
        // A logarithm's zero with a few dozen floats beside it up to a bound, too few for shells
        // whose nodes fall on distinct floats (read undefined).
        {"log(abs(x-661.9))", 661.8954467773438f, 661.9974975585938f, -0.353643420613562, 0.353643420613562},
        {"log(abs(x-508.9))", 508.87359619140625f, 508.90203857421875f, -0.137045964209984, 0.137045964209984},
        // Fewer than 64 floats from such a zero to the bound: no share of the piece leaves room for a
        // fit's samples within the range (read undefined).
        {"log(abs(x-788.4))", 764.9000244140625f, 788.4032592773438f, 50.6677270761929, 52.7112927178625},
        {"log(abs(x-(-813.2)))", -813.5f, -813.1965942382812f, -0.684004762211349, 0.684004762211349},
        {"log(abs(x-(-372.6)))", -372.60186767578125f, -372.57000732421875f, -0.148756493431076, 0.148756493431076},
        // About a hundred floats from such a zero to the bound, where the rule halved that stretch and
        // the other side of the zero holds the most of the integral (read undefined).
        {"log(abs(x-(-306.9)))", -306.9031066894531f, -306.65899658203125f, -0.605009704991383, 0.605009704991383},
        {"log(abs(x-(-270.4)))", -272.2200012207031f, -270.3972473144531f, -0.749057451508031, 1.28883108751945},
        // Seventeen and 56 floats from such a zero to a bound of the range, too few for a fit's samples
        // eight floats out or for shells with nodes on distinct floats (read undefined).
        {"log(abs(x-827.3))", 827.276611328125f, 827.301025390625f, -0.119345836391025, 0.119345836391025},
        {"log(abs(x-(-339.9)))", -340.0820007324219f, -339.8982849121094f, -0.504692277066222, 0.504692277066222},
        // Two points a few dozen floats apart: a fit about one misses the other (a number only if right;
        // fitted against every float between them, 4.468475).
        {"abs(x-(-1.727))^(-0.3)+abs(x-(-1.72699))^(-0.5)", -2, -1, 4.46882262505725, 0.0446882262505725,
         Expect::ValueOrUndefined},
        // A logarithm's window around a zero inside: the piece spanning a side is integrated towards
        // the side the window reaches, its shells taken only where they agree with the rule there.
        {"log(abs(x-0.0951))", 0.0906200036406517f, 0.1071000024676323f, -0.093782607670325, 0.093782607670325},
        {"log(abs((x-1.11)*(x-1.11001)))", 0, 3, -3.36206569664048, 4.63793430325925},
        {"log(abs((x-(-2.666))*(x-(-2.656))))", -4, -2, -3.76548328799508, 3.9730106984097, Expect::ValueOrUndefined},
        // The zero nearer to the bound than the first probe beyond it, which lands past 0 (5% and 0.1% off).
        {"x^(-0.7)*log(x)", 0.0000000202f, 0.011f, -6.41260394633519, 6.41260394633519, Expect::ValueOrUndefined},
        {"x^(-0.5)*log(x)", 0.00000000156f, 0.0137f, -1.47077552651562, 1.47077552651562, Expect::ValueOrUndefined},
    };
    for (const Row& row : rows)
        ExpectBothWays(row.curve, false, row.lower, row.upper, row.expect, row.expected, 1e-3 * row.magnitude);
}

// A power times a smooth factor at a point inside the range or at a bound, right to 1e-5 of the
// integral of |f| (values from an independent oracle; for the sweep rows the integral of |x-c|^p
// beside each): the power fit a + c d^-q takes the factor's slope at the point for part of its
// constant and its exponent, and its part nearer than the shells is a little off (the rows read
// 0.317386, -4.86462, -0.528877, 4.56650, -2.79918, 4.59828 and 8.14694 with it), most where the
// factor nearly vanishes at the point (cos beside its zero) and its slope weighs most. The slope fit
// is taken where its other scales confirm it loosely but it is far steadier than the power fit
// refitted there (else 0.0151226), and over a power fit steadier than it that tells the shells ten
// times worse (else -8.61025).
TEST(IntegrateTest, APowerTimesASmoothFactorToTheAccuracy) {
    ExpectRightBothWays({
        {"abs(x-(-4.725))^(-0.84)*cos(5*x)", -6, -3, 0.317310474366806, 4.19041549706333},
        {"abs(x-2.24)^(-0.94)*cos(12*x)", 1, 4, -4.86525079300942, 9.53828156712981},
        {"abs(x-(-2.746))^(-0.85)*cos(20*x)", -4, -2, -0.532236686122627, 13.2768748073551},
        {"abs(x-(-3.7))^(-0.94)*cos(20*x)", -5, -2, 4.56925489280522, 34.1369391220043},
        {"abs(x-2.0646)^(-0.9)*cos(10*x)", 2.0645999908447266f, 7.064599990844727f, -2.79867765492147, 4.93202520415875},
        {"abs(x-(-2.148))^(-0.9)*cos(20*x)", -4.1479997634887695f, -2.1480000019073486f, 4.59771516335406, 6.47167392012483},
        {"abs(x-(-3.951))^(-0.88)*cos(5*x)", -3.9609999656677246f, -3.4509999752044678f, 8.14707304032271, 8.14728139969537},
        {"abs(x-(-1.649))^(-0.9)*cos(20*x)", -3, -1, 0.0144832067798513, 19.8823055560088},
        {"abs(x-(-2.07))^(-0.94)*cos(10*x)", -3, -2, -8.60993490447924, 30.8029623972836},
    });
}

// Two singular points 1e-4 or 1e-5 apart, the product of their powers, right to 1e-5 (values from an
// independent oracle): fits about each point that take the other point's factor into account, also
// on the range beyond the first point located (without, the first row reads 640.2216, the fits
// about the bounds missing what each factor puts nearer). A range as short as four times the gap
// beside the pair takes it too (without, the second row reads 33.60481); a sum of two such powers
// is no product and keeps the power fits (a product fit there reads 7.17086). A point 42 floats
// beside the one located first, which the fit about that one took for its own (3.74562), reads
// undefined or right. Between two points 84 floats apart the product fit is taken over a fit the
// other scales refit and do not confirm, though that one tells the few shells better (taken,
// 6.898338). The logarithm of such a product, its points a few dozen floats apart: the differences
// towards the other point grow with that point too, which made each divergent; and between the two,
// no fit tells the part nearer than the rule's nodes, which a logarithm leaves as small as the float
// beside the point (the four rows before the last read undefined). The first piece at the point
// located of two 1e-4 apart, kept at its floor unhalved: its error terms cancelled about the other
// (the last row read -2.70562).
TEST(IntegrateTest, TwoClosePoints) {
    struct Row {
        const char* curve;
        float lower, upper;
        double expected, tolerance;
        Expect expect = Expect::Value;
    };
    const Row rows[] = {
        {"abs(x-(-0.708))^(-0.7)*abs(x-(-0.7079))^(-0.7)", -2, 1, 641.96197488777, 6.4e-3},
        {"abs(x-(-3.94))^(-0.7)*abs(x-(-3.93))^(-0.5)", -4, -2, 33.6058985880923, 3.4e-4},
        {"abs(x-(-0.365))^(-0.7)*abs(x-(-0.36499))^(-0.3)", -2, 1, 31.2772721023151, 3.1e-4},
        {"abs(x-(-0.53))^(-0.3)+abs(x-(-0.52999))^(-0.7)", -1, 0, 7.17107996024502, 7.2e-5},
        {"abs(x-3.66)^(-0.3)*abs(x-3.66001)^(-0.2)", 2, 4, 3.7408650905197, 3.7e-5, Expect::ValueOrUndefined},
        {"abs(x-1.03)^(-0.5)*abs(x-1.03001)^(-0.3)", 1, 2, 6.92859690761559, 6.9e-5, Expect::ValueOrUndefined},
        {"log(abs((x-2.373)*(x-2.37301)))", 1, 4, -3.5456799186715, 4.5e-5},
        {"log(abs((x-1.07)*(x-1.07001)))", 1, 3, -1.83430235857586, 3.2e-5},
        {"log(abs((x-(-3.757))*(x-(-3.7569))))", -5, -2, -3.47874260325899, 4.5e-5},
        {"log(abs((x-1.7)*(x-1.70001)))", 1, 2, -3.22172013959041, 3.2e-5},
        {"log(abs((x-3.113)*(x-3.1131)))", 3, 4, -2.70568984208656, 2.7e-5},
    };
    for (const Row& row : rows)
        ExpectBothWays(row.curve, false, row.lower, row.upper, row.expect, row.expected, row.tolerance);
}

// Zeros of a sine that lie between floats where the integrand rounds its argument coarser than x
// moves (3x beside a multiple of pi, x-1.499 beside 2 pi): the closest look at the largest |f| found no
// growth, so the rule kept pieces across the point (read undefined); a piece kept at its floor beside
// such a point was never judged (1e-5 off); fits of the nearest samples were a few percent off, and
// the innermost shells' integrals, rounded as those samples are, 5e-5 off (abs(sin(x-1.2))^p); the
// part the nearest floats leave open counted on both sides of the cut; and a strong point's last
// piece whose shells' part did not vouch to the accuracy was left to pieces too narrow for shells
// (both read undefined); the shells' integrals by the rule's few nodes, whose samples that rounding
// moves, told each side's part a few parts in 1e5 off, up to 0.4% for a power of -0.7 whose samples
// come in equal pairs, and shells at other distances on the two sides of the cut told parts whose
// misses from taking the point at the cut did not cancel (the five rows before the last read
// 2.290447, 20.66013, 11.23085, 6.188492 and 14.51632). Within the share of the integral of |f|
// given, both orders of the bounds: a hundredth where the rounding of x-c moves the integral the
// samples define by about 1% (x-1.499, x+1.9). A point on a float, where the sample fails, is no
// point between floats: its sides keep their own fits (taking the shells' part there, the last row
// read 6.864009).
TEST(IntegrateTest, ZerosOfASineBetweenFloats) {
    struct Row {
        const char* curve;
        float lower, upper;
        double expected, share;
    };
    const Row rows[] = {
        {"1/sqr(abs(sin(3*x)))", -5, 4, 14.6621856647917, 1e-5},
        {"1/sqr(abs(sin(3*x)))", -5, 4.36f, 15.6465325020479, 1e-5},
        {"1/sqr(abs(sin(3*x)))", -4.7f, 4, 14.3414994004326, 1e-5},
        {"1/sqr(abs(sin(3*x)))", -1, 6.94f, 12.9943857952623, 1e-4},
        {"abs(sin(x-1.499))^(-0.7)", 0, 8, 21.9437278102314, 1e-2},
        {"abs(sin(x-1.2))^(-0.7)", 0, 8, 22.2727838214916, 1e-5},
        {"abs(sin(x-(-1.9)))^(-0.7)", -2, 5, 20.4945715782788, 1e-2},
        {"1/sqr(abs(sin(3*x)))", 0.5f, 2, 2.29042271151074, 1e-5},
        {"abs(sin(x-(-2.496)))^(-0.7)", -3, 4, 20.7446632171339, 1e-5},
        {"abs(sin(x-(-2.76)))^(-0.5)", -5, 2, 11.2322219995782, 1e-5},
        {"1/sqr(abs(sin(3*x)))", -6.38f, -2.89f, 6.18872839862443, 1e-5},
        {"abs(sin(x-(-2.018)))^(-0.7)", -3, 2, 14.5708029156159, 1e-5},
        {"abs(x-0.76)^(-0.8)*cos(1*x)", -1, 3, 6.86392071172041, 1e-6},
    };
    for (const Row& row : rows)
        ExpectBothWays(row.curve, false, row.lower, row.upper, Expect::Value, row.expected, row.share * row.expected);
}

// A piece kept at its floor at the smooth bound of a range with a point at its other bound (the rows
// of the shared corpus, true values from an independent oracle): measured on every float, as it is
// where neither bound shows a point (the point's bound vetoing it, the rows read -1.282056 and
// -0.9566025). And one at the bound beside a pole a few thousand floats beyond it, whose error alone
// exceeds the accuracy of the whole: on more floats than one kept at its floor otherwise (kept as the
// rule measured it, the poles' rows read 333410560, 50043864 and 333163552). Beside a pole a few
// hundred floats beyond a bound, where rounding x^2 moves each value of 1/(x^2 - c) by up to 1e-3, the
// differences of that piece's every float are the rounding, which adds up as the root of their squares:
// counted in line, the estimate was not taken, and the rows read 2.031565 and 1.256308. Beside a pole 84
// floats beyond, the rounding of x^2 drifts by a hundredth of a unit from float to float and moves the
// nearest values by 2e-3 alike, which only 1/f fitted over thousands of floats averages out (the
// piece at the bound measured on every float, the row read -3.276005). Right to 1e-5 of the integral of
// |f|, both orders of the bounds.
TEST(IntegrateTest, APieceAtItsFloorAtASmoothBoundIsMeasuredOnEveryFloat) {
    ExpectRightBothWays({
        {"1/(x^2-4.47)", 2.11433744430542f, 2.7309999465942383f, 2.03158611556866, 2.03158611556866},
        {"1/(x^2-15.466)", 3.932783603668213f, 6.539999961853027f, 1.25632463471365, 1.25632463471365},
        {"1/(x^2-3.9629)", -0.15199999511241913f, 1.9906933307647705f, -3.27604052676938, 3.27604052676938},
        {"1/(x-(-2.994))^4", -2.993000030517578f, 0.2370000034570694f, 333405823.07925, 333405823.07925},
        {"1/(x-0.961)^3", 0.9610999822616577f, 4.351099967956543f, 50043038.432906, 50043038.432906},
        {"1/(x-2.445)^4", 2.446000099182129f, 3.875999927520752f, 333167448.945022, 333167448.945022},
        {"log(x-(-74.43))/sqr(x-(-74.43))", -74.43000030517578f, -74.42082214355469f, -1.28201830343447,
         1.28201830343447},
        {"log(x-(-9.672))/sqr(x-(-9.672))", -9.67199993133545f, -9.667940139770508f, -0.956591475889185,
         0.956591475889185},
    });
}

// A piece kept at its floor beside a point inside the range, its error below the accuracy of the whole
// but not once the rule's shortfall beside a singular point is counted: judged, and cut at the point
// (the rows of the shared corpus, true values from an independent oracle, with the integral of |f|).
// Kept as the rule measured them, the rows read 38.33935, 10.48836, -0.1488981, 1.169320, 2.400692
// and 74.86835. The shortfall counts on the floor, not only on the error below it: judged by the
// error, the logarithms beside 0.833 and -3.799 read -0.1853634 and -0.6578758, and three zeros of a
// sine whose pieces were each within the accuracy read -1.986605.
TEST(IntegrateTest, APieceAtItsFloorIsJudgedAsFarAsTheRuleFallsShort) {
    ExpectRightBothWays({
        {"log(abs(x-556.6))", 536.8f, 557.401f, 38.3377229266645, 42.295208913657},
        {"log(abs(x-0.833))", 0.8293600082397461f, 0.8707000017166138f, -0.185365566457914, 0.185365566457914},
        {"log(abs(x-(-3.799)))", -3.866708993911743f, -3.662733316421509f, -0.657883350389048, 0.657883350389048},
        {"abs(sin(x-2.6))^(-0.3)", 1, 9, 10.4886180588866, 10.4886180588866},
        {"abs(x-1.1621)^(-0.35)*cos(10*x)", -1.8379f, 1.1622f, -0.148757428218268, 1.91295537497291},
        {"abs(x-1.965)^(-0.3)*exp(-x^2/4)", 1, 4, 1.16934765066449, 1.16934765066449},
        {"abs(x-(-2.08))^(-0.2)*abs(x-(-2.07))^(-0.3)", -3, -2, 2.40077070460052, 2.40077070460052},
        {"2.6*abs(x-(-2.99))^(-0.53)+7.7*abs(x-(-2.51))^(-0.85)+1.9*abs(x-(-1.66))^(-0.53)", -2.51f, 0.28f,
         74.8754807913048, 74.8754807913048},
        {"log(abs(sin(3*x)))", -10.67f, -8.27f, -1.98664767943801, 1.98664767943801},
    });
}

// The hardest rows of circles, poles just outside a bound, far ranges and a strong point a few floats
// inside a bound, with their true values: circles and arcsines whose nearest floats the rounding of
// R^2 - x^2 places no point by read undefined or 1e-3 off, and where that rounding misled the fits of
// the nearest samples about a point at the bound (the lengths of radius 5 and 7 read 15.70894 and
// 21.98607, the arcsine of radius 5 3.141788); a circle whose point lies two floats beyond its bound,
// which the nearest floats' rounding shows at the bound, is not taken there; a pole a few dozen floats beyond a bound
// took a fit about the bound that contradicted the rule's own estimate (1.26829 for 1.20618), also
// where the two lay within the rule's rounding floor (-2.62826 for -2.62159) or where the rounding
// of x^2 beside the pole showed a point at the bound (1.02314 for 1.01220), or had no number (also
// where that rounding showed a point only at the nearest floats), or took the rule's estimate from
// samples that rounding moves by up to 1% (1.20623 for 1.20618; at the upper bound -2.84115 for
// -2.84092), and must not take a fit of 1/f the rounding leaves uncertain beyond the accuracy (x^2
// near 20.241 rounds in a pattern that repeats every four floats), nor keep the rule's estimate of the
// piece at the bound where an every-float estimate a little less sure agrees with it (1.168034 for
// 1.168048, -1.919656 for -1.919643); a pole within half an ulp of a
// bound (no integral) had a number where that rounding placed it a few floats beyond; a smooth curve
// far from 0 read undefined where its values' rounding looked like a point; the part beside a point
// a few floats inside a bound was missed (8.46 for 9.97); tan's pole a fraction of an ulp short of
// the float beyond a bound was taken at that float (13.3813 for 13.3948); a pole a few floats beyond a
// bound where x^2 or x^3 rounds to units of the last place of c took a fit about a point at or just
// beyond the bound that no place within a float vouches for (-2.85583 for -2.41684, 6.91136 for
// 6.58164, -0.523277 for -0.524417). Within 1e-3 of the integral
// of |f| or of the length (closer where the rows are right), both orders of the bounds.
TEST(IntegrateTest, CirclesPolesBesideABoundAndFarRanges) {
    struct Row {
        std::string curve;
        bool length;
        float lower, upper;
        double expected, tolerance;
        Expect expect;
    };
    const double pi = std::acos(-1.0);
    const Row rows[] = {
        {"1/sqr(9-x^2)", false, -3, 3, pi, 1e-5, Expect::Value},
        {"1/sqr(2.25-x^2)", false, -1.5f, 1.5f, pi, 1e-5, Expect::Value},
        {"sqr(9-x^2)", true, -3, 3, 3 * pi, 1e-4, Expect::Value},
        {"sqr(49-x^2)", true, -7, 7, 7 * pi, 2.2e-4, Expect::Value},
        {"sqr(25-x^2)", true, -5, 5, 5 * pi, 1.6e-4, Expect::Value},
        {"1/sqr(25-x^2)", false, -5, 5, pi, 3.1e-5, Expect::Value},
        {"sqr(0.2304-(x-(-0.58))^2)", true, -0.65f, -0.1f, 0.824116581660497, 8.2e-6, Expect::Value},
        {"sqr(19.4481-(x-2.98)^2)", true, 2.61f, 7.39f, 7.29695284940803, 7.3e-3, Expect::Value},
        {"1/(x^2-20.298)", false, 4.5053401f, 5.056f, 1.20618290719686, 1.2e-5, Expect::Value},
        {"1/(x^2-11.459)", false, 3.385124444961548f, 3.5840001106262207f, 1.45732381996097, 1.4e-5, Expect::Value},
        {"1/(x^2-5.437)", false, 2.331747531890869f, 2.783f, 2.27776293948007, 2.3e-5, Expect::Value},
        {"1/(x^2-5.5524)", false, -0.652f, 2.3563430309295654f, -2.89021146253991, 2.9e-5, Expect::Value},
        {"1/(x^2-18.016)", false, 4.24453592300415f, 5.255f, 1.34479544551477, 1.3e-5, Expect::Value},
        {"1/(x^2-7.4638)", false, -1.3839999437332153f, 2.731985569000244f, -2.6215928726001, 2.6e-5, Expect::Value},
        {"1/(x^2-17.709)", false, 4.208216190338135f, 4.348999977111816f, 1.13342465105473, 1.1e-5, Expect::Value},
        {"1/(x^2-21.091)", false, 4.592504024505615f, 4.704999923706055f, 1.01219558743892, 1e-5, Expect::Value},
        {"1/(x^2-23.061)", false, 4.802196979522705f, 4.857999801635742f, 0.898782304821509, 8.9e-6, Expect::Value},
        {"1/(x^2-17.249)", false, 4.153201580047607f, 6.6579999923706055f, 1.46520814644285, 1.5e-4, Expect::Value},
        {"1/(x^2-6.1765)", false, -1.159999966621399f, 2.485246419906616f, -2.84092058237764, 2.8e-5, Expect::Value},
        {"1/(x^2-20.241)", false, 4.499009609222412f, 6.1539998054504395f, 1.31889236051455, 1.3e-5, Expect::Value},
        {"1/(x^2-16.347)", false, 4.043242454528809f, 5.544000148773193f, 1.16804755370147, 1.1e-5, Expect::Value},
        {"1/(x^2-15.768)", false, -2.700000047683716f, 3.970884084701538f, -1.9196434113563, 1.9e-5, Expect::Value},
        {"1/(x^2-1.0568)", false, -0.6909999847412109f, 1.0279977321624756f, -6.74009002189597, 6.7e-4, Expect::Value},
        {"1/(x^2-18.417)", false, 4.291503429412842f, 6.099999904632568f, 0, 0, Expect::Undefined},
        {"1/(x^2-8.6663)", false, 2.4070000648498535f, 2.9438579082489014f, 0, 0, Expect::Undefined},
        {"1/(x^2-9.446)", false, 1.5734338760375977f, 3.0734338760375977f, -2.41684128143962, 2.4e-3,
         Expect::ValueOrUndefined},
        {"(x+1)/(x*x-4.608)", false, 2.1466264724731445f, 2.1566264629364014f, 6.58164181944349, 6.6e-3,
         Expect::ValueOrUndefined},
        {"1/(x^3-22.801)", false, 2.6356406211853027f, 2.8356406688690186f, -0.524416603828318, 5.2e-4,
         Expect::ValueOrUndefined},
        {"exp(-x/100000)", false, 1000000, 1000001, 4.53997027635927e-05, 1e-11, Expect::Value},
        {"exp(x/10000)", false, 20000, 20000.009765625f, 0.0721587861, 1e-8, Expect::Value},
        {"abs(x-0.728)^(-0.9)", false, 0.628000020980835f, 0.7280001044273376f, 9.97391305405945, 1e-2,
         Expect::ValueOrUndefined},
        {"tan(x)", false, 4.402174472808838f, 4.712388515472412f, 13.3948352326467, 2.7e-4, Expect::Value},
        {"tan(x)", false, 13.445107460021973f, 14.137166023254395f, 13.4519553915471, 2.7e-4, Expect::Value},
        {"tan(x)", false, -4.712388515472412f, -3.4694409370422363f, -14.5266835799831, 2.9e-4, Expect::Value},
    };
    for (const Row& row : rows)
        ExpectBothWays(row.curve, row.length, row.lower, row.upper, row.expect, row.expected, row.tolerance);
}

// A pole or a strong power a float or a few beyond a bound (rows of the shared corpus, true values
// from an independent oracle): the fit about it supplies most of the integral, and the piece beside
// the fitted one keeps its own error, not its share of what its parent's estimate missed of the pole
// (with it the first row reads undefined). Where the other scales confirm the fit, its error is what
// the two fits put apart and what it misses of a shell (scaled up to the part, the power's row read
// undefined and the last pole's 4.920035). A fit about a point placed a third of an ulp off its float
// read 12.3245, and one whose misfit was scaled as its own power 11.8087: a number only if right.
// Tan's pole between two floats placed once from the constant of the fit about it read -13.44448.
// A fit whose order lay a few units of the last place off 1 lost its part to the cancellation of
// the powers' difference (the last three rows read undefined). A simple pole five to seven floats
// beyond a bound grows as 1/d from the distances the growth is measured at, and read undefined as
// one at the bound, which the nearest floats tell apart (the pole at the bound has no integral).
// Both orders of the bounds.
TEST(IntegrateTest, PolesJustBeyondABound) {
    struct Row {
        std::string curve;
        float lower, upper;
        double expected, tolerance;
        Expect expect;
    };
    const Row rows[] = {
        {"1/(x-(-4.647))", -4.646998882293701f, -4.1969990730285645f, 13.0644376104007, 1.3e-4, Expect::Value},
        {"1/(x-(-9.92))", -9.919999122619629f, -5.21431827545166f, 15.4117142835874, 1.5e-4, Expect::Value},
        {"1/(x-(-8.873))", -8.87299919128418f, -4.853000164031982f, 15.2542255090852, 1.5e-4, Expect::Value},
        {"1/(x-2.319)", 2.3190009593963623f, 2.531001091003418f, 12.3117797261274, 1.2e-4, Expect::ValueOrUndefined},
        {"1/(x-(-1.577))", -1.5769989490509033f, -1.433998942375183f, 11.8002574761577, 1.2e-4,
         Expect::ValueOrUndefined},
        {"(x-(-75.586))^(-0.9)", -75.58599090576172f, -75.48600006103516f, 4.86540919331032, 4.9e-5, Expect::Value},
        {"1/(x-267.97)", 267.97003173828125f, 267.97418212890625f, 4.91998092582813, 4.9e-5, Expect::Value},
        {"tan(x)", -6.100143909454346f, -4.712389945983887f, 13.8336705338928, 1.4e-4, Expect::Value},
        {"tan(x)", 7.853982448577881f, 8.451160430908203f, -13.4448656743355, 1.3e-4, Expect::Value},
        {"1/(x-9.022)", 9.022001266479492f, 9.390999794006348f, 12.8659835702974, 1.3e-4, Expect::Value},
        {"1/(x-(-87.74))", -87.739990234375f, -87.73783111572266f, 5.64897423816121, 5.6e-5, Expect::Value},
        {"1/(x-805.01)", 805.0100708007812f, 805.0447387695312f, 6.34388043412633, 6.3e-5, Expect::Value},
        {"1/(x-1)", 1.0000006f, 2, 14.3329472404446, 1.4e-4, Expect::Value},
        {"1/(x-12.49)", 12.289995193481445f, 12.489995002746582f, -10.6440906742524, 1.1e-4, Expect::Value},
        {"1/(x-12.49)", 12.289995193481445f, 12.489993f, -10.3076184376312, 1.0e-4, Expect::Value},
        {"1/(x-12.49)", 12.289995193481445f, 12.49f, 0, 0, Expect::Undefined},
    };
    for (const Row& row : rows)
        ExpectBothWays(row.curve, false, row.lower, row.upper, row.expect, row.expected, row.tolerance);
}

// A strong point a few floats inside a bound (the rows of the shared corpus, true values from an
// independent oracle): the floats between it and the bound hold a good share of the integral, which
// no sample tells, so a number must be right. The point may be the float next to the bound itself,
// where the integrand divides by zero, or a few floats farther, where the range was cut at it and the
// sliver beside it integrated as if nothing grew there. Within 1e-3 of the integral (all of one
// sign), both orders of the bounds.
TEST(IntegrateTest, AStrongPointAFewFloatsInsideABound) {
    struct Row {
        const char* curve;
        float lower, upper;
        double expected;
    };
    const Row rows[] = {
        // The point at the float next to the bound.
        {"abs(x-(-0.964))^(-0.7)", -0.9640000462532043f, 0.035999998450279236f, 3.35600390601801},
        {"abs(x-0.9919)^(-0.9)", -1.5081000328063965f, 0.9919000864028931f, 12.8542279981199},
        {"1/sqr(abs(x-5.04))", 5.039999485015869f, 5.139999866485596f, 0.63383629838731},
        // Three and five floats inside.
        {"abs(x-2.778)^(-0.9)", 2.677999973297119f, 2.778000831604004f, 10.3723876281954},
        {"abs(x-(-231.1302))^(-0.7)", -231.1302490234375f, -231.0301971435547f, 1.83702321738978},
        {"abs(x-1086.701)^(-0.5)", 1086.6009521484375f, 1086.701416015625f, 0.671037550084631},
        {"abs(x-1.1012)^(-0.7)", 1.1011993885040283f, 1.201200008392334f, 1.71585800065147},
    };
    for (const Row& row : rows)
        ExpectBothWays(row.curve, false, row.lower, row.upper, Expect::ValueOrUndefined, row.expected, 1e-3 * row.expected);
}

// A point on the float next to a bound, where the sample fails: the one float beyond it holds the
// bound's sample and what the growth the floats on the other side show puts nearer (the sample
// times the width alone misses a logarithm's part by the width: -0.5362199). Right to 1e-5 of the
// integral of |f| (values from an independent oracle), both orders of the bounds.
TEST(IntegrateTest, TheFloatBetweenAPointAndABound) {
    const IntegralCase rows[] = {
        {"log(abs(x-42.22))", 1, 42.01100158691406f, 42.22000503540039f, -0.536223830709042, 5.4e-6},
        {"log(abs(x-42.22))", 1, 42.21999740600586f, 42.42900085449219f, -0.536223830709042, 5.4e-6},
        {"abs(x-(-16.5015))^(-0.5)", 1, -16.501501083374023f, -6.501500129699707f, 6.32731715462246, 6.3e-5},
        {"1/sqr(abs(x-8.22))", 1, 8.219999313354492f, 9.220000267028809f, 2.001953125, 2e-5},
    };
    for (const IntegralCase& row : rows)
        ExpectBothWays(row.integrand, false, row.lower, row.upper, Expect::Value, row.expected, row.tolerance);
}

// Ranges of a few dozen floats or fewer beside a singular point (true values from an independent
// oracle): a logarithm at a bound with two or three floats inside it, or one float beside a point a
// range was cut at, where no sample tells what lies between them (the rows read -5.582268e-06,
// -1.066876e-05 and -0.3304524); one fifty floats inside a bound, which the piece at the bound hid
// (-0.3320169); poles a few floats beyond a bound, where the rule's nodes share floats and the rule's
// estimate (2.598890) or a fit about the bound (283.9410) stated too small an error; a pole forty floats
// beyond a bound, where the every-float estimate counted its cubic's miss as the whole fourth difference
// and the rule's estimate stood (3.317162e14), and four hundred floats beyond, where the rule's estimate
// at its floor, off by less than the floor, was taken for a contradiction (3.319689e11). A number only where it is right to 1e-5 of the integral of
// |f|, both orders of the bounds.
TEST(IntegrateTest, RangesOfAFewFloatsBesideAPoint) {
    const RightRow rows[] = {
        {"log(x-(-1.14))", -1.1399999856948853f, -1.1399996280670166f, -5.66617472083949e-06, 5.66617472083949e-06},
        {"log(x-3.1592)", 3.1591999530792236f, 3.159200668334961f, -1.08365719439869e-05, 1.08365719439869e-05},
        {"log(abs(x-(-99.1928)))", -99.19281768798828f, -99.0927963256836f, -0.330457047152178, 0.330457047152178},
        {"log(abs(x-(-40.464)))", -40.56399917602539f, -40.463809967041016f, -0.332079303500849, 0.332079303500849},
        {"1/(x-485.990021)", 485.99026489257812f, 485.99331665039062f, 2.60268968544438, 2.60268968544438},
        {"1/(x-(-3.716))^4", -3.7159900665283203f, -1.3059899806976318f, 331978981278291.56, 331978981278291.56},
        {"1/(x-(-2.818))^4", -2.8178999423980713f, -0.6079000234603882f, 331978981278.261, 331978981278.261},
        {"1/(x-697.583313)^2", 697.58514404296875f, 697.58709716796875f, 281.875268817204, 281.875268817204},
    };
    for (const RightRow& row : rows)
        ExpectBothWays(row.curve, false, row.lower, row.upper, Expect::ValueOrUndefined, row.expected,
                       1e-5 * row.magnitude);
}

// A point a few floats to a few dozen inside a bound, where the sample fails and the floats beside it
// have values (true values from the closed form): the range is cut there, and the sliver between the
// bound and the point is the part the floats beyond the point tell, not a part left out (the rows
// read 1.702631, 2.001196 (was 2.000751), 1.666893 (1.666816), 0.6334321 (0.6326815),
// 0.02653177 (0.02650223), 0.2952581 (0.2952334), -1.000226 (-1.000238) and 0.01136743 before).
// Right to 1e-5 of the integral of |f| where a number, both orders of the bounds.
TEST(IntegrateTest, APointAFewFloatsInsideABoundIsCutAt) {
    const RightRow rows[] = {
        {"abs(x-0.81)^(-0.7)", 0.8099994f, 0.91f, 1.71585787888379, 1.71585787888379},
        {"abs(x-1.63532865)^(-0.5)", 1.63532829f, 2.63532877f, 2.00119615912275, 2.00119615912275},
        {"abs(x-1.63532865)^(-0.400000006)", 1.63532829f, 2.63532877f, 1.66689269794605, 1.66689269794605},
        {"abs(x-0.133206904)^(-0.5)", 0.133206666f, 0.233206898f, 0.633432075685032, 0.633432075685032},
        {"abs(x-(-0.119999997))^(-0.400000006)", -0.120000117f, -0.118999995f, 0.0265317716613521, 0.0265317716613521},
        {"log(abs(x-(-79.7200012)))", -82.7200012f, -79.7199478f, 0.29525807615262, 2.29641565585604},
        {"log(abs(x-42.4353905))", 41.4353905f, 42.4354095f, -1.0002263490932, 1.0002263490932},
        {"abs(x-0.660000026)^(-0.300000012)", 0.659999788f, 0.661000013f, 0.0113804850768789, 0.0113804850768789},
    };
    for (const RightRow& row : rows)
        ExpectBothWays(row.curve, false, row.lower, row.upper, Expect::ValueOrUndefined, row.expected,
                       1e-5 * row.magnitude);
    // Sixty-four and twenty floats inside: the floats beyond the point tell the sliver (the rows read
    // 2.986941, 4.193990 and 1.731140 before).
    ExpectRightBothWays({
        {"abs(x-0.124763466)^(-0.800000012)", 0.12476299f, 0.134763464f, 2.26258311208879, 2.26258311208879},
        {"abs(x-0.491405517)^(-0.800000012)", 0.491404921f, 0.591405511f, 3.43925018171064, 3.43925018171064},
        {"abs(x-0.140000001)^(-0.699999988)", 0.139999703f, 0.239999995f, 1.70736519925695, 1.70736519925695},
    });
}

// Zeros of a sine whose argument the integrand's arithmetic rounds (the corpus's rows, true values
// from an independent oracle): refits nearer to a zero fail whatever the shape, and a log-power fit
// that stays bounded at the zero tells the shells better than the logarithm the power fit finds but
// misses what lies nearer (taken, the rows read -0.8336711 and -1.1401823). Over several zeros,
// the power fit whose order the rounding tilts a little off 0 is a logarithm's, and goes before a
// log-power fit of an order as weak (taken, the next rows read -1.2292939, -1.5243357 and
// -1.6694661), also where the argument steps off its line only once in a few dozen floats (the
// last row read -1.4044561). Within 1e-5 of the integral of |f|, both orders of the bounds.
TEST(IntegrateTest, ZerosOfARoundedSineTakeTheFitThatGrows) {
    const IntegralCase rows[] = {
        {"log(abs(sin(3*x)))", 1, -13.5f, -12.27f, -0.833709473063506, 8.3e-6},
        {"log(abs(sin(10*x)))", 1, -15.98f, -14.19f, -1.14022745672874, 1.1e-5},
        {"log(abs(sin(10*x)))", 1, -7.47f, -5.65f, -1.22931607411823, 1.2e-5},
        {"log(abs(sin(10*x)))", 1, -13.7f, -11.5f, -1.5243612800113, 1.5e-5},
        {"log(abs(sin(30*x)))", 1, -5.29f, -2.88f, -1.66948334474681, 1.6e-5},
        {"log(abs(sin(30*x)))", 1, -15.91f, -13.84f, -1.40447336361086, 1.4e-5},
    };
    for (const IntegralCase& row : rows)
        ExpectBothWays(row.integrand, false, row.lower, row.upper, Expect::Value, row.expected, row.tolerance);
}

// Stretches without a value the rule must find: one at the upper bound of a curve smooth up to it,
// and ones inside the range a few times the rounding allowance wide whose square-root edges meet
// the curve's values beside them (no single point's rounding), both orders of the bounds.
TEST(IntegrateTest, StretchesWithoutAValueAtTheUpperBoundAndAFewRoundingsWide) {
    const auto expectNoValue = [](float lower, float upper, const std::string& text) {
        EXPECT_EQ(Integrate(lower, upper, text, 1), Integration::kUndefined) << text << " from " << lower << " to " << upper;
        EXPECT_EQ(Integrate(upper, lower, text, 1), Integration::kUndefined) << text << " from " << upper << " to " << lower;
    };
    expectNoValue(0, 2.3630072f, "sqr(2.363-x)^2");
    expectNoValue(2.3629928f, 4.7f, "sqr(x-2.363)^2");
    const struct {
        float centre, lower, upper;
    } places[] = {{1.731f, 0.391f, 6.011f}, {0.37f, -2.5f, 1.2f}, {5.2f, 3.1f, 7.9f}};
    for (const auto& place : places) {
        const double allowance = 8 * (std::nextafter(place.centre, 10.0f) - place.centre);  // a few ulps
        for (const double times : {2.0, 3.0, 5.0}) {
            char text[96];
            std::snprintf(text, sizeof text, "sqr(abs(x-%.9g)-%.9g)", double(place.centre), times * allowance / 2);
            expectNoValue(place.lower, place.upper, text);
        }
    }
}

// Stretches without a value a few floats wider than the rounding of their ends, which no rung of the
// survey's ladder and no node reaches: at a bound (nine floats, the first value one float beyond the
// rounding; a straight line beside it, also in a range too narrow for the survey; a square root's
// and a logarithm's edge; far from 0) and inside (a logarithm of a negative argument amid its
// window, square roots of one, a float or two wider than the rounding, or as wide with a float beyond
// each end). None has a value; a stretch
// of eight floats at a bound is the bound's rounding. Both orders of the bounds.
TEST(IntegrateTest, StretchesWithoutAValueJustWiderThanTheRounding) {
    const double undefined = Integration::kUndefined;
    ExpectAnalyses({
        {"sqr(x-0.53838)", false, 0.53837949f, 0.59948f, undefined, 0},
        {"sqr(x-(-35.168))", false, -35.1680336f, -34.478f, undefined, 0},
        {"sqr(x-(-1.2548))^2+1", false, -1.25480163f, -0.9308f, undefined, 0},
        {"log(x-9973.8)", false, 9973.77734f, 13453.8f, undefined, 0},
        {"1/sqr(x-0.0010133)", false, 0.00101329887f, 0.536013305f, undefined, 0},
        {"sqr(2.363-x)^2", false, 0, 2.36300206f, undefined, 0},
        {"sqr(0.002124-x)^2+1", false, 0.00208970811f, 0.00212400663f, undefined, 0},
        {"log(abs(x-2.644)-0.0000014)", false, 1.733f, 420.644f, undefined, 0},
        {"log(abs(x-(-1.433))-0.00000055)", false, -6.293f, 422.567f, undefined, 0},
        {"sqr(abs(x-0.445)-0.00000013)", false, -4.885f, 18.145f, undefined, 0},
        {"1/sqr(abs(x-(-1.679))-0.00000055)", false, -160.679f, -1.173f, undefined, 0},
        {"sqr(abs(x-1.212)-0.00000054)^2", false, -97.288f, 1.497f, undefined, 0},
        // Failing floats as wide as the rounding with a float beyond each end (read 105732.977 and 2.422266).
        {"sqr(abs(x-1.78)-0.00000038)", false, 1.562f, 2931.78f, undefined, 0},
        {"1/sqr(abs(x-(-1.934))-0.00000041)", false, -2.384f, -1.643f, undefined, 0},
        {"sqr(x-0.53838)", false, 0.53837955f, 0.59948f, 2.0 / 3 * std::pow(0.59948 - 0.538380027, 1.5), 1e-7},
    });
}

// How many samples an integral takes: the integrand draws once from RND per sample, and the draws are
// found in a copy of RND's one sequence (seeded as the evaluator seeds it, never reseeded).
class SampleCount {
public:
    // The samples of the integral of text (a text without RND) from lower to upper.
    long Of(float lower, float upper, const std::string& text) {
        const long before = Position();
        Integrate(lower, upper, text + "+0*rnd(1)", 1);
        return Position() - before - 3;  // less the three draws of the first look
    }

private:
    // The draws so far: three fresh draws are located in the copy of the sequence, and counted.
    long Position() {
        std::array<float, 3> drawn{};
        for (float& value : drawn) value = FunValue("rnd(1)", 0, 1);
        for (;;) {
            if (std::equal(drawn.begin(), drawn.end(), window_.begin())) return position_;
            std::rotate(window_.begin(), window_.begin() + 1, window_.end());
            window_.back() = Next();
            ++position_;
        }
    }
    float Next() { return static_cast<float>(copy_() >> 8) * (1.0f / 16777216.0f); }

    std::mt19937 copy_{0x4e656c76u};
    std::array<float, 3> window_ = {Next(), Next(), Next()};
    long position_ = 3;  // the draws up to the end of the window
};

// The survey refines its grid only for what rounding cannot make: far from 0 the abscissas' rounding
// moves the values of a steep end off the grid's cubic, and the values' own rounding turns their
// differences. Each case takes a few hundred samples; a grid refined on the rounding takes twice as
// many at a steep end and hundreds of times as many on a constant made of rounded terms.
TEST(IntegrateTest, TheSurveyIsNotRefinedOnRounding) {
    const struct {
        const char* integrand;
        float lower, upper;
        long most;
    } cases[] = {
        {"sqr(x-1000)", 1000, 1001, 600},
        {"(x-1000)^0.7", 1000, 1001, 600},
        {"sin(x)^2+cos(x)^2", 0, 10, 1000},
    };
    SampleCount count;
    for (const auto& c : cases)
        EXPECT_LE(count.Of(c.lower, c.upper, c.integrand), c.most) << c.integrand << " from " << c.lower << " to " << c.upper;
}

// Each zero of sin(100x) lies between floats, and the ranges beside it end at a logarithm's point that
// the end fits take. The crests between the zeros (log|sin| near 0, rounded by the arithmetic of sin
// near 1) look suspect against their tiny magnitude; first pieces kept at their floor there are not
// scanned float by float, which took about a fifth more samples over these six zeros.
TEST(IntegrateTest, CrestsBetweenLogarithmicZerosAreNotScannedFloatByFloat) {
    SampleCount count;
    const float integral = Integrate(6.8f, 7.0f, "log(abs(sin(100*x)))", 1);
    EXPECT_NEAR(integral, -0.1325100165, 1e-3 * 0.1325100165);
    EXPECT_LE(count.Of(6.8f, 7.0f, "log(abs(sin(100*x)))"), 21500);
}

// A row whose value lies within share of the integral of |f| beside it (magnitude), in both orders of
// the bounds, from at most the samples given.
struct CountedRow {
    const char* curve;
    float lower, upper;
    double expected, magnitude, share;
    long most;
};

void ExpectWithinFromSamples(std::initializer_list<CountedRow> rows) {
    SampleCount count;
    for (const CountedRow& row : rows) {
        ExpectBothWays(row.curve, false, row.lower, row.upper, Expect::Value, row.expected, row.share * row.magnitude);
        EXPECT_LE(count.Of(row.lower, row.upper, row.curve), row.most) << row.curve;
    }
}

// The survey's grid shows the zeros of sin between floats as peaks of |f|: each followed down to its
// float and judged singular, the range is cut at all of them at once instead of one per pass of the
// rule, each pass over all the zeros left (rows of the shared corpus, true values from an independent
// oracle, with the integral of |f|; a logarithm's zeros within a thousandth of it, README, Limits).
// Cut one per pass, they took 1.1M, 127,000 and 122,000 samples; the last row, whose bounds are no
// located point, ran out of pieces without a cut.
TEST(IntegrateTest, ManySingularPointsAreCutAtOnce) {
    ExpectWithinFromSamples({
        {"log(abs(sin(100*x)))", 0.5f, 10, -6.59301530496382, 6.59301530496382, 1e-3, 700000},
        {"1/sqr(abs(sin(3*x)))", -5.62f, 6, 19.3386504561488, 19.3386504561488, 1e-5, 80000},
        {"1/sqr(abs(sin(3*x)))", -2.27f, 8.87f, 18.8093453031117, 18.8093453031117, 1e-5, 80000},
        {"log(abs(sin(100*x)))", -7.24f, 51.07f, -40.4160604683889, 40.4160604683889, 1e-3, 2200000},
    });
}

// Beside a located point, the grid's peaks of an oscillation are crests, not points: the survey gives
// up following them once a few are no point (true values from an independent oracle, with the
// integral of |f|). Followed on, they took 440,000 and 249,000 samples. A point the rule reaches
// after its first pieces cuts the range: each side keeps the smooth first pieces made on it and starts
// its grid as fine as the whole range's ended (made anew, the last two rows took 212,000 and 152,000).
TEST(IntegrateTest, CrestsOfAnOscillationBesideAPointAreNotFollowed) {
    ExpectWithinFromSamples({
        {"log(abs(sin(10*x)))*sin(400*x)", 0, 5, -0.0120961228493569, 2.14918234321284, 1e-5, 260000},
        {"log(abs(x-2.2))*sin(500*x)", 0, 10, -0.00174987091570314, 7.48405408712581, 1e-5, 130000},
        {"log(abs(x-5.1))*sin(300*x)", 0, 10, 0.0110644997793799, 6.42561911823939, 1e-5, 120000},
    });
}

// A power between 0 and 1/2 at a bound at 0: the floats beside 0 are subnormal, and a look at a
// single among them from no nearer than 1e-30 took the power's own growth for another point beside
// the bound, cutting there again and again until the ranges ran out (all read undefined; true values
// from an independent oracle).
TEST(IntegrateTest, APowerBelowOneHalfAtABoundAtZero) {
    ExpectRightBothWays({
        {"x^0.3", 0, 1, 1 / 1.3, 1 / 1.3},
        {"abs(x)^(1/3)", -1, 0, 0.75, 0.75},
        {"abs(x)^0.1+x^2", -1, 0, 1.24242424242424, 1.24242424242424},
        {"abs(x)^0.25*exp(x)", 0, 2, 6.66869962325359, 6.66869962325359},
        {"tanh(x)^0.3", 0, 1, 0.743289004854725, 0.743289004854725},
        {"abs(sin(5*x))^0.4", 0, 1, 0.808942594227957, 0.808942594227957},
    });
}

// A point at a bound at 0 where a power of x underflows: no value within 1e-23 (x^2) or 1e-15 (x^3)
// of it, and the values beside that computed from subnormals with few bits. Fitted there, the end's
// part read undefined for the powers and 2e-3 off for the logarithms; a fit from beyond what the
// arithmetic rounds tells it (true values from an independent oracle, the integral of |f| beside).
// Where x^0.9 fails below 0 as well, a log-power fit of those rounded samples read 3% off.
TEST(IntegrateTest, APowerOfXUnderflowingAtABoundAtZero) {
    ExpectRightBothWays({
        {"(x^2)^(-0.45)", 0, 4, 11.4869811909265, 11.4869811909265},
        {"sqr(x^2)^(-0.9)", 0, 4, 11.4869811909265, 11.4869811909265},
    });
    const struct {
        const char* curve;
        float lower, upper;
        double expected, magnitude;
    } rows[] = {
        {"log(abs(x)^3)/3*(x^2)^(-0.4)", -2, 0, -24.7363767262270, 25.2636292342380},
        {"1.5*log(abs(x^3))/3*exp(0.5*x)/(x^2)^0.4", -3, 3, -71.4996054512342, 78.6562602764802},
        {"log(x^2)/2/x^0.9/3", 0, 3, -33.1168011205457, 33.5498337569884},
        {"log(x^2)/2*cos(5*x)/x^0.9", 0, 1.5, -98.1897130845142, 99.0056951748472},
    };
    for (const auto& row : rows)
        ExpectBothWays(row.curve, false, row.lower, row.upper, Expect::ValueOrUndefined, row.expected, 1e-3 * row.magnitude);
}

// More jumps than a range may be cut into: the steps of a staircase, and the rounding of the argument
// of a smooth function over a short range beside 0 (1+x rounds in steps of 1.2e-7). Cut at each,
// they left the integral without a value; the rule's halvings take them (true values: the staircases'
// sums, the others from an independent oracle).
TEST(IntegrateTest, AStaircaseOfMoreStepsThanRangesIsLeftToTheRule) {
    ExpectRightBothWays({
        {"int(1000*x)", 0, 5, 12497.5, 12497.5},
        {"int(5000*sin(x))", 0, 1, 2297.9884988552, 2297.9884988552},
        {"int(2000*x^2)", 0.3f, 1.7f, 3256.63366398896, 3256.63366398896},
        {"log(1+x)", 0, 0.001f, 4.9983346409042e-7, 4.9983346409042e-7},
        {"(1+x)^2-1", 0, 0.001f, 1.00033342837574e-6, 1.00033342837574e-6},
        {"exp(x)-1", 0, 0.001f, 5.00166755862877e-7, 5.00166755862877e-7},
    });
}

// A value beyond single precision in a stretch as narrow as the evaluator's windows is its threshold
// there, as a divisor near 0 is: the length of a root's curve from 0 squares a slope that grows as
// x^-0.7 or x^-2/3, which overflows below 1e-28 though the length's integrand only grows as the slope
// does (all read undefined; true values from an independent oracle). A wider one is no window: taken
// for one, 2/(1+exp(1/x)) read 2.0113 for 2, the overflow beside 0 hiding its step; nor is a narrow
// one beside which |f| does not grow: 1/(1+exp(1/(x-0.000995))) up to 0.001 read 0.001 for 0.000995.
TEST(IntegrateTest, AnOverflowBesideAPointIsItsWindow) {
    ExpectBothWays("x^(1/3)", true, 0, 1, Expect::Value, 1.54786565448509, 1e-5);
    ExpectBothWays("x^(1/3)", true, 0, 8, Expect::Value, 8.63032922183066, 8.63e-5);
    ExpectBothWays("x^0.3", true, 0, 1, Expect::Value, 1.5669488489903, 1e-5);
    ExpectBothWays("x^0.2", true, 0, 2, Expect::Value, 2.65182939430985, 1e-5);
    ExpectRightBothWays({{"sqr(x^(-1.4))", 0, 1, 1 / 0.3, 1 / 0.3}});
    // An overflow that reaches the bound is no such point: exp(x) has no single-precision value past 88.73.
    ExpectBothWays("exp(x)", false, 80, 100, Expect::Undefined, 0, 0);
    ExpectBothWays("2/(1+exp(1/x))", false, -1, 1, Expect::Undefined, 0, 0);
    ExpectBothWays("1/(1+exp(1/(x-0.3)))", false, -1, 2, Expect::Undefined, 0, 0);
    ExpectBothWays("1/(1+exp(1/(x-0.000995)))", false, 0, 0.001f, Expect::Undefined, 0, 0);
}

// The cusps of a root of |sin| are no points the survey locates: the rule halves towards each within
// its budget, here 477 of them (read undefined with room for a thousand pieces beyond the first; true
// values from an independent oracle).
TEST(IntegrateTest, HundredsOfCuspsAreHalvedWithinTheBudget) {
    ExpectRightBothWays({
        {"abs(sin(100*x))^0.3", 0, 15, 12.5601537312759, 12.5601537312759},
        {"sqr(abs(sin(100*x)))", 0, 15, 11.4411354452967, 11.4411354452967},
    });
}

// A document variable named x does not hide the running variable, and the table grows past the
// 44 variables the fixed table held.
TEST(IntegrateTest, DocumentVariablesComeAfterTheIntegrationVariables) {
    VariableTable document;
    document.Add("x", 5);
    for (int k = 0; k < 60; ++k) document.Add("p" + std::to_string(k), static_cast<float>(k));
    EXPECT_EQ(Integrate(0, 1, "x", 1, document), 0.5f);
    EXPECT_EQ(Integrate(0, 1, "p59+x*0", 1, document), 59.0f);
    EXPECT_EQ(Integrate(0, 2, "a*p3", 2, document), 6.0f);
}

// Only the running variable comes before the document's names: a parameter named like one of the
// other five keeps its value inside the integral, as the curve drawn with it does.
TEST(IntegrateTest, DocumentParametersNamedLikeTheOtherNamesKeepTheirValues) {
    struct ParameterCase {
        const char* name;
        const char* integrand;
        int kind;
        float expected;  // over [0, 1] with the parameter at 3
    };
    const ParameterCase cases[] = {
        {"a", "a*x", 1, 1.5f},  {"r", "r*x", 1, 1.5f}, {"u", "u*x", 1, 1.5f}, {"v", "v*x", 1, 1.5f},
        {"y", "y*x", 1, 1.5f},  {"A", "a+x", 1, 3.5f}, {"x", "x*a", 2, 1.5f}, {"r", "r+a", 2, 3.5f},
        {"y", "y", 2, 3},       {"a", "a", 2, 0.5f},   // the running variable still hides its namesake
    };
    for (const ParameterCase& c : cases) {
        VariableTable document;
        document.Add("k", 7);
        document.Add(c.name, 3);
        EXPECT_EQ(Integrate(0, 1, c.integrand, c.kind, document), c.expected) << c.name << ": " << c.integrand;
    }
}

}  // namespace

namespace {

TEST(IntegrateTest, WhereTheArithmeticLosesTheFunctionBesideAPointTheValuesBeyondDecide) {
    // Finite at 0 but written with a reciprocal that single precision overflows beside 0, or that
    // divides 0 by 0 on the sample at 0: the values beyond decide, and the integral goes through.
    ExpectRightBothWays({
        {"sin(x)*(1/x)", -1, 1, 1.8921661, 1.8921661},
        {"1/x*sin(x)", -3.1416f, 3.1416f, 3.7038741, 3.7038741},
        {"x^(-1)*sin(x)", -0.5f, 0.5f, 0.98621484, 0.98621484},
        {"sinh(x)*(1/x)", -3, 3, 9.9468810, 9.9468810},
        {"(exp(x)-1)*(1/x)", -1, 1, 2.1145018, 2.1145018},
        {"x*(1/x)", -1, 1, 2, 2},
        {"atan(1/x)", -1, 2, 0.60004242, 2.8640},
        {"exp(-1/x^2)", -1, 1, 0.17814771, 0.17814771},
    });
    // Its slope holds 1/x^2, and where exp(x)-1 rounds to 0 the slope computes as 1/x, growing as no
    // integrable function does: that growth is the arithmetic's, the values beyond it settle.
    ExpectBothWays("(exp(x)-1)/x", true, -1, 1, Expect::Value, 2.3040808, 1e-5 * 2.3040808);
}

TEST(IntegrateTest, ALogarithmThroughASquareOrACubeOfXTimesAStrongPower) {
    // x^2 rounds among the subnormals, then to 0, within 1e-19 of 0 (x^3 within 1e-13): a fit of the
    // samples the arithmetic rounds there misses the part nearer, so the fit comes from samples farther
    // out where the other scales confirm it, or there is no number.
    struct Row {
        const char* curve;
        float lower, upper;
        Expect expect;
        double expected, magnitude;
    };
    const Row rows[] = {
        {"x^(-0.93)*log(x^2)", 0, 0.1f, Expect::ValueOrUndefined, -403.39816, 403.39816},
        {"x^(-0.875)*log(x^2)^2/4", 0, 0.2f, Expect::ValueOrUndefined, 1022.8041, 1022.8041},
        {"x^(-0.9)*log(x^3)", 0, 5, Expect::ValueOrUndefined, -295.67125, 300.5},
        {"x^(-0.84)*log(x^2)/2", 0, 3, Expect::Value, -38.383406, 39.74},
        {"(x^2)^(-0.42)*log(x^2)", 0, 4.416f, Expect::Value, -75.5363621, 78.2},
    };
    for (const Row& row : rows)
        ExpectBothWays(row.curve, false, row.lower, row.upper, row.expect, row.expected, 1e-5 * row.magnitude);
}

TEST(IntegrateTest, APowerAFewFloatsBeyondABoundIsPlacedWithTheConstantOfItsOwnFit) {
    // The nearest floats place the point with the constant of the fit about the bound, a power's
    // about the wrong point; placed again with the constant of the fit about each place, it holds.
    ExpectRightBothWays({
        {"abs(x-(-862.2336))^(-0.9)", -862.3336181640625f, -862.2340698242188f, 3.27840823331994, 3.27840823331994},
        {"abs(x-908.934)^(-0.9)", 908.9345092773438f, 909.0339965820312f, 3.27792344045826, 3.27792344045826},
        {"abs(x-(-715.422))^(-0.9)", -715.4215698242188f, -715.322021484375f, 3.33980396869353, 3.33980396869353},
        {"abs(x-(-29.38))^(-0.53)/6.37", -29.379980087280273f, -29.37774085998535f, 0.0170353721668811,
         0.0170353721668811},
    });
}

TEST(IntegrateTest, TheSquareOfALogarithmTimesAPowerBesideARoundPoint) {
    // Beside c != 0 the floats stop a few hundred nanometres out, and the part nearer holds a good
    // share of the integral: the fit with the logarithm's square, not the log-power fit that mimics it.
    ExpectBothWays("(x-2)^(-0.6)*log(x-2)^2", false, 2, 2.1f, Expect::Value, 29.1761071660779, 1e-4 * 29.18);
    ExpectBothWays("log((x-(-4.4579))^3)^2*(x-(-4.4579))^(-0.753)/9", false, -4.4579f, -3.6539f,
                   Expect::ValueOrUndefined, 132.717554225374, 1e-3 * 132.72);
}

}  // namespace
