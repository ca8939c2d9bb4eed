// Tests of the end fits on the end pieces the adaptive rule hands them beside a pole just beyond a bound.
#include "expr/IntegrationEndFit.h"
#include "expr/IntegrationSamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using namespace Integration::detail;

// End pieces [bound, bound + width] at either bound beside a pole a few floats beyond it (a float's
// pole, and tan's between two floats), the width halving from the range's on: where the fit gives
// the piece a value, its error is never negative and covers how far the value lies from the integral
// (tan's pole placed once from the constant of the fit about it lay a thousandth of its distance
// off, 4e-4 from the integral with an error of 8e-5).
TEST(IntegrationEndFitTest, ErrorBesideAPoleJustBeyondABoundCoversTheFit) {
    struct Row {
        std::string curve;
        float lower, upper;
        double side;  // +1: the pole lies below the lower bound; -1: above the upper bound
    };
    const Row rows[] = {
        {"1/(x-(-4.647))", -4.646998882293701f, -4.1969990730285645f, 1},
        {"1/(x-(-4.647))", -5.097001075744629f, -4.647000789642334f, -1},
        {"1/(x-2.319)", 2.3190009593963623f, 2.531001091003418f, 1},
        {"1/(x-267.97)", 267.97003173828125f, 267.97418212890625f, 1},
        {"tan(x)", 7.853982448577881f, 8.451160430908203f, 1},
        {"tan(x)", 6.51353120803833f, 7.853981018066406f, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.curve + " from " + std::to_string(row.lower) + " to " + std::to_string(row.upper));
        Integrand f;
        Prepare(f, row.curve, 1, {});
        Range range;
        range.from = row.lower, range.to = row.upper, range.surveyed = true;
        const double bound = row.side > 0 ? row.lower : row.upper;
        // The integral from the bound over the width given, towards the range's inside.
        const auto exact = [&](double width) {
            const double a = row.side > 0 ? bound : bound - width, b = row.side > 0 ? bound + width : bound;
            if (row.curve == "tan(x)") return std::log(std::fabs(std::cos(a) / std::cos(b)));
            const double pole = row.curve == "1/(x-(-4.647))" ? double(-4.647f)
                                : row.curve == "1/(x-2.319)"  ? double(2.319f)
                                                              : double(267.97f);
            return std::log((b - pole) / (a - pole));
        };
        int fitted = 0;
        for (double width = double(row.upper) - row.lower; width > 1e-6 * (double(row.upper) - row.lower); width /= 2) {
            const std::optional<Piece> piece = EndShells(f, row.side, width, bound, range);
            if (!piece) continue;
            ++fitted;
            SCOPED_TRACE("width " + std::to_string(width));
            EXPECT_GE(piece->error, 0);
            EXPECT_LE(std::fabs(piece->value - exact(width)), piece->error);
        }
        EXPECT_GT(fitted, 0);
    }
}

}  // namespace
