// The numbers the integral, length, tangent, normal and curvature analyses report, against their
// closed forms, and "undefined" with nothing drawn where the value does not exist.
#include "CurveTestSupport.h"

#include "graphs/CurveAnalyses.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class CurveAnalysisValueTest : public testing::Test {
protected:
    void SetUp() override { Doc().Reset(); }
    RecordingUserInterface ui_;

    // An explicit curve with the analyses the setter switches on, analysed.
    static std::shared_ptr<CFunCurve> Analysed(const std::string& y, const std::string& min, const std::string& max,
                                               const std::function<void(CFunCurve&)>& on,
                                               CurveCoords coords = CurveCoords::Cartesian) {
        auto curve = CurveTest::Make(CurveForm::Explicit, coords == CurveCoords::Polar ? "a" : "x", y, min, max, 100,
                                     coords);
        on(*curve);
        curve = CurveTest::AddToDocument(*curve);
        CurveAnalyses::Update();
        return curve;
    }
    static const std::vector<std::string>& Lines(const CFunCurve& c) { return c.Analysis().lines; }
};

// The number a report line ends with after its label.
double ReportedNumber(const std::string& line, const std::string& label) {
    const size_t at = line.find(label);
    EXPECT_NE(at, std::string::npos) << line;
    return at == std::string::npos ? 0 : std::stod(line.substr(at + label.size()));
}

struct ReportedValueCase {
    const char* y;
    const char* min;
    const char* max;
    CurveCoords coords;
    bool length;  // the length, else the integral
    float from, to;
    double expected;  // to the digits given
    double tolerance;
};

// An integrand that fails only at an end of the range (x·log x and log x at 0, the slope of sqr x
// at 0) printed the undefined marker 0.12345; the trapezoid rule stopped early on smooth lengths
// (6.097, 5.716, 2.592); the length of x^-2 took the logarithm of negative x.
TEST_F(CurveAnalysisValueTest, IntegralsAndLengthsAsTheirClosedFormsGiveThem) {
    const ReportedValueCase cases[] = {
        {"x*log(x)", "0.1", "6", CurveCoords::Cartesian, false, 0, 1, -0.25, 5e-5},
        {"log(x)", "0.1", "6", CurveCoords::Cartesian, false, 0, 2, -0.6137, 5e-5},
        {"sqr(x)", "0", "4", CurveCoords::Cartesian, true, 0, 1, 1.4789, 5e-5},
        {"x^-2", "-4", "-0.5", CurveCoords::Cartesian, true, -3, -1, 2.3075, 5e-5},
        {"exp(sin(x))-1.8", "-6", "6", CurveCoords::Cartesian, true, -2.5f, 2.13f, 5.772849, 5e-5},
        {"0.3*sin(2.4x+0.8)-0.8", "-6", "6", CurveCoords::Cartesian, true, -3.88f, 1.37f, 5.875055, 5e-5},
        {"cos(2a)", "0", "6.2832", CurveCoords::Polar, true, 3.5f, 5.14f, 2.531542, 2.5e-5},
        // Exchanged bounds: the forward value negated.
        {"log(x-1)", "1.1", "6", CurveCoords::Cartesian, false, 2, 1, 1, 2e-5},
        {"x*log(x)", "0.1", "6", CurveCoords::Cartesian, true, 1, 0, -1.3143907, 2e-5},
    };
    for (const ReportedValueCase& c : cases) {
        Doc().Reset();
        auto curve = Analysed(c.y, c.min, c.max, [&](CFunCurve& f) {
            f.ShowLength = c.length;
            f.ShowIntegral = !c.length;
            (c.length ? f.LenFrom : f.IntFrom) = c.from;
            (c.length ? f.LenTo : f.IntTo) = c.to;
        }, c.coords);
        const auto& lines = Lines(*curve);
        ASSERT_GE(lines.size(), 2u) << c.y;
        const std::string& line = c.length ? lines[0] : lines[1];
        EXPECT_NEAR(ReportedNumber(line, c.length ? " is " : "Area is "), c.expected, c.tolerance) << line;
    }
}

// Where the value does not exist the report says so and nothing is drawn: the integral of 1/x
// across 0 and of log x over negative x, of a pole beside a large smooth part and across a short
// stretch without a value, the length of 1/x from 0, and the tangent, normal and curvature of
// sqr(x) at 0, whose derivative fails there.
TEST_F(CurveAnalysisValueTest, UndefinedValuesAreReportedAsUndefinedAndNotDrawn) {
    for (const char* y : {"1/x", "log(x)", "1000+1/(x-0.3)", "sqr(abs(x-0.731)-0.00025)"}) {
        Doc().Reset();
        auto integral = Analysed(y, "-2", "2", [](CFunCurve& f) {
            f.ShowIntegral = true;
            f.IntFrom = -1;
            f.IntTo = 1;
        });
        EXPECT_EQ(Lines(*integral), (std::vector<std::string>{"    Integral from -1 to 1", "    Area is undefined", ""}));
        EXPECT_TRUE(integral->Analysis().areaQuads.empty());
    }
    auto length = Analysed("1/x", "0.1", "2", [](CFunCurve& f) {
        f.ShowLength = true;
        f.LenFrom = 0;
        f.LenTo = 1;
    });
    EXPECT_EQ(Lines(*length), (std::vector<std::string>{"    The length of curve from 0 to 1 is undefined", ""}));

    auto root = Analysed("sqr(x)", "0", "4", [](CFunCurve& f) {
        f.ShowTangent = f.ShowNormal = f.ShowCurvature = true;
        f.QieX = f.NmlX = f.CurvX = {0};
    });
    EXPECT_EQ(Lines(*root), (std::vector<std::string>{"    Tangent position: x=0, y=0", "      Slope: undefined", "",
                                                      "    Normal position: x=0, y=0", "      Slope: undefined", "",
                                                      "    Curvature circle:", "      Position: x=0, y=0",
                                                      "        Curvature: undefined"}));
    for (const CurveAnalysis::Stroke& stroke : root->Analysis().strokes) EXPECT_TRUE(stroke.segments.empty());
}

// A record may give an explicit curve's x as an expression of its variable t, which makes it the
// parametric curve (sqr(t), t). At t = 0 x' has no value, so neither has the slope, whatever y' is.
TEST_F(CurveAnalysisValueTest, ACurveWhoseXSlopeHasNoValueAtThePositionHasNoSlope) {
    auto curve = CurveTest::Make(CurveForm::Explicit, "sqr(x)", "x", "0", "4", 100);
    curve->ShowTangent = curve->ShowNormal = true;
    curve->QieX = curve->NmlX = {0};
    curve = CurveTest::AddToDocument(*curve);
    CurveAnalyses::Update();
    EXPECT_EQ(Lines(*curve), (std::vector<std::string>{"    Tangent position: x=0, y=0", "      Slope: undefined", "",
                                                       "    Normal position: x=0, y=0", "      Slope: undefined", ""}));
    for (const CurveAnalysis::Stroke& stroke : curve->Analysis().strokes) EXPECT_TRUE(stroke.segments.empty());
}

// y = x^-2 at x = -2: slope 2/8, normal slope -4, curvature |6/16| / (1 + 1/16)^1.5 with its centre;
// through the logarithm of -2 they read 0.12345, -8.10 and 0.1207 at (-3.015, 8.474).
TEST_F(CurveAnalysisValueTest, TangentNormalAndCurvatureOfANegativePower) {
    auto curve = Analysed("x^-2", "-4", "-0.5", [](CFunCurve& f) {
        f.ShowTangent = f.ShowNormal = f.ShowCurvature = true;
        f.QieX = f.NmlX = f.CurvX = {-2};
    });
    const auto& lines = Lines(*curve);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_NEAR(ReportedNumber(lines[1], "Slope: "), 0.25, 5e-5);
    EXPECT_NEAR(ReportedNumber(lines[4], "Slope: "), -4, 5e-5);
    EXPECT_NEAR(ReportedNumber(lines[8], "Curvature: "), 0.3424, 5e-5);
    EXPECT_NEAR(ReportedNumber(lines[10], "x="), -2.7083, 5e-5);
    EXPECT_NEAR(ReportedNumber(lines[10], "y="), 3.0833, 5e-5);
    for (const CurveAnalysis::Stroke& stroke : curve->Analysis().strokes) EXPECT_FALSE(stroke.segments.empty());
}

// A straight line has no curvature: its second derivative 0 is taken as 0.0001, so y = x at 1 gets a
// circle of radius 2^1.5 / 0.0001 = 28284.27 centred 20000 along the normal, and it is drawn.
TEST_F(CurveAnalysisValueTest, TheCurvatureCircleOfAStraightLineIsLargeAndFinite) {
    auto curve = Analysed("x", "-6", "6", [](CFunCurve& f) {
        f.ShowCurvature = true;
        f.CurvX = {1};
    });
    const auto& lines = Lines(*curve);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "      Position: x=1, y=1");
    EXPECT_EQ(lines[3], "        The radius of curvature circle: 28284.27");
    EXPECT_EQ(lines[4], "        Center of curvature circle: x=-19999, y=20001");
    EXPECT_NEAR(ReportedNumber(lines[2], "Curvature: "), 1 / 28284.27, 1e-9);
    ASSERT_EQ(curve->Analysis().strokes.size(), 1u);
    EXPECT_EQ(curve->Analysis().strokes[0].segments.size(), 41u);
}

}  // namespace
