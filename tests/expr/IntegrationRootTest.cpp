// The search for where a function changes sign within a bracket.
#include "expr/IntegrationRoot.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <string>

namespace {

using Integration::detail::SignChange;

// The change of sign is found within the tolerance, a simple root's within a few evaluations (bisection
// takes some fifty to the last place): an exponential's, a power's that is flat on one side, a triple
// root's (slower than bisection there, yet bounded), a jump's and a root at an end of the bracket.
TEST(IntegrationRootTest, FindsTheChangeOfSignWithinTheTolerance) {
    struct Row {
        std::string name;
        std::function<double(double)> f;
        double low, high, root, tolerance;
        int mostEvaluations;
    };
    const Row rows[] = {
        {"exp(x) - 2", [](double x) { return std::exp(x) - 2; }, -4, 4, std::log(2.0), 0, 12},
        {"2^x - 1.5 near 0.58", [](double x) { return std::expm1(x * std::log(2.0)) - 0.5; }, 0.02, 0.95,
         std::log2(1.5), 0, 8},
        {"x^9 - 1e-3", [](double x) { return std::pow(x, 9) - 1e-3; }, 0, 4, std::pow(1e-3, 1.0 / 9), 0, 20},
        {"x^3", [](double x) { return x * x * x; }, -1, 2, 0, 1e-9, 100},
        {"a jump at 0.3", [](double x) { return x < 0.3 ? -1.0 : 1.0; }, 0, 1, 0.3, 1e-12, 45},
        {"0 at the lower end", [](double x) { return x; }, 0, 1, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int evaluations = 0;
        const auto counted = [&](double x) {
            ++evaluations;
            return row.f(x);
        };
        const double x = SignChange(row.low, row.high, row.f(row.low), row.f(row.high), row.tolerance, 200, counted);
        EXPECT_NEAR(x, row.root, 4 * DBL_EPSILON * std::fabs(row.root) + row.tolerance);
        EXPECT_LE(evaluations, row.mostEvaluations);
    }
}

}  // namespace
