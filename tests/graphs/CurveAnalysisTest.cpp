// The analyses against known values with their report lines, the marker points through redraws,
// save and open and undo, and the analyses a form does not offer.
#include "CurveTestSupport.h"

#include "common/ShownNumber.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentWriter.h"
#include "graphs/CurveAnalyses.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Each test builds a curve, sets its analysis switches and positions, adds it to the shared
// document and runs CurveAnalyses::Update, then compares the results with values known in closed
// form. Results come back by two routes: report lines, strokes and area pieces from the curve's
// own Analysis(), and marked points as Position objects in the document's point list. Update has
// to run after the curve is in the document and again after it is resampled, since the tests read
// only what the last update left. The later tests carry the same state through undo, reopening and
// deletion, and through curve forms and bounds that should give nothing.
class CurveAnalysisTest : public testing::Test {
protected:
    // Doc() is shared by the tests, and Markers() scans the whole document, so curves or points
    // left by an earlier test would change the counts.
    void SetUp() override { Doc().Reset(); }
    // The parametric test reads its messages list to check that a skipped analysis tells the user
    // nothing.
    RecordingUserInterface ui_;

    static std::shared_ptr<CFunCurve> Explicit(const std::string& y, const std::string& min, const std::string& max,
                                               int32_t steps) {
        return CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", y, min, max, steps));
    }
    // Picks the points with ptype 2, in the order of the document's point list; the root test
    // relies on that order when it expects the negative root first. The shared pointers keep a
    // point alive even after an update drops it from the document, so a fresh call is needed to
    // see the current state.
    static std::vector<std::shared_ptr<Position>> Markers() {
        std::vector<std::shared_ptr<Position>> found;
        for (const auto& p : Doc().gPoints)
            if (p->ptype == 2) found.push_back(p);
        return found;
    }
    // Returns a reference into the curve's analysis, not a copy: the curve must outlive it, and it
    // is meant to be read after Update.
    static const std::vector<std::string>& Lines(const CFunCurve& c) { return c.Analysis().lines; }
};

TEST_F(CurveAnalysisTest, IntegralOfSineOverHalfATurnIsTwo) {
    auto curve = CurveTest::Make(CurveForm::Explicit, "x", "sin(x)", "0", "6.2832", 100);
    curve->ShowIntegral = true;
    curve->IntFrom = 0;
    // Pi as a float, which the report prints with seven significant digits as 3.141593. The
    // integral of sin x from 0 to pi is 1 - (-1) = 2.
    curve->IntTo = 3.1415927f;
    curve = CurveTest::AddToDocument(*curve);
    CurveAnalyses::Update();
    const auto& lines = Lines(*curve);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "    Integral from 0 to 3.141593");
    // rfind with start position 0 can match only at the beginning, so this is a prefix test. The
    // prefix is 12 characters long, which is why the number is read from substr(12); the assertion
    // stops the test before std::stod could throw on other text.
    ASSERT_EQ(lines[1].rfind("    Area is ", 0), 0u);
    EXPECT_NEAR(std::stod(lines[1].substr(12)), 2, 1e-3);
    EXPECT_EQ(lines[2], "");
    EXPECT_FALSE(curve->Analysis().areaQuads.empty());
}

TEST_F(CurveAnalysisTest, RootsOfXSquaredMinusTwoAreMarkedAndReported) {
    auto curve = CurveTest::Make(CurveForm::Explicit, "x", "x^2-2", "-2", "2", 100);
    curve->ShowRoot = true;
    curve->RootColor = 0x400040;
    curve = CurveTest::AddToDocument(*curve);
    CurveAnalyses::Update();
    const auto markers = Markers();
    ASSERT_EQ(markers.size(), 2u);
    // The samples are 0.04 apart and the root lies about a third of the way between two of them,
    // so a tolerance of 1e-3 demands a place finer than the sample grid.
    EXPECT_NEAR(markers[0]->x, -1.414214, 1e-3);
    EXPECT_NEAR(markers[1]->x, 1.414214, 1e-3);
    EXPECT_EQ(markers[0]->ForeColor, 0x400040);
    // LKID ties a marker to its curve by ID.
    EXPECT_EQ(markers[0]->LKID, curve->ID);
    const auto& lines = Lines(*curve);
    ASSERT_EQ(lines.size(), 3u);
    const auto& m = curve->Analysis().markers;
    // The root is found numerically, so its last digits need not be those of the square root of 2.
    // The expected line is therefore formatted from the marker itself, and the next check pins the
    // leading digits independently.
    EXPECT_EQ(lines[0], "    Root: x=" + ShownNumber::Format(m[0].x) + ",y=" + ShownNumber::Format(m[0].y));
    EXPECT_EQ(lines[0].substr(0, 18), "    Root: x=-1.414");
    EXPECT_EQ(lines[2], "");
}

TEST_F(CurveAnalysisTest, ExtremaOfXCubedMinusThreeX) {
    auto curve = CurveTest::Make(CurveForm::Explicit, "x", "x^3-3*x", "-3", "3", 100);
    curve->ShowMax = curve->ShowMin = true;
    curve = CurveTest::AddToDocument(*curve);
    CurveAnalyses::Update();
    const auto& m = curve->Analysis().markers;
    // y' = 3x^2 - 3 is 0 at -1 and 1, where y is 2 and -2. The nearest sample to -1 is at -1.02,
    // so here too the marker has to be more exact than the samples.
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].kind, CurveAnalysis::MarkerKind::Maximum);
    EXPECT_NEAR(m[0].x, -1, 1e-3);
    EXPECT_NEAR(m[0].y, 2, 1e-3);
    EXPECT_EQ(m[1].kind, CurveAnalysis::MarkerKind::Minimum);
    EXPECT_NEAR(m[1].x, 1, 1e-3);
    EXPECT_NEAR(m[1].y, -2, 1e-3);
    const auto& lines = Lines(*curve);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "    Maximum: x=" + ShownNumber::Format(m[0].x) + ",y=" + ShownNumber::Format(m[0].y));
    EXPECT_EQ(lines[1], "    Minimum: x=" + ShownNumber::Format(m[1].x) + ",y=" + ShownNumber::Format(m[1].y));
}

TEST_F(CurveAnalysisTest, CurvatureOfACircleIsOneOverItsRadius) {
    // The upper half of the circle of radius 2; sqr is the square root. The range stops at 1.9
    // because the slope grows without limit towards x = 2. At x = 0, y' = 0 and y'' = -0.5, giving
    // curvature 0.5, radius 2 and the origin as centre.
    auto curve = CurveTest::Make(CurveForm::Explicit, "x", "sqr(4-x^2)", "-1.9", "1.9", 100);
    curve->ShowCurvature = true;
    curve->CurvX = {0};
    curve = CurveTest::AddToDocument(*curve);
    CurveAnalyses::Update();
    const std::vector<std::string> expected = {
        "    Curvature circle:", "      Position: x=0, y=2", "        Curvature: 0.5",
        "        The radius of curvature circle: 2", "        Center of curvature circle: x=0, y=0"};
    EXPECT_EQ(Lines(*curve), expected);
    ASSERT_EQ(curve->Analysis().strokes.size(), 1u);
    EXPECT_EQ(curve->Analysis().strokes[0].segments.size(), 41u);
}

TEST_F(CurveAnalysisTest, LengthTangentAndVerticalTangentLines) {
    auto line = CurveTest::Make(CurveForm::Explicit, "x", "x", "-2", "2", 10);
    line->ShowLength = true;
    // LenFrom keeps its default, which the report shows as 0. The length of y = x from 0 to 1 is
    // the square root of 2.
    line->LenTo = 1;
    line = CurveTest::AddToDocument(*line);
    auto parabola = CurveTest::Make(CurveForm::Explicit, "x", "x^2", "-2", "2", 10);
    parabola->ShowTangent = parabola->ShowNormal = true;
    parabola->QieX = {1};
    parabola->NmlX = {1};
    parabola = CurveTest::AddToDocument(*parabola);
    CurveAnalyses::Update();
    EXPECT_EQ(Lines(*line), (std::vector<std::string>{"    The length of curve from 0 to 1 is 1.414214", ""}));
    EXPECT_EQ(Lines(*parabola), (std::vector<std::string>{"    Tangent position: x=1, y=1", "      Slope: 2", "",
                                                          "    Normal position: x=1, y=1", "      Slope: -0.5", ""}));
    // The segment reaches 0.8 to either side of the point (1, 1) along the direction (1, 2): the x
    // offset is 0.8 / sqrt(5) = 0.358, so it starts at x = 0.642 and ends at y = 1 + 2 * 0.358 =
    // 1.716.
    const auto& tangent = parabola->Analysis().strokes[0].segments.at(0);
    EXPECT_NEAR(tangent.x0, 0.642, 1e-3);
    EXPECT_NEAR(tangent.y1, 1.716, 1e-3);

    // The polar circle r = 2 at a = 0 has a vertical tangent: no infinity, a vertical segment.
    auto circle = CurveTest::Make(CurveForm::Explicit, "a", "2", "0", "6.2832", 60, CurveCoords::Polar);
    circle->ShowTangent = true;
    circle->QieX = {0};
    circle = CurveTest::AddToDocument(*circle);
    // This overload takes the one curve to analyse.
    CurveAnalyses::Update(*circle);
    EXPECT_EQ(Lines(*circle)[1], "      Slope: undefined");
    const auto& s = circle->Analysis().strokes[0].segments.at(0);
    EXPECT_NEAR(s.x0, 2, 1e-3);
    EXPECT_NEAR(s.x1, 2, 1e-3);
    EXPECT_TRUE(std::isfinite(s.y0) && std::isfinite(s.y1));
}

// A position given by an expression is kept as the one entry of the list, in the record too, and
// keeping it runs no analysis again.
TEST_F(CurveAnalysisTest, APositionFromAnExpressionIsKeptInTheCurvesList) {
    // Pointers to members let the same steps run for the three analyses, each with its own switch,
    // position kind, expression and list.
    struct Case {
        const char* what;
        bool CFunCurve::*show;
        int16_t CFunCurve::*kind;
        std::string CFunCurve::*expression;
        std::vector<float> CFunCurve::*list;
    };
    const Case cases[] = {
        {"tangent", &CFunCurve::ShowTangent, &CFunCurve::QiePosType, &CFunCurve::QiePosExp, &CFunCurve::QieX},
        {"normal", &CFunCurve::ShowNormal, &CFunCurve::NmlPosType, &CFunCurve::NmlPosExp, &CFunCurve::NmlX},
        {"curvature", &CFunCurve::ShowCurvature, &CFunCurve::CurvPosType, &CFunCurve::CurvPosExp, &CFunCurve::CurvX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once per test, not per case, so each round clears the document itself;
        // Item(1) below is then the curve just added.
        Doc().Reset();
        auto made = CurveTest::Make(CurveForm::Explicit, "x", "x^2", "-3", "3", 60);
        (*made).*c.show = true;
        (*made).*c.kind = 1;
        (*made).*c.expression = "1+1";
        (*made).*c.list = {5, 6};  // a list left from before: the expression replaces it
        const auto curve = CurveTest::AddToDocument(*made);
        // The undo baseline is set before the update, so the kept position belongs to the state
        // pushed afterwards.
        DocumentIO::ResetUndo();
        // Update returns how many curves it analysed. The second call must give 0: writing the
        // evaluated position into the list must not count as a change, or every redraw would
        // analyse the curve again.
        EXPECT_EQ(CurveAnalyses::Update(), 1);
        EXPECT_EQ((*curve).*c.list, std::vector<float>{2});
        EXPECT_EQ(CurveAnalyses::Update(), 0);
        DocumentIO::PushUndo();
        DocumentIO::Undo();
        DocumentIO::Redo();
        // Read from the document and not through curve, because undo and redo may put another
        // object in its place.
        EXPECT_EQ((*Doc().gFunCurves.Item(1)).*c.list, std::vector<float>{2}) << "the snapshot holds it";
    }
}

// An expression that gives no value with the document's names as they are leaves no position: the
// list is empty, in the record too, never the undefined marker.
TEST_F(CurveAnalysisTest, APositionExpressionWithoutAValueKeepsNoPosition) {
    for (const char* expression : {"sqrt(0-4)", "ln(0)", "1/0"}) {
        SCOPED_TRACE(expression);
        Doc().Reset();
        auto made = CurveTest::Make(CurveForm::Explicit, "x", "x^2", "-3", "3", 60);
        made->ShowTangent = made->ShowCurvature = true;
        made->QiePosType = made->CurvPosType = 1;
        made->QiePosExp = made->CurvPosExp = expression;
        // The lists start filled, so finding them empty shows that the update cleared them.
        made->QieX = made->CurvX = {1};
        const auto curve = CurveTest::AddToDocument(*made);
        CurveAnalyses::Update();
        EXPECT_TRUE(curve->QieX.empty());
        EXPECT_TRUE(curve->CurvX.empty());
        // 0.12345 is the marker for an undefined value; stored as a position it would reopen as a
        // real x.
        EXPECT_EQ(curve->Save().find("0.12345"), std::string::npos) << curve->Save();
        EXPECT_EQ(CurveAnalyses::Update(), 0) << "nothing changes at the next update";
    }
}

TEST_F(CurveAnalysisTest, MarkersKeepTheirIDsAndLabelsThroughRedrawsSavingAndUndo) {
    auto curve = CurveTest::Make(CurveForm::Explicit, "x", "x^3-3*x", "-3", "3", 100);
    curve->ShowRoot = curve->ShowMax = curve->ShowMin = true;
    curve = CurveTest::AddToDocument(*curve);
    CurveAnalyses::Update();
    const auto before = Markers();
    ASSERT_EQ(before.size(), 5u);  // three roots, a maximum and a minimum
    std::vector<std::pair<std::string, std::string>> names;
    for (const auto& p : before) names.emplace_back(p->ID, p->PLabel);
    // Collects the pairs anew at each call and compares IDs and labels, not pointers, since
    // reopening or undoing may replace the Position objects.
    const auto namesNow = [] {
        std::vector<std::pair<std::string, std::string>> now;
        for (const auto& p : Markers()) now.emplace_back(p->ID, p->PLabel);
        return now;
    };
    for (int i = 0; i < 100; ++i) CurveAnalyses::Update();
    EXPECT_EQ(namesNow(), names);

    DocumentIO::ResetUndo();
    // The snapshot is opened again and updated, and must then give exactly the same text: markers
    // that were added anew or renamed by the update would alter it.
    const std::string text = DocumentIO::GetUndoVar();
    ASSERT_TRUE(DocumentIO::OpenUnRe(text));
    CurveAnalyses::Update();
    EXPECT_EQ(namesNow(), names);
    EXPECT_EQ(DocumentIO::GetUndoVar(), text);

    // A change that moves the roots moves the same points.
    Doc().gFunCurves.Item(1)->ExpressY = "x^3-3*x+0.5";
    // Assigning the expression does not resample the curve: GetPoints has to run before Update can
    // find the new roots. The curve is also marked as changed ahead of PushUndo.
    Doc().changed.Mark(Doc().gFunCurves.Item(1));
    Doc().gFunCurves.Item(1)->GetPoints();
    CurveAnalyses::Update();
    DocumentIO::PushUndo();
    // Adding 0.5 lifts the extreme values from 2 and -2 to 2.5 and -1.5, still on both sides of 0.
    // Three roots remain, so each of the five points can keep its name.
    EXPECT_EQ(namesNow(), names);
    DocumentIO::Undo();
    CurveAnalyses::Update();
    EXPECT_EQ(namesNow(), names);
}

TEST_F(CurveAnalysisTest, FewerPointsFoundRemoveMarkersAndADeletedCurveTakesItsMarkers) {
    // With 99 steps the roots -1 and 1 fall at sample positions 24.75 and 74.25. With 100 they
    // would sit on samples 25 and 75, where a root can be found twice, as the end of one step and
    // the start of the next.
    auto curve = CurveTest::Make(CurveForm::Explicit, "x", "x^2-1", "-2", "2", 99);
    curve->ShowRoot = true;
    curve = CurveTest::AddToDocument(*curve);
    CurveAnalyses::Update();
    ASSERT_EQ(Markers().size(), 2u);
    // x^2+1 has no real root, so both markers must go; restoring the expression must bring back
    // exactly two.
    curve->ExpressY = "x^2+1";
    curve->GetPoints();
    CurveAnalyses::Update();
    EXPECT_EQ(Markers().size(), 0u);
    curve->ExpressY = "x^2-1";
    curve->GetPoints();
    CurveAnalyses::Update();
    ASSERT_EQ(Markers().size(), 2u);
    // The local pointer keeps the curve and its ID alive through the removal. The markers are
    // counted after the next update.
    Doc().gFunCurves.Remove(curve->ID);
    CurveAnalyses::Update();
    EXPECT_EQ(Markers().size(), 0u);
}

TEST_F(CurveAnalysisTest, AnAnalysisLeftOnForAParametricCurveIsSavedButReportsNothing) {
    auto curve = CurveTest::Make(CurveForm::Parametric, "cos(u)", "sin(u)", "0", "6.2832", 100);
    curve->ShowRoot = curve->ShowIntegral = curve->ShowLength = curve->ShowCurvature = true;
    // An easily recognised colour, so that the stored switch and colour can be found together in
    // the record below.
    curve->RootColor = 777;
    curve->CurvX = {0};
    curve = CurveTest::AddToDocument(*curve);
    CurveAnalyses::Update();
    EXPECT_TRUE(Lines(*curve).empty());
    EXPECT_TRUE(Markers().empty());
    EXPECT_NE(curve->Save().find(" 1 777 "), std::string::npos);  // the root switch is stored
    EXPECT_TRUE(ui_.messages.empty());
}

// Roots, extrema, inflexions and curvature circles are not offered for a polar curve: switched on,
// each is stored but finds nothing, while on the Cartesian curve of the same expression it does.
TEST_F(CurveAnalysisTest, APolarCurveReportsNoPointAnalysis) {
    struct Case {
        const char* name;
        CurveAnalysis::Option option;
        void (*on)(CFunCurve&);
    };
    // The lambdas capture nothing, so they convert to the plain function pointer in Case.
    const Case cases[] = {
        {"roots", CurveAnalysis::Option::Root, [](CFunCurve& c) { c.ShowRoot = true; }},
        {"maxima", CurveAnalysis::Option::Maximum, [](CFunCurve& c) { c.ShowMax = true; }},
        {"minima", CurveAnalysis::Option::Minimum, [](CFunCurve& c) { c.ShowMin = true; }},
        {"inflexions", CurveAnalysis::Option::Inflexion, [](CFunCurve& c) { c.ShowInflexion = true; }},
        {"curvature", CurveAnalysis::Option::Curvature, [](CFunCurve& c) {
             c.ShowCurvature = true;
             c.CurvX = {1};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The Cartesian run is the control: over -1..7, sin(x)-0.5 has roots, a maximum, a minimum
        // and inflexions, so an empty polar result cannot come from the expression.
        for (const CurveCoords coords : {CurveCoords::Cartesian, CurveCoords::Polar}) {
            Doc().Reset();
            const bool polar = coords == CurveCoords::Polar;
            auto curve = CurveTest::Make(CurveForm::Explicit, polar ? "a" : "x", polar ? "sin(a)-0.5" : "sin(x)-0.5",
                                         "-1", "7", 200, coords);
            c.on(*curve);
            curve = CurveTest::AddToDocument(*curve);
            CurveAnalyses::Update();
            EXPECT_EQ(CurveAnalysis::Applies(*curve, c.option), !polar);
            // The options leave their results in different places, so finding something in any of
            // them counts.
            const bool found = !Lines(*curve).empty() || !Markers().empty() || !curve->Analysis().strokes.empty() ||
                               !curve->Analysis().inflexions.empty();
            EXPECT_EQ(found, !polar) << (polar ? "polar" : "Cartesian");
        }
    }
}

TEST_F(CurveAnalysisTest, EveryVisibleCurveKeepsItsReportInDrawingOrder) {
    auto first = CurveTest::Make(CurveForm::Explicit, "x", "x", "0", "2", 4);
    first->ShowLength = true, first->LenTo = 1;
    CurveTest::AddToDocument(*first);
    auto second = CurveTest::Make(CurveForm::Explicit, "x", "2*x", "0", "2", 4);
    second->ShowLength = true, second->LenTo = 1;
    CurveTest::AddToDocument(*second);
    auto hidden = CurveTest::Make(CurveForm::Explicit, "x", "3*x", "0", "2", 4);
    // The analysis is switched on here as well, so its absence from the report is due to Hide
    // alone.
    hidden->ShowLength = true, hidden->Hide = true;
    CurveTest::AddToDocument(*hidden);
    CurveAnalyses::Update();
    // Each curve contributes its length line and an empty line, both ended by \r\n. The second
    // length is the square root of 5, for slope 2.
    EXPECT_EQ(CurveAnalyses::ReportText(),
              "    The length of curve from 0 to 1 is 1.414214\r\n\r\n"
              "    The length of curve from 0 to 1 is 2.236068\r\n\r\n");
}

// The shaded area reads only samples of the curve: polar pieces counted from the start of the range,
// bounds outside the range clamped to it, an end before the first sample leaving no end piece.
TEST_F(CurveAnalysisTest, IntegralPiecesStayWithinTheSamples) {
    struct Case {
        const char* name;
        CurveCoords coords;
        const char *y, *min, *max;
        float from, to;
        float firstAngle, lastAngle;  // polar: the angles the pieces cover
    };
    const Case cases[] = {
        {"polar range not from 0", CurveCoords::Polar, "1", "1", "3", 2, 2.5f, 2, 2.5f},
        {"polar bounds outside the range", CurveCoords::Polar, "1", "1", "3", -10, 10, 1, 3},
        {"polar bounds past the end", CurveCoords::Polar, "1", "1", "3", 5, 7, 3, 3},
        {"bounds before the first sample", CurveCoords::Cartesian, "x+5", "0", "2", -3, -1, 0, 0},
        {"bounds past the last sample", CurveCoords::Cartesian, "x+5", "0", "2", 5, 7, 0, 0},
        {"bounds around the range", CurveCoords::Cartesian, "x+5", "0", "2", -1, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Doc().Reset();
        auto curve = CurveTest::Make(CurveForm::Explicit, c.coords == CurveCoords::Polar ? "a" : "x", c.y, c.min, c.max,
                                     20, c.coords);
        curve->ShowIntegral = true;
        curve->IntFrom = c.from;
        curve->IntTo = c.to;
        curve = CurveTest::AddToDocument(*curve);
        CurveAnalyses::Update();
        const auto& a = curve->Analysis();
        // Checked separately because std::min and std::max below, called with the running value
        // first, would pass over a NaN angle unnoticed.
        for (const auto& v : a.areaQuads) EXPECT_TRUE(std::isfinite(v[0]) && std::isfinite(v[1]));
        for (const auto& v : a.areaTriangles) EXPECT_TRUE(std::isfinite(v[0]) && std::isfinite(v[1]));
        if (c.coords == CurveCoords::Polar) {
            // Both polar and Cartesian cases span a width of 2 in 20 steps, so samples are 0.1
            // apart.
            const float step = 2.0f / 20;
            float low = 10, high = -10;
            for (const auto& v : a.areaTriangles) {
                // Corners at the origin have no direction: atan2(0, 0) gives 0 and would pull low
                // down to 0. The other angles stay at or below 3, under pi, so atan2 returns them
                // without wrapping.
                if (v[0] == 0 && v[1] == 0) continue;
                const float angle = std::atan2(v[1], v[0]);
                low = std::min(low, angle), high = std::max(high, angle);
            }
            // Equal angles stand for an empty area: bounds 5 and 7 both clamp to 3, and no
            // triangle may remain.
            if (c.firstAngle == c.lastAngle) {
                EXPECT_TRUE(a.areaTriangles.empty());
                continue;
            }
            ASSERT_FALSE(a.areaTriangles.empty());
            // Pieces may follow whole sample steps, so the area may overshoot each bound by one
            // step but must not fall short of it. For bounds 2 to 2.5, low must lie in 1.9..2 and
            // high in 2.5..2.6, apart from rounding.
            EXPECT_GE(low, c.firstAngle - step - 1e-4f);
            EXPECT_LE(low, c.firstAngle + 1e-4f);
            EXPECT_LE(high, c.lastAngle + step + 1e-4f);
            EXPECT_GE(high, c.lastAngle - 1e-4f);
        } else {
            // Every corner lies within the range in x.
            for (const auto& v : a.areaQuads) {
                // The limits take in the requested bounds as well as the range 0..2: for bounds -3
                // to -1 a corner may lie in -3..2, for 5 to 7 in 0..7.
                EXPECT_GE(v[0], std::min(c.from, 0.0f) - 1e-4f);
                EXPECT_LE(v[0], std::max(c.to, 2.0f) + 1e-4f);
            }
        }
    }
}

}  // namespace
