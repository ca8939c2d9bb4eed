// Tests of the rule on one piece: the integrand's values at the piece's ends, which its gap errors use,
// and rows of pieces sampled in one batch against the same pieces estimated one after another.
#include "expr/IntegrationRule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Integration::detail::Estimate;
using Integration::detail::Integrand;
using Integration::detail::Kronrod;
using Integration::detail::KronrodHalves;
using Integration::detail::KronrodRow;
using Integration::detail::Piece;
using Integration::detail::Range;

// Equal, or both NAN.
bool Same(float a, float b) { return std::isnan(a) ? std::isnan(b) : a == b; }

// An end takes a value known already, none at a bound of the range or where the integrand has none
// (log(0)), else the sample there, also after an end without a value; neither end fails the piece.
TEST(IntegrationRuleTest, TheEndsValues) {
    struct Case {
        double from, to;
        float knownFrom, knownTo;
        float rangeFrom, rangeTo;
        float atFrom, atTo;
    };
    const float log3 = static_cast<float>(std::log(3.0));
    const Case cases[] = {
        {0, 1, NAN, NAN, -1, 4, NAN, 0},
        {0.5, 1, 7, NAN, -1, 4, 7, 0},
        {1, 3, NAN, NAN, 1, 3, NAN, NAN},
        {1, 3, NAN, NAN, 0.5f, 4, 0, log3},
        {1, 3, NAN, 5, 0.5f, 4, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("on " + std::to_string(c.from) + ", " + std::to_string(c.to));
        Integrand f;
        Integration::detail::Prepare(f, "log(x)", 1, {});
        Range range;
        range.from = c.rangeFrom, range.to = c.rangeTo;
        const auto estimate = Kronrod(f, c.from, c.to, range, c.knownFrom, c.knownTo);
        ASSERT_TRUE(estimate.piece.has_value());
        EXPECT_TRUE(Same(estimate.piece->atFrom, c.atFrom)) << estimate.piece->atFrom;
        EXPECT_TRUE(Same(estimate.piece->atTo, c.atTo)) << estimate.piece->atTo;
        EXPECT_FALSE(f.failedAt.has_value());
    }
}

// Both estimates alike to the bit, or both failed at the same abscissa.
void ExpectSame(const Estimate& row, const Estimate& alone) {
    ASSERT_EQ(row.piece.has_value(), alone.piece.has_value());
    if (!alone.piece) {
        EXPECT_EQ(row.failedAt, alone.failedAt);
        return;
    }
    const Piece& a = *row.piece;
    const Piece& b = *alone.piece;
    EXPECT_EQ(a.from, b.from);
    EXPECT_EQ(a.to, b.to);
    EXPECT_EQ(a.value, b.value);
    EXPECT_EQ(a.error, b.error);
    EXPECT_EQ(a.magnitude, b.magnitude);
    EXPECT_EQ(a.floor, b.floor);
    EXPECT_TRUE(Same(a.atFrom, b.atFrom)) << a.atFrom << " " << b.atFrom;
    EXPECT_TRUE(Same(a.atTo, b.atTo)) << a.atTo << " " << b.atTo;
    EXPECT_TRUE(Same(a.atMiddle, b.atMiddle)) << a.atMiddle << " " << b.atMiddle;
    EXPECT_EQ(row.distinct, alone.distinct);
}

// What the samples left on the integrand: the last failure and the failures outside the windows.
void ExpectSameRecords(const Integrand& row, const Integrand& alone) {
    EXPECT_EQ(row.failedAt, alone.failedAt);
    EXPECT_EQ(row.failure, alone.failure);
    EXPECT_EQ(row.unrefusedLow, alone.unrefusedLow);
    EXPECT_EQ(row.unrefusedHigh, alone.unrefusedHigh);
}

Integrand Prepared(const std::string& expression) {
    Integrand f;
    Integration::detail::Prepare(f, expression, 1, {});
    return f;
}

// The pieces between neighbouring ends one after another, each taking the value at its start from the
// piece before it, up to the first that fails.
std::vector<Estimate> OneAfterAnother(Integrand& f, const std::vector<double>& ends, const std::vector<float>& known,
                                      const Range& range) {
    std::vector<Estimate> estimates;
    for (size_t k = 0; k + 1 < ends.size(); ++k) {
        const float atFrom = k == 0 ? known[0] : estimates.back().piece->atTo;
        estimates.push_back(Kronrod(f, ends[k], ends[k + 1], range, atFrom, known[k + 1]));
        if (!estimates.back().piece) break;
    }
    return estimates;
}

// A piece's halves from one batch are the halves estimated one after the other, with the same failures
// remembered: where the left half fails the right one is not sampled; a middle without a value is
// sampled again by the right half.
TEST(IntegrationRuleTest, HalvesAsOneAfterTheOther) {
    struct Case {
        const char* expression;
        Piece whole;
        float rangeFrom, rangeTo;
    };
    const Case cases[] = {
        {"sin(3*x)", {0.5, 2.5}, 0, 4},
        {"sin(3*x)", {0, 2.5, 0, 0, 0, 0, 0, 0.1f, 0.2f, 0.3f}, 0, 4},  // the ends and middle known
        {"log(x)", {-1, 3}, -2, 4},                                         // the left half fails
        {"log(2 - x)", {0, 4}, -2, 4},                                      // the middle and the right half fail
        {"log(x) + log(5 - x)", {2, 6}, -2, 8},                             // the right half fails
        {"log(abs(x - 1))", {0, 2}, -2, 4},                                 // the middle has no value
        {"log(abs(x - 1))", {0, 2, 0, 0, 0, 0, 0, NAN, NAN, 0.5f}, -2, 4},  // ... but is known
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expression) + " on " + std::to_string(c.whole.from) + ", " +
                     std::to_string(c.whole.to));
        Range range;
        range.from = c.rangeFrom, range.to = c.rangeTo;
        Integrand f = Prepared(c.expression), g = Prepared(c.expression);
        const auto [left, right] = KronrodHalves(f, c.whole, range);
        const double middle = (c.whole.from + c.whole.to) / 2;
        const std::vector<Estimate> alone = OneAfterAnother(
            g, {c.whole.from, middle, c.whole.to}, {c.whole.atFrom, c.whole.atMiddle, c.whole.atTo}, range);
        ExpectSame(left, alone[0]);
        if (alone.size() > 1) ExpectSame(right, alone[1]);
        else EXPECT_FALSE(right.piece.has_value());
        ExpectSameRecords(f, g);
    }
}

// A row of first pieces from batches is the row estimated piece by piece, across more pieces than
// one batch takes and up to the first piece that fails (none after it is sampled).
TEST(IntegrationRuleTest, RowAsOneAfterTheOther) {
    struct Case {
        const char* expression;
        double from, to;
        int pieces;
    };
    const Case cases[] = {
        {"sin(3*x)", 0, 4, 1},
        {"sin(3*x)", 0, 4, 40},
        {"log(x - 3)", -1, 4, 40},                    // the first piece fails
        {"log(abs(x - 1)) + log(3 - x)", -3, 5, 40},  // a joint without a value at 1; the row fails at 3
        {"log(3.3 - x)", 3.2, 3.4, 2},                // a joint without a value, then the next piece fails
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expression) + " in " + std::to_string(c.pieces) + " pieces");
        std::vector<double> ends;
        for (int k = 0; k <= c.pieces; ++k) ends.push_back(c.from + (c.to - c.from) * k / c.pieces);
        Range range;
        range.from = static_cast<float>(c.from), range.to = static_cast<float>(c.to);
        Integrand f = Prepared(c.expression), g = Prepared(c.expression);
        const std::vector<Estimate> row = KronrodRow(f, ends, range);
        const std::vector<Estimate> alone = OneAfterAnother(g, ends, std::vector<float>(ends.size(), NAN), range);
        ASSERT_EQ(row.size(), alone.size());
        for (size_t k = 0; k < row.size(); ++k) ExpectSame(row[k], alone[k]);
        ExpectSameRecords(f, g);
    }
}

}  // namespace
