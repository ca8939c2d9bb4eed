// Sampling the four forms with the document's variables, the derived rows, the box, the sample
// services and the hit tests; degenerate definitions give no NaN and no message box; drawn samples keep
// the evaluator's thresholds, which the integral's samples do not; a point placed
// on a curve stays where it was placed when placed again.
#include "CurveTestSupport.h"

#include "animation/CPlayer.h"
#include "figures/CLine.h"
#include "figures/PointKind.h"
#include "graphs/CurveFoot.h"
#include "expr/Integration.h"
#include "graphs/CurveSampler.h"
#include "scene/VertexPieces.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

namespace {

constexpr float kMarker = 0.12345f;

class CurveSampling : public testing::Test {
protected:
    void SetUp() override { Doc().Reset(); }
    RecordingUserInterface ui_;
};

struct FormCase {
    const char* name;
    CurveForm form;
    CurveCoords coords;
    const char *x, *y;
    int32_t sample;         // which sample to look at
    float expectX, expectY;
};

TEST_F(CurveSampling, EachFormPlacesItsSamples) {
    const FormCase cases[] = {
        {"explicit y=x^2", CurveForm::Explicit, CurveCoords::Cartesian, "x", "x^2", 3, 1, 1},
        {"explicit polar r=2", CurveForm::Explicit, CurveCoords::Polar, "a", "2", 0, 2, 0},
        {"parametric circle", CurveForm::Parametric, CurveCoords::Cartesian, "cos(u)", "sin(u)", 0, 1, 0},
        {"parametric polar", CurveForm::Parametric, CurveCoords::Polar, "u", "3", 0, 3, 0},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto curve = CurveTest::Make(c.form, c.x, c.y, "-2", "2", 4, c.coords);
        if (c.coords == CurveCoords::Polar || c.form == CurveForm::Parametric) curve->MinU = "0";
        ASSERT_TRUE(curve->GetPoints());
        const CurveSample s = curve->Samples().curve.at(size_t(c.sample));
        EXPECT_NEAR(s.x, c.expectX, 1e-5);
        EXPECT_NEAR(s.y, c.expectY, 1e-5);
    }
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(CurveSampling, ADocumentParameterReachesTheSamplesAndTheRange) {
    // A parameter animation named k with the value 3.
    auto animation = std::make_shared<CAnimation>();
    animation->AniType = 20;
    animation->Para1 = "k";
    animation->RangeTo2 = 3;
    Doc().gPlayers.Add("AC0001", 0, 0, 0, 1, 1, {nullptr, animation}, "AC0001");
    auto curve = CurveTest::Make(CurveForm::Explicit, "x", "k*x", "0", "k", 3);
    ASSERT_TRUE(curve->GetPoints());
    EXPECT_FLOAT_EQ(curve->MaxUValue(), 3);
    EXPECT_FLOAT_EQ(curve->Samples().curve[3].y, 9);
}

TEST_F(CurveSampling, DerivedRowsPolarRowsUseCosineForX) {
    auto curve = CurveTest::Make(CurveForm::Explicit, "x", "x^3", "-1", "1", 2);
    curve->ShowDev = curve->ShowInflexion = curve->ShowJO = true;
    ASSERT_TRUE(curve->GetPoints());
    const CurveSamples& s = curve->Samples();
    EXPECT_FLOAT_EQ(s.dev[0].y, 3);    // 3x^2 at -1
    EXPECT_FLOAT_EQ(s.dev2[0].y, -6);  // 6x at -1
    EXPECT_FLOAT_EQ(s.jo[0].y, 1);     // (-x)^3 at -1

    auto polar = CurveTest::Make(CurveForm::Explicit, "a", "1+cos(a)", "0", "3.1415926", 2, CurveCoords::Polar);
    polar->ShowJO = polar->ShowDev = true;
    ASSERT_TRUE(polar->GetPoints());
    // f(-a) is f(a): the mirrored row lies on the curve.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(polar->Samples().jo[i].x, polar->Samples().curve[i].x, 1e-5);
        EXPECT_NEAR(polar->Samples().jo[i].y, polar->Samples().curve[i].y, 1e-5);
    }
}

TEST_F(CurveSampling, ADerivativeThatCannotBeFormedLeavesTheOtherRows) {
    auto animation = std::make_shared<CAnimation>();
    animation->AniType = 20;
    animation->Para1 = "k";
    Doc().gPlayers.Add("AC0001", 0, 0, 0, 1, 1, {nullptr, animation}, "AC0001");
    auto curve = CurveTest::Make(CurveForm::Explicit, "x", "x+k", "0", "1", 2);
    curve->ShowDev = curve->ShowJO = true;
    EXPECT_TRUE(curve->GetPoints());
    EXPECT_TRUE(curve->Samples().derivativeFailed);
    EXPECT_FALSE(curve->Problem().empty());
    EXPECT_FLOAT_EQ(curve->Samples().jo[2].x, 1);
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(CurveSampling, DegenerateDefinitionsGiveNoNaNAndNoMessage) {
    struct Case {
        const char *y, *min, *max;
        int32_t steps;
        bool converts;
    };
    const Case cases[] = {
        {"1/x", "-1", "1", 2, true},   {"sqr(x)", "-1", "1", 4, true}, {"x", "1", "1", 5, true},
        {"x", "0", "1", 0, true},      {"sin(", "0", "1", 3, false},   {"x", "zz(", "1", 3, false},
        {"x", "0", "1/0", 3, false},   {"x^1000", "-100", "100", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        auto curve = CurveTest::Make(CurveForm::Explicit, "x", c.y, c.min, c.max, c.steps);
        curve->ShowDev = curve->ShowCurvature = curve->ShowJO = true;
        EXPECT_EQ(curve->GetPoints(), c.converts);
        EXPECT_GE(curve->StepU, 1);
        for (const auto* row : {&curve->Samples().curve, &curve->Samples().dev, &curve->Samples().jo})
            for (const CurveSample& s : *row) EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
        const BoundingBox box = curve->GetBox();
        EXPECT_TRUE(std::isfinite(box.MinX) && std::isfinite(box.MaxY));
    }
    EXPECT_TRUE(ui_.messages.empty());
    // The marker stands for the failed sample of 1/x at 0.
    auto reciprocal = CurveTest::Make(CurveForm::Explicit, "x", "1/x", "-1", "1", 2);
    reciprocal->GetPoints();
    EXPECT_EQ(reciprocal->Samples().curve[1].y, kMarker);
}

TEST_F(CurveSampling, DrawnSamplesKeepTheEvaluatorsThresholdsThatTheIntegralDoesNot) {
    // A divisor below 1e-6 and a logarithm of 1e-5 or less have no drawn value; the integral samples
    // the same points with the arithmetic's values.
    struct Case {
        const char *y, *min, *max;
        int32_t steps, hole;       // the sample the threshold refuses; the next one has a value
        double (*integrand)(double);  // the integral's value there
    };
    const Case cases[] = {
        {"0.000001/x", "0", "0.0000016", 2, 1, [](double x) { return double(1e-6f) / x; }},
        {"0.000001/x^2", "0", "0.0028", 4, 1, [](double x) { return double(1e-6f) / (x * x); }},
        {"log(x)", "0", "0.00008", 8, 1, [](double x) { return std::log(x); }},
        {"log(x^2)", "0", "0.008", 4, 1, [](double x) { return std::log(x * x); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        auto curve = CurveTest::Make(CurveForm::Explicit, "x", c.y, c.min, c.max, c.steps);
        ASSERT_TRUE(curve->GetPoints());
        const CurveSample hole = curve->Samples().curve.at(size_t(c.hole));
        EXPECT_EQ(hole.y, kMarker);
        EXPECT_NE(curve->Samples().curve.at(size_t(c.hole + 1)).y, kMarker);
        const double exact = c.integrand(hole.x);
        EXPECT_NEAR(Integration::FunValue(c.y, hole.x, 1, {}), exact, 1e-6 * std::fabs(exact));
    }
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(CurveSampling, MirroredExpressionReplacesTheVariableStandingAlone) {
    const auto explicitCurve = CurveTest::Make(CurveForm::Explicit, "x", "", "0", "1", 1);
    EXPECT_EQ(CurveSampler::GetJOExpress(*explicitCurve, "sin(x)+x^2+exp(x)"), "sin((-x))+(-x)^2+exp((-x))");
    EXPECT_EQ(CurveSampler::GetJOExpress(*explicitCurve, "x"), "-x");
    EXPECT_EQ(CurveSampler::GetJOExpress(*explicitCurve, "X"), "X");
    const auto polar = CurveTest::Make(CurveForm::Explicit, "a", "", "0", "1", 1, CurveCoords::Polar);
    EXPECT_EQ(CurveSampler::GetJOExpress(*polar, "2*a1"), "2*(-a)1");
}

TEST_F(CurveSampling, BoxesOfTheForms) {
    auto curve = CurveTest::Make(CurveForm::Explicit, "x", "x^2", "-1", "2", 3);
    curve->GetPoints();
    BoundingBox box = curve->GetBox();
    EXPECT_FLOAT_EQ(box.MinX, -1);
    EXPECT_FLOAT_EQ(box.MaxX, 2);
    EXPECT_FLOAT_EQ(box.MinY, 0);
    EXPECT_FLOAT_EQ(box.MaxY, 4);
    curve->ShowInverse = true;
    box = curve->GetBox();
    EXPECT_FLOAT_EQ(box.MinX, box.MinY);
    EXPECT_FLOAT_EQ(box.MaxX, box.MaxY);
    auto implicit = CurveTest::Make(CurveForm::Implicit, "x", "x^2+y^2-1", "-3", "3", 0);
    implicit->GetPoints();
    box = implicit->GetBox();
    EXPECT_FLOAT_EQ(box.MinX, -3);
    EXPECT_FLOAT_EQ(box.MaxY, 6);
}

// A polar implicit or inequality curve's box is that of its own drawn points (holding the origin), not
// the disc of its radius range nor another curve's.
TEST_F(CurveSampling, PolarImplicitAndInequalityBoxesHoldWhatEachDraws) {
    struct Case {
        CurveForm form;
        const char *f, *maxAngle;
        BoundingBox expected;
    };
    const Case cases[] = {
        {CurveForm::Implicit, "r-1", "pi", {-1, 1, 0, 1, 0, 0}},         // the upper half of the unit circle
        {CurveForm::Inequality, "r-2", "pi/2", {0, 2, 0, 2, 0, 0}},      // a quarter of the disc of radius 2
        {CurveForm::Implicit, "(r-2)*(r-2)+1", "pi", {0, 0, 0, 0, 0, 0}},  // nothing drawn: the origin
    };
    std::vector<std::shared_ptr<CFunCurve>> curves;
    for (const Case& c : cases) {
        auto curve = CurveTest::Make(c.form, "a", c.f, "0", c.maxAngle, 10, CurveCoords::Polar);
        curve->MinV = 0;
        curve->MaxV = 3;
        ASSERT_TRUE(curve->GetPoints());
        curves.push_back(curve);
    }
    for (size_t k = 0; k < curves.size(); ++k) {
        SCOPED_TRACE(cases[k].f);
        const BoundingBox box = curves[k]->GetBox();
        const BoundingBox& e = cases[k].expected;
        EXPECT_NEAR(box.MinX, e.MinX, 0.06);
        EXPECT_NEAR(box.MaxX, e.MaxX, 0.06);
        EXPECT_NEAR(box.MinY, e.MinY, 0.06);
        EXPECT_NEAR(box.MaxY, e.MaxY, 0.06);
        EXPECT_EQ(box.MinZ, 0);
        EXPECT_EQ(box.MaxZ, 0);
    }
}

TEST_F(CurveSampling, ServicesSampleApartAndLeaveTheCurvesRows) {
    auto curve = CurveTest::Make(CurveForm::Explicit, "x", "x", "0", "3", 100);
    curve->GetPoints();
    int32_t count = 0;
    std::vector<std::shared_ptr<Position>> points;
    curve->GetRotPoints(count, points);
    EXPECT_EQ(count, 30);
    EXPECT_FLOAT_EQ(points[10]->x, 1);
    curve->Points(count, points);
    EXPECT_EQ(count, 50);
    EXPECT_EQ(curve->Samples().curve.size(), 101u);
    std::vector<std::array<float, 3>> path;
    curve->GetPathAniPoints(0, 0, path);
    ASSERT_EQ(path.size(), 1u);
    EXPECT_FLOAT_EQ(path[0][0], 0);
}

TEST_F(CurveSampling, LineInterFindsTheFirstCrossingAndSkipsUndefinedSegments) {
    CLine line;
    line.pBegin = std::make_shared<Position>();
    line.pEnd = std::make_shared<Position>();
    line.pBegin->SetCoordinates(-2, 0.5f, 0);
    line.pEnd->SetCoordinates(2, 0.5f, 0);
    auto parabola = CurveTest::Make(CurveForm::Explicit, "x", "x^2", "-1", "1", 50);
    std::shared_ptr<Position> crossing;
    ASSERT_TRUE(parabola->LineInter(line, crossing));
    EXPECT_NEAR(crossing->x, -0.7071, 2e-3);
    // 1/x on -1..1: the segments next to the undefined sample at 0 cross no vertical line at x = 0.01.
    line.pBegin->SetCoordinates(0.01f, -100, 0);
    line.pEnd->SetCoordinates(0.01f, 100, 0);
    auto reciprocal = CurveTest::Make(CurveForm::Explicit, "x", "1/x", "-1", "1", 50);
    crossing.reset();
    EXPECT_FALSE(reciprocal->LineInter(line, crossing));
    EXPECT_EQ(crossing, nullptr);
}

TEST_F(CurveSampling, PickHitsTheSampleSegmentsOnly) {
    auto curve = CurveTest::Make(CurveForm::Explicit, "x", "1/x", "-1", "1", 2);
    curve->GetPoints();
    const auto ray = [&](float x, float y) {
        Position p, b, e;
        p.SetCoordinates(x, y, 0);
        b.SetCoordinates(x, y, 10);
        e.SetCoordinates(x, y, -10);
        return curve->Pick(p, b, e);
    };
    auto line = CurveTest::Make(CurveForm::Explicit, "x", "x", "-1", "1", 4);
    line->GetPoints();
    Position p, b, e;
    p.SetCoordinates(0.5f, 0.52f, 0);
    b.SetCoordinates(0.5f, 0.52f, 10);
    e.SetCoordinates(0.5f, 0.52f, -10);
    EXPECT_TRUE(line->Pick(p, b, e));
    // The segments from (-1, -1) and to (1, 1) run to the undefined sample (0, 0.12345): not the curve.
    EXPECT_FALSE(ray(-0.5f, -0.44f));
    EXPECT_FALSE(ray(0.5f, 0.56f));
}

// An implicit curve is picked on the outline its drawing traced, in Cartesian and polar coordinates,
// and nowhere before its first drawing.
TEST_F(CurveSampling, AnImplicitCurveIsPickedOnTheOutlineItDrew) {
    const auto ray = [](const CFunCurve& curve, float x, float y) {
        Position p, b, e;
        p.SetCoordinates(x, y, 0);
        b.SetCoordinates(x, y, 10);
        e.SetCoordinates(x, y, -10);
        return curve.Pick(p, b, e);
    };
    // The circle of radius 2: x^2 + y^2 = 4, and in polar coordinates r = 2 for a in 0..2pi.
    auto cartesian = CurveTest::Make(CurveForm::Implicit, "x", "x^2+y^2-4", "-3", "3", 0);
    cartesian->MinV = -3, cartesian->MaxV = 3;
    auto polar = CurveTest::Make(CurveForm::Implicit, "a", "r-2", "0", "6.3", 0, CurveCoords::Polar);
    polar->MinV = 0, polar->MaxV = 3;
    for (const auto& curve : {cartesian, polar}) {
        SCOPED_TRACE(curve->ExpressY);
        curve->GetPoints();
        EXPECT_FALSE(ray(*curve, 2, 0)) << "nothing drawn yet";
        VertexPieces pieces;
        curve->Emit(curve->DrawingNow(), pieces);
        for (double a = 0.3; a < 6.2; a += 0.7)
            EXPECT_TRUE(ray(*curve, float(2 * std::cos(a)), float(2 * std::sin(a)))) << a;
        EXPECT_FALSE(ray(*curve, 0, 0));
        EXPECT_FALSE(ray(*curve, 1, 0));
        EXPECT_FALSE(ray(*curve, 2.8f, 0));
    }
}

// The hyperbola x^2 - y^2 = 1 draws two branches as separate segments: it is picked on either
// branch and nowhere in the gap between them.
TEST_F(CurveSampling, AnImplicitCurveIsNotPickedBetweenItsBranches) {
    auto curve = CurveTest::Make(CurveForm::Implicit, "x", "x^2-y^2-1", "-3", "3", 0);
    curve->MinV = -3, curve->MaxV = 3;
    curve->GetPoints();
    VertexPieces pieces;
    curve->Emit(curve->DrawingNow(), pieces);
    const auto picked = [&](double x, double y) {
        Position p, b, e;
        p.SetCoordinates(float(x), float(y), 0);
        b.SetCoordinates(float(x), float(y), 10);
        e.SetCoordinates(float(x), float(y), -10);
        return curve->Pick(p, b, e);
    };
    for (double y = -2.5; y <= 2.5; y += 0.5) {
        const double x = std::sqrt(1 + y * y);
        EXPECT_TRUE(picked(x, y)) << y;
        EXPECT_TRUE(picked(-x, y)) << y;
    }
    for (int i = -7; i <= 7; ++i)
        for (int j = -29; j <= 29; ++j) EXPECT_FALSE(picked(i / 10.0, j / 10.0)) << i / 10.0 << ", " << j / 10.0;
}

TEST_F(CurveSampling, EachLyingPointGoesToItsOwnNearestPlaceAndItsDocumentPointWithIt) {
    auto curve = CurveTest::Make(CurveForm::Explicit, "x", "x", "0", "3", 30);
    const auto pointA = Doc().gPoints.Add("PT0001", 1, 0, 0, PointKind::OnObject, "", "", 0, "PT0001");
    const auto pointB = Doc().gPoints.Add("PT0002", 0, 2, 0, PointKind::OnObject, "", "", 0, "PT0002");
    const auto copyOfA = Position::FigurePoint("PT0001");
    copyOfA->SetCoordinates(1, 0, 0);
    const auto unknown = std::make_shared<Position>();
    unknown->ID = "PT0099";  // in no collection
    unknown->SetCoordinates(3, 2, 0);
    // A curve read from a file holds the document's own point (B); one made here holds copies.
    curve->StruP = {copyOfA, pointB, unknown};
    curve->GetPoints();
    Doc().changed.Clear();
    curve->UpdateStru();
    const auto expectAt = [](const Position& p, float x, float y) {
        EXPECT_NEAR(p.x, x, 1e-4);
        EXPECT_NEAR(p.y, y, 1e-4);
    };
    expectAt(*copyOfA, 0.5f, 0.5f);
    expectAt(*pointA, 0.5f, 0.5f);
    expectAt(*pointB, 1, 1);
    expectAt(*unknown, 2.5f, 2.5f);
    EXPECT_TRUE(Doc().changed.Contains(pointA.get()));
    EXPECT_TRUE(Doc().changed.Contains(pointB.get()));
}

// Placing a point on a curve, then placing it again from where it went (a reading of its written
// place, another step of the order), leaves it there to the last bit; one off the curve still goes
// to its nearest place.
TEST_F(CurveSampling, APointPlacedOnACurveStaysWhenPlacedAgain) {
    struct Case {
        const char* x;
        const char* y;
        const char* min;
        const char* max;
    };
    const Case cases[] = {{"x", "sin(x)", "1", "6"}, {"x", "x*x/7", "-3", "4"}, {"x", "100*cos(x/30)", "-90", "90"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        const auto curve = CurveTest::Make(CurveForm::Explicit, c.x, c.y, c.min, c.max, 50);
        ASSERT_TRUE(curve->GetPoints());
        const float from = std::stof(c.min), to = std::stof(c.max);
        for (int i = 0; i <= 200; ++i) {
            Position p;
            const float x = from + (to - from) * float(i) / 200;
            p.SetCoordinates(x, float(i % 7) * 0.3f - 1, 0);
            const auto placed = CurveFoot::Place(*curve, p);
            ASSERT_TRUE(placed);
            const auto again = CurveFoot::Place(*curve, *placed);
            ASSERT_TRUE(again);
            ASSERT_EQ(std::make_tuple(again->x, again->y, again->z), std::make_tuple(placed->x, placed->y, placed->z))
                << "placed from (" << p.x << ", " << p.y << ")";
        }
    }
    const auto line = CurveTest::Make(CurveForm::Explicit, "x", "x", "0", "3", 30);
    ASSERT_TRUE(line->GetPoints());
    Position off;
    off.SetCoordinates(0, 2, 0);
    const auto placed = CurveFoot::Place(*line, off);
    ASSERT_TRUE(placed);
    EXPECT_NEAR(placed->x, 1, 1e-5);
    EXPECT_NEAR(placed->y, 1, 1e-5);
}

// A sample without a value holds the undefined marker and is no place of the curve: a point placed on a
// curve with such samples lands on its samples with values, never on a segment to the marker.
TEST_F(CurveSampling, APointIsPlacedOnlyWhereTheCurveHasValues) {
    const auto curve = CurveTest::Make(CurveForm::Explicit, "x", "sqr(x)", "-3", "3", 50);
    ASSERT_TRUE(curve->GetPoints());
    for (int i = 0; i <= 60; ++i) {
        Position p;
        p.SetCoordinates(-3 + 0.1f * float(i), 0.05f * float(i % 9), 0);
        const auto placed = CurveFoot::Place(*curve, p);
        ASSERT_TRUE(placed);
        EXPECT_GE(placed->x, 0) << "placed from (" << p.x << ", " << p.y << ")";
        EXPECT_NEAR(placed->y, std::sqrt(std::max(placed->x, 0.0f)), 0.05) << "placed from (" << p.x << ", " << p.y << ")";
    }
}

}  // namespace
