// Tests of the compiled postfix program's own outcomes: the rules of the functions that the runs
// compute themselves, the same in the optimized run, the plain checked run and a batch run.
#include "expr/PostfixProgram.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Outcome = PostfixProgram::Outcome;

struct LogCase {
    float x;
    Outcome outcome;
};

// LOG takes an argument above 1e-5; a positive one up to it stops within the evaluator's window, 0
// and below lie outside the domain, and a value beyond the range is an overflow.
const LogCase kLogCases[] = {
    {2, Outcome::Value},
    {1, Outcome::Value},
    {0.0000101f, Outcome::Value},
    {3e38f, Outcome::Value},
    {0.00001f, Outcome::LogWindow},
    {1e-30f, Outcome::LogWindow},
    {std::numeric_limits<float>::denorm_min(), Outcome::LogWindow},
    {0, Outcome::LogDomain},
    {-0.0f, Outcome::LogDomain},
    {-2, Outcome::LogDomain},
    {std::numeric_limits<float>::infinity(), Outcome::Overflow},
    {std::numeric_limits<float>::quiet_NaN(), Outcome::Overflow},
};

float Expected(const LogCase& c) {
    return c.outcome == Outcome::Value ? static_cast<float>(std::log(static_cast<double>(c.x)))
                                       : PostfixProgram::kUndefinedMarker;
}

TEST(PostfixProgram, TheLogarithmRuleIsTheSameInEveryRun) {
    VariableTable vars;
    vars.Add("X", 0);
    // Both texts put the logarithm in the fast run of the optimized program; the second one feeds it
    // a computed value.
    for (const char* text : {"X LOG ", "X 1 * LOG "}) {
        PostfixProgram optimized;
        PostfixProgram plain(false);
        std::vector<float> xs;
        for (const LogCase& c : kLogCases) {
            SCOPED_TRACE(testing::Message() << text << "at " << c.x);
            xs.push_back(c.x);
            vars.values[0] = c.x;
            for (PostfixProgram* program : {&optimized, &plain}) {
                float result = -777;
                EXPECT_EQ(program->Evaluate(text, vars, false, result), c.outcome);
                EXPECT_EQ(result, c.outcome == Outcome::Value ? Expected(c) : -777);
            }
        }
        std::vector<float> results(xs.size(), -1);
        const PostfixProgram::Column column{0, xs.data()};
        optimized.RunBatch(vars.values, &column, 1, xs.size(), false, results.data());
        for (size_t i = 0; i < xs.size(); ++i) EXPECT_EQ(results[i], Expected(kLogCases[i])) << text << "at " << xs[i];
    }
}

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct RuleCase {
    const char* function;
    double (*reference)(double);  // the value in radians, taken as a single
    float x;
    Outcome outcome;
};

double Sin(double x) { return std::sin(x); }
double Cos(double x) { return std::cos(x); }
double Tan(double x) { return std::tan(x); }
double Atan(double x) { return std::atan(x); }
double Abs(double x) { return std::fabs(x); }
double Sqrt(double x) { return std::sqrt(x); }
double Exp(double x) { return std::exp(x); }
double Sinh(double x) { return std::sinh(x); }
double Cosh(double x) { return std::cosh(x); }
double Tanh(double x) { return std::tanh(x); }

// Every function refuses an argument beyond the range; SQR refuses a negative one but takes -0; a
// value beyond the single range overflows, also one beyond the double range (EXP 1000).
const RuleCase kRuleCases[] = {
    {"SIN", Sin, 0, Outcome::Value},
    {"SIN", Sin, -0.0f, Outcome::Value},
    {"SIN", Sin, 1.5f, Outcome::Value},
    {"SIN", Sin, 3e38f, Outcome::Value},
    {"SIN", Sin, kInf, Outcome::Overflow},
    {"SIN", Sin, kNaN, Outcome::Overflow},
    {"COS", Cos, -0.0f, Outcome::Value},
    {"COS", Cos, -2.5f, Outcome::Value},
    {"COS", Cos, 1e30f, Outcome::Value},
    {"COS", Cos, -kInf, Outcome::Overflow},
    {"TAN", Tan, -0.0f, Outcome::Value},
    {"TAN", Tan, 1.5707964f, Outcome::Value},
    {"TAN", Tan, -3e38f, Outcome::Value},
    {"TAN", Tan, kNaN, Outcome::Overflow},
    {"ATAN", Atan, -0.0f, Outcome::Value},
    {"ATAN", Atan, -3e38f, Outcome::Value},
    {"ATAN", Atan, kInf, Outcome::Overflow},
    {"ABS", Abs, -0.0f, Outcome::Value},
    {"ABS", Abs, -3.4e38f, Outcome::Value},
    {"ABS", Abs, -kInf, Outcome::Overflow},
    {"ABS", Abs, kNaN, Outcome::Overflow},
    {"SQR", Sqrt, 0, Outcome::Value},
    {"SQR", Sqrt, -0.0f, Outcome::Value},
    {"SQR", Sqrt, 2, Outcome::Value},
    {"SQR", Sqrt, 3.4e38f, Outcome::Value},
    {"SQR", Sqrt, std::numeric_limits<float>::denorm_min(), Outcome::Value},
    {"SQR", Sqrt, -std::numeric_limits<float>::denorm_min(), Outcome::SqrDomain},
    {"SQR", Sqrt, -4, Outcome::SqrDomain},
    {"SQR", Sqrt, -kInf, Outcome::Overflow},
    {"SQR", Sqrt, kNaN, Outcome::Overflow},
    {"EXP", Exp, -0.0f, Outcome::Value},
    {"EXP", Exp, 88, Outcome::Value},
    {"EXP", Exp, -1000, Outcome::Value},
    {"EXP", Exp, 89, Outcome::Overflow},
    {"EXP", Exp, 1000, Outcome::Overflow},
    {"EXP", Exp, kInf, Outcome::Overflow},
    {"EXP", Exp, kNaN, Outcome::Overflow},
    {"SINH", Sinh, -0.0f, Outcome::Value},
    {"SINH", Sinh, -89, Outcome::Value},
    {"SINH", Sinh, -90, Outcome::Overflow},
    {"SINH", Sinh, 1000, Outcome::Overflow},
    {"SINH", Sinh, -kInf, Outcome::Overflow},
    {"COSH", Cosh, -0.0f, Outcome::Value},
    {"COSH", Cosh, -89, Outcome::Value},
    {"COSH", Cosh, -1000, Outcome::Overflow},
    {"COSH", Cosh, kNaN, Outcome::Overflow},
    {"TANH", Tanh, -0.0f, Outcome::Value},
    {"TANH", Tanh, 0.5f, Outcome::Value},
    {"TANH", Tanh, -3e38f, Outcome::Value},
    {"TANH", Tanh, kInf, Outcome::Overflow},
};

// Bit for bit: -0 is not 0.
uint32_t Bits(float value) { return std::bit_cast<uint32_t>(value); }

// The one-point runs of a text at x: its outcome, and its value or -777.
struct OnePoint {
    Outcome outcome;
    float value;
};

OnePoint RunAt(PostfixProgram& program, const std::string& text, VariableTable& vars, float x, bool degree) {
    vars.values[0] = x;
    OnePoint run{Outcome::Empty, -777};
    run.outcome = program.Evaluate(text, vars, degree, run.value);
    return run;
}

TEST(PostfixProgram, EachFunctionRuleIsTheSameInEveryRun) {
    VariableTable vars;
    vars.Add("X", 0);
    for (const bool degree : {false, true}) {
        for (const RuleCase& c : kRuleCases) {
            // The second text feeds the function a computed value.
            for (const std::string& text : {std::string("X ") + c.function + " ", std::string("X 1 * ") + c.function + " "}) {
                SCOPED_TRACE(testing::Message() << text << "at " << c.x << (degree ? " in degrees" : ""));
                PostfixProgram optimized;
                PostfixProgram plain(false);
                const OnePoint fast = RunAt(optimized, text, vars, c.x, degree);
                const OnePoint checked = RunAt(plain, text, vars, c.x, degree);
                EXPECT_EQ(fast.outcome, c.outcome);
                EXPECT_EQ(checked.outcome, c.outcome);
                EXPECT_EQ(Bits(fast.value), Bits(checked.value));
                if (!degree && c.outcome == Outcome::Value) {
                    EXPECT_EQ(Bits(fast.value), Bits(static_cast<float>(c.reference(c.x))));
                }
                // The batch runs its block of lanes, the point among others that succeed.
                std::vector<float> xs = {0.25f, c.x, 0.5f};
                std::vector<float> results(xs.size(), -1);
                const PostfixProgram::Column column{0, xs.data()};
                optimized.RunBatch(vars.values, &column, 1, xs.size(), degree, results.data());
                const float expected = c.outcome == Outcome::Value ? fast.value : PostfixProgram::kUndefinedMarker;
                EXPECT_EQ(Bits(results[1]), Bits(expected));
                EXPECT_EQ(Bits(results[0]), Bits(RunAt(plain, text, vars, 0.25f, degree).value));
            }
        }
    }
}

}  // namespace
