// Generated curves against what the test computes itself: cubics built from their roots (roots,
// extrema, inflexion) and rational functions with poles (the root and extrema, none at a pole).
#include "CurveTestSupport.h"

#include "graphs/CurveAnalyses.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

class CurveAnalysisProperty : public testing::Test {
protected:
    void SetUp() override { Doc().Reset(); }
    RecordingUserInterface ui_;

    // The curve y = text over -5..5 in steps with every search of roots, extrema and inflexions on.
    static CurveAnalysis::Result Analysed(const std::string& text, int32_t steps) {
        Doc().Reset();
        auto curve = CurveTest::Make(CurveForm::Explicit, "x", text, "-5", "5", steps);
        curve->ShowRoot = curve->ShowMax = curve->ShowMin = curve->ShowInflexion = true;
        curve = CurveTest::AddToDocument(*curve);
        CurveAnalyses::Update();
        return curve->Analysis();
    }
};

// A number of thousandths as the expression text writes it, and its value.
struct Thousandths {
    int n;
    double Value() const { return n / 1000.0; }
    std::string Text() const {
        return std::to_string(std::abs(n) / 1000) + "." + std::to_string(1000 + std::abs(n) % 1000).substr(1);
    }
};

// "(x-r)" for the number r.
std::string Factor(Thousandths r) { return std::string("(x") + (r.n < 0 ? "+" : "-") + r.Text() + ")"; }

std::vector<float> Places(const CurveAnalysis::Result& r, CurveAnalysis::MarkerKind kind) {
    std::vector<float> found;
    for (const auto& m : r.markers)
        if (m.kind == kind) found.push_back(m.x);
    return found;
}

std::vector<float> Inflexions(const CurveAnalysis::Result& r) {
    std::vector<float> found;
    for (const auto& p : r.inflexions) found.push_back(p[0]);
    return found;
}

testing::AssertionResult SamePlaces(std::vector<float> found, std::vector<double> expected, double tolerance) {
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    std::string text;
    for (const float x : found) text += " " + std::to_string(x);
    text += " against";
    for (const double x : expected) text += " " + std::to_string(x);
    if (found.size() != expected.size()) return testing::AssertionFailure() << text;
    for (size_t i = 0; i < found.size(); ++i)
        if (std::fabs(found[i] - expected[i]) > tolerance) return testing::AssertionFailure() << text;
    return testing::AssertionSuccess();
}

// Thousandths in -lim..lim, each at least gap from the others, none a multiple of every (no sample
// lands on them: a root on a sample is found twice, as the end of one step and the start of the next).
std::vector<Thousandths> Spread(std::mt19937& random, int count, int lim, int gap, int every) {
    std::uniform_int_distribution<int> n(-lim, lim);
    for (;;) {
        std::vector<Thousandths> picked;
        while (int(picked.size()) < count) {
            const int k = n(random);
            if (k % every != 0) picked.push_back({k});
        }
        bool apart = true;
        for (size_t i = 0; i < picked.size(); ++i)
            for (size_t j = i + 1; j < picked.size(); ++j) apart = apart && std::abs(picked[i].n - picked[j].n) >= gap;
        if (apart) return picked;
    }
}

}  // namespace

TEST_F(CurveAnalysisProperty, CubicsBuiltFromTheirRoots) {
    using Kind = CurveAnalysis::MarkerKind;
    std::mt19937 random(46);
    std::uniform_int_distribution<int> scale(200, 2000);
    for (int i = 0; i < 40; ++i) {
        const auto r = Spread(random, 3, 4000, 800, 25);
        const Thousandths k{scale(random) * (i % 2 == 0 ? 1 : -1)};
        const std::string text =
            (k.n < 0 ? "-" : "") + k.Text() + "*" + Factor(r[0]) + "*" + Factor(r[1]) + "*" + Factor(r[2]);
        SCOPED_TRACE(text);
        const CurveAnalysis::Result result = Analysed(text, 400);
        // y' = k (3x^2 - 2 s1 x + s2), y'' = k (6x - 2 s1).
        const double s1 = r[0].Value() + r[1].Value() + r[2].Value();
        const double s2 = r[0].Value() * r[1].Value() + r[0].Value() * r[2].Value() + r[1].Value() * r[2].Value();
        const double root = std::sqrt(s1 * s1 - 3 * s2), low = (s1 - root) / 3, high = (s1 + root) / 3;
        EXPECT_TRUE(SamePlaces(Places(result, Kind::Root), {r[0].Value(), r[1].Value(), r[2].Value()}, 5e-3));
        EXPECT_TRUE(SamePlaces(Places(result, Kind::Maximum), {k.n > 0 ? low : high}, 1e-3));
        EXPECT_TRUE(SamePlaces(Places(result, Kind::Minimum), {k.n > 0 ? high : low}, 1e-3));
        EXPECT_TRUE(SamePlaces(Inflexions(result), {s1 / 3}, 1e-3));
    }
}

TEST_F(CurveAnalysisProperty, RationalFunctionsHaveNothingAtTheirPoles) {
    using Kind = CurveAnalysis::MarkerKind;
    std::mt19937 random(4646);
    int compared = 0;
    while (compared < 40) {
        const auto points = Spread(random, 3, 4000, 600, 40);
        const Thousandths r = points[0], p1 = points[1], p2 = points[2];
        const bool evenPole = compared % 2 == 1;
        // (x-r)/((x-p1)(x-p2)): y' = 0 where (x-r)^2 = (r-p1)(r-p2). (x-r)/(x-p1)^2: y' = 0 at 2r-p1.
        const std::string text = Factor(r) + "/(" + Factor(p1) + "*" + (evenPole ? Factor(p1) : Factor(p2)) + ")";
        std::vector<double> poles = {p1.Value()};
        if (!evenPole) poles.push_back(p2.Value());
        std::vector<double> extrema;
        if (evenPole) {
            extrema.push_back(2 * r.Value() - p1.Value());
        } else {
            const double d = (r.Value() - p1.Value()) * (r.Value() - p2.Value());
            if (d > 0) extrema = {r.Value() - std::sqrt(d), r.Value() + std::sqrt(d)};
        }
        std::erase_if(extrema, [](double x) { return std::fabs(x) > 5.2; });
        // An extremum next to a pole is compared with values across it, one at an end of the range
        // may be sampled or not: leave those out.
        const auto nearPole = [&](double x, double d) {
            return std::any_of(poles.begin(), poles.end(), [&](double p) { return std::fabs(x - p) < d; });
        };
        const auto unclear = [&](double x) { return nearPole(x, 0.3) || std::fabs(x) > 4.8; };
        if (std::any_of(extrema.begin(), extrema.end(), unclear)) continue;
        ++compared;
        SCOPED_TRACE(text);
        const CurveAnalysis::Result result = Analysed(text, 250);
        EXPECT_TRUE(SamePlaces(Places(result, Kind::Root), {r.Value()}, 5e-3));
        std::vector<float> found = Places(result, Kind::Maximum);
        for (const float x : Places(result, Kind::Minimum)) found.push_back(x);
        EXPECT_TRUE(SamePlaces(found, extrema, 1e-2));
        for (const float x : Inflexions(result)) EXPECT_FALSE(nearPole(x, 0.1)) << "inflexion at " << x;
    }
}
