// Tests of the rule on one piece: the integrand's values at the piece's ends, which its gap errors use.
#include "expr/IntegrationRule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Integration::detail::Integrand;
using Integration::detail::Kronrod;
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

}  // namespace
