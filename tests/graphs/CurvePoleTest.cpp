// A curve's polyline jumps across a pole: the jump is no root, extremum or inflexion, and crosses no
// circle or segment, while the true crossings are still found.
#include "CurveTestSupport.h"

#include "figures/CCircle.h"
#include "figures/CLine.h"
#include "graphs/CurveAnalyses.h"
#include "graphs/CurveCrossings.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

class CurvePoleTest : public testing::Test {
protected:
    void SetUp() override { Doc().Reset(); }
    RecordingUserInterface ui_;
};

std::shared_ptr<Position> PointAt(float x, float y) {
    auto p = std::make_shared<Position>();
    p->SetCoordinates(x, y, 0);
    return p;
}

using Kind = CurveAnalysis::MarkerKind;

// The places an analysis reports: roots, maxima and minima by kind, inflexions as kind 0.
std::vector<std::pair<int, float>> Reported(const CurveAnalysis::Result& r) {
    std::vector<std::pair<int, float>> found;
    for (const auto& m : r.markers) found.emplace_back(static_cast<int>(m.kind), m.x);
    for (const auto& p : r.inflexions) found.emplace_back(0, p[0]);
    return found;
}

}  // namespace

TEST_F(CurvePoleTest, ASignChangeAcrossAPoleIsNoRootExtremumOrInflexion) {
    enum Show { Roots, Extrema, Inflexions };
    const struct {
        const char* y;
        const char* min;
        const char* max;
        int32_t steps;
        Show show;
        std::vector<std::pair<int, float>> expected;  // kind (0 inflexion), x to the sampling's 5e-3
    } cases[] = {
        // Samples 64.5 and -23.9 either side of the pole at 3.2725 made roots at +-3.3275.
        {"tan(0.48x)", "-6", "6", 100, Roots, {{int(Kind::Root), 0}}},
        {"tan(0.48x)", "-6", "6", 100, Inflexions, {{0, 0}}},
        // The second derivative's samples -2, undefined at 0 and 2 made an inflexion at -0.0581.
        {"1/x", "-1", "1", 2, Inflexions, {}},
        {"1/x", "-1", "1", 101, Inflexions, {}},
        // The derivative changes sign across the pole, and the curve is highest next to it.
        {"1/x^2", "-1", "1", 101, Extrema, {}},
        {"(x-1)/((x+3.4)*(x+2.5))", "-6", "6", 100, Roots, {{int(Kind::Root), 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.y) + " over " + c.min + ".." + c.max + ", option " + std::to_string(c.show));
        Doc().Reset();
        auto curve = CurveTest::Make(CurveForm::Explicit, "x", c.y, c.min, c.max, c.steps);
        curve->ShowRoot = c.show == Roots;
        curve->ShowMax = curve->ShowMin = c.show == Extrema;
        curve->ShowInflexion = c.show == Inflexions;
        curve = CurveTest::AddToDocument(*curve);
        CurveAnalyses::Update();
        const auto found = Reported(curve->Analysis());
        ASSERT_EQ(found.size(), c.expected.size()) << curve->Analysis().lines.front();
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].first, c.expected[i].first);
            EXPECT_NEAR(found[i].second, c.expected[i].second, 5e-3);
        }
    }
}

TEST_F(CurvePoleTest, TheJumpAcrossAPoleCrossesNoCircle) {
    auto curve = CurveTest::Make(CurveForm::Explicit, "x", "(x-1)/((x+3.4)*(x+2.5))", "-6", "6", 100);
    curve->GetPoints();
    const auto circle = CCircle::Circle1(PointAt(-0.266f, 1.575f), PointAt(1.248f, -0.213f));
    circle->CType = CircleKind::CentreAndPoint;
    std::shared_ptr<Position> q1, q2;
    // The jump at -2.5 gave (-2.5273, 2.1836) and (-2.5230, 0.9528) and took both places.
    ASSERT_EQ(CurveCrossings::WithCircle(*curve, *circle, q1, q2), 2);
    std::vector<std::pair<float, float>> found = {{q1->x, q1->y}, {q2->x, q2->y}};
    std::sort(found.begin(), found.end());
    // A 50-gon crossing a 50-step polyline at a shallow angle: within about a hundredth.
    EXPECT_NEAR(found[0].first, -1.0736, 2e-2);
    EXPECT_NEAR(found[0].second, -0.6249, 5e-3);
    EXPECT_NEAR(found[1].first, 1.4915, 2e-2);
    EXPECT_NEAR(found[1].second, 0.0252, 5e-3);
}

TEST_F(CurvePoleTest, TheJumpAcrossAPoleCrossesNoSegment) {
    auto curve = CurveTest::Make(CurveForm::Explicit, "x", "tan(0.36x)", "-6", "6", 100);
    curve->GetPoints();
    CLine segment;
    segment.pBegin = PointAt(-6.236f, -2.882f);
    segment.pEnd = PointAt(-3.615f, 4.123f);
    std::shared_ptr<Position> q;
    // The jump at -4.363 gave (-4.522, 1.699).
    EXPECT_FALSE(CurveCrossings::WithLine(*curve, segment, q));
    EXPECT_EQ(q, nullptr);
    // The same segment moved onto the branch right of the pole meets it.
    segment.pBegin = PointAt(-4, -10);
    segment.pEnd = PointAt(-3, 10);
    ASSERT_TRUE(CurveCrossings::WithLine(*curve, segment, q));
    EXPECT_GT(q->x, -4.363);
    EXPECT_NEAR(std::tan(0.36 * q->x), q->y, 0.3);  // a steep stretch between samples 0.24 apart
}
