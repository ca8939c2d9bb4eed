// Tests of prepared expressions: one-point evaluation as the text path gives it, batches over
// columns of variable values, failures and raised errors, and the compiled form kept while the
// Expression that made it moves on to other texts.
#include "expr/Expression.h"
#include "expr/PreparedExpression.h"

#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "support/RecordingUserInterface.h"

#include "PolishTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using polish_test::kMarker;
using Column = PreparedExpression::Column;

class PreparedExpressionTest : public testing::Test {
protected:
    PreparedExpressionTest() {
        vars.Add("A", 2);
        vars.Add("X", 0);
        vars.Add("Y", 0);
    }

    PreparedExpression Prepare(const std::string& infix) {
        std::string postfix;
        EXPECT_EQ(expression.InfixToPostfix(infix, vars, postfix), 0) << infix;
        return expression.Prepare(postfix, vars);
    }

    // The text path's value at (x, y), messages off.
    float TextValue(const std::string& infix, float x, float y) {
        Expression text;
        std::string postfix;
        EXPECT_EQ(text.InfixToPostfix(infix, vars, postfix), 0) << infix;
        VariableTable point = vars;
        point.values[1] = x;
        point.values[2] = y;
        float value = -777;
        text.DoEvaluate(postfix, false, point, value);
        return value;
    }

    RecordingUserInterface ui;
    VariableTable vars;
    Expression expression;
};

TEST_F(PreparedExpressionTest, BatchesGiveTheTextPathsValuesAndMarkers) {
    const char* texts[] = {"a*x^3-2*x^2+x-7", "1/x+y", "sqr(x)*log(y)", "asin(x/2)+a^y", "sin(x)*cos(y)+tan(x/4)",
                           "exp(x*30)", "x^y", "ctanh(x)-csech(y)"};
    std::vector<float> xs;
    std::vector<float> ys;
    for (int i = 0; i < 700; ++i) {  // more than two blocks, the last one partial
        xs.push_back(-3.0f + 0.01f * static_cast<float>(i));
        ys.push_back(i % 5 == 0 ? 0.0f : 2.5f - 0.007f * static_cast<float>(i));
    }
    const std::array<Column, 2> columns = {{{1, xs.data()}, {2, ys.data()}}};
    for (const char* text : texts) {
        PreparedExpression prepared = Prepare(text);
        std::vector<float> results(xs.size(), -1);
        prepared.EvaluateBatch(vars.values, columns, false, results);
        int markers = 0;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            ASSERT_EQ(results[i], TextValue(text, xs[i], ys[i])) << text << " at " << xs[i] << ", " << ys[i];
            markers += results[i] == kMarker;
        }
        EXPECT_LT(markers, static_cast<int>(xs.size())) << text;
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PreparedExpressionTest, EntriesWithoutAColumnKeepTheirValue) {
    PreparedExpression prepared = Prepare("a*x+y");
    const std::vector<float> xs = {1, 2, 3};
    vars.values[2] = 0.5f;
    std::vector<float> results(3);
    prepared.EvaluateBatch(vars.values, std::array<Column, 1>{{{1, xs.data()}}}, false, results);
    EXPECT_EQ(results, (std::vector<float>{2.5f, 4.5f, 6.5f}));
    // A later column for the same entry wins, as a later assignment would.
    const std::vector<float> as = {10, 20, 30};
    prepared.EvaluateBatch(vars.values, std::array<Column, 3>{{{1, xs.data()}, {0, xs.data()}, {0, as.data()}}}, false,
                           results);
    EXPECT_EQ(results, (std::vector<float>{10.5f, 40.5f, 90.5f}));
}

// A batch is clean, every result a finite value other than the marker, only where it is so: a short
// block's lanes beyond its points fail nowhere.
TEST_F(PreparedExpressionTest, ABatchTellsWhetherItIsClean) {
    struct Case {
        const char* text;
        std::vector<float> xs;
        bool clean;
    };
    const Case cases[] = {
        {"1/x", {1, 2, 4}, true},
        {"1/x", {1, 0, 4}, false},
        {"x", {1, kMarker, 4}, false},
        {"exp(x*30)", {1, 10}, false},
    };
    for (const Case& c : cases) {
        PreparedExpression prepared = Prepare(c.text);
        std::vector<float> results(c.xs.size());
        const bool clean = prepared.EvaluateBatch(vars.values, std::array<Column, 1>{{{1, c.xs.data()}}}, false, results);
        EXPECT_EQ(clean, c.clean) << c.text << " at " << c.xs[1];
        for (std::size_t i = 0; i < c.xs.size(); ++i) EXPECT_EQ(results[i], TextValue(c.text, c.xs[i], 0)) << c.text;
    }
}

// A sampler may replace its abscissas by the values, failed points included.
TEST_F(PreparedExpressionTest, ResultsMayReplaceAColumn) {
    PreparedExpression prepared = Prepare("1/x+x");
    std::vector<float> xs(600);
    for (std::size_t i = 0; i < xs.size(); ++i) xs[i] = static_cast<float>(i % 7) - 3.0f;
    std::vector<float> expected;
    for (const float x : xs) expected.push_back(TextValue("1/x+x", x, 0));
    prepared.EvaluateBatch(vars.values, std::array<Column, 1>{{{1, xs.data()}}}, false, xs);
    EXPECT_EQ(xs, expected);
}

// With messages on, one point reports as DoEvaluate does; a batch never shows a message.
TEST_F(PreparedExpressionTest, FailuresAtOnePointAndInBatches) {
    PreparedExpression prepared = Prepare("1/x");
    Doc().gShowErr = true;
    float value = -777;
    vars.values[1] = 0;
    EXPECT_FALSE(prepared.Evaluate(vars.values, false, value));
    EXPECT_EQ(value, -777);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Devision by zero.");

    const std::vector<float> xs = {0, 4};
    std::vector<float> results(2);
    prepared.EvaluateBatch(vars.values, std::array<Column, 1>{{{1, xs.data()}}}, false, results);
    EXPECT_EQ(results, (std::vector<float>{kMarker, 0.25f}));
    EXPECT_EQ(ui.messages.size(), 1u);

    Doc().gShowErr = false;
    EXPECT_TRUE(prepared.Evaluate(vars.values, false, value));
    EXPECT_EQ(value, kMarker);
}

TEST_F(PreparedExpressionTest, EmptyAndUnsetFormsComputeNothing) {
    PreparedExpression empty = expression.Prepare("", vars);
    PreparedExpression unset;
    std::vector<float> results(3, -1);
    for (PreparedExpression* prepared : {&empty, &unset}) {
        float value = -777;
        EXPECT_FALSE(prepared->Evaluate(vars.values, false, value));
        EXPECT_EQ(value, -777);
        prepared->EvaluateBatch(vars.values, {}, false, results);
        EXPECT_EQ(results, std::vector<float>(3, kMarker));
    }
}

TEST_F(PreparedExpressionTest, RaisedErrorsAreThoseOfTheTextPath) {
    const std::vector<float> xs = {1, 0, 2};
    std::vector<float> results(3, -1);
    // The first point raises; a failure met before the bad token gives the marker instead.
    PreparedExpression bad = expression.Prepare("X FOO + ", vars);
    EXPECT_THROW(bad.EvaluateBatch(vars.values, std::array<Column, 1>{{{1, xs.data()}}}, false, results),
                 ObjectError);
    const std::vector<float> zeroFirst = {0, 1, 2};
    PreparedExpression guarded = expression.Prepare("1 X / FOO + ", vars);
    EXPECT_THROW(guarded.EvaluateBatch(vars.values, std::array<Column, 1>{{{1, zeroFirst.data()}}}, false, results),
                 ObjectError);
    EXPECT_EQ(results[0], kMarker);  // the division failed before the bad token was reached
    PreparedExpression underflow = expression.Prepare("X + ", vars);
    EXPECT_THROW(underflow.EvaluateBatch(vars.values, {}, false, results), ObjectError);

    PreparedExpression fine = Prepare("x+y");
    EXPECT_THROW(fine.EvaluateBatch(vars.values, std::array<Column, 1>{{{3, xs.data()}}}, false, results),
                 SubscriptError);
    const std::vector<float> tooFew = {1, 2};
    EXPECT_THROW(fine.EvaluateBatch(tooFew, {}, false, results), SubscriptError);
    float value = 0;
    EXPECT_THROW(fine.Evaluate(tooFew, false, value), SubscriptError);
}

// The Expression that made a prepared form goes on compiling other texts; the prepared form keeps
// its own.
TEST_F(PreparedExpressionTest, APreparedFormOutlivesTheCacheOfItsMaker) {
    vars.values[1] = 3;
    PreparedExpression square = Prepare("x^2");
    PreparedExpression copy = square;
    const char* others[] = {"x+1", "x+2", "x+3", "x+4", "x+5", "x^2"};
    for (const char* other : others) {
        std::string postfix;
        ASSERT_EQ(expression.InfixToPostfix(other, vars, postfix), 0);
        float value = 0;
        expression.DoEvaluate(postfix, false, vars, value);
    }
    float value = 0;
    EXPECT_TRUE(square.Evaluate(vars.values, false, value));
    EXPECT_EQ(value, 9.0f);
    EXPECT_TRUE(copy.Evaluate(vars.values, false, value));
    EXPECT_EQ(value, 9.0f);
}

// RND draws one value per point in order, in a batch as point by point.
TEST_F(PreparedExpressionTest, RandomValuesAreDrawnPointByPoint) {
    PreparedExpression random = Prepare("rnd(1)+x");
    std::vector<float> xs(600);
    for (std::size_t i = 0; i < xs.size(); ++i) xs[i] = static_cast<float>(i);
    std::vector<float> results(xs.size());
    random.EvaluateBatch(vars.values, std::array<Column, 1>{{{1, xs.data()}}}, false, results);
    int repeats = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const float drawn = results[i] - xs[i];
        EXPECT_GE(drawn, 0.0f);
        EXPECT_LE(drawn, 1.0f);
        if (i > 0 && drawn == results[i - 1] - xs[i - 1]) ++repeats;
    }
    EXPECT_LT(repeats, 5);
}

TEST_F(PreparedExpressionTest, DegreeModeInBatches) {
    PreparedExpression prepared = Prepare("sin(x)+sec(x)");
    const std::vector<float> xs = {0, 30, 60, 90};
    std::vector<float> results(xs.size());
    prepared.EvaluateBatch(vars.values, std::array<Column, 1>{{{1, xs.data()}}}, true, results);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        vars.values[1] = xs[i];
        float value = 0;
        EXPECT_TRUE(prepared.Evaluate(vars.values, true, value));
        EXPECT_EQ(results[i], value) << xs[i];
    }
    EXPECT_EQ(results[0], 1.0f);
}

}  // namespace
