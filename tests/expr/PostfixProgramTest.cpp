// Tests of the compiled postfix program's own outcomes: the logarithm's rule, the same in the
// optimized run, the plain checked run and a batch run.
#include "expr/PostfixProgram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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

}  // namespace
