// What a curve draws, read back from the pixels of a real context.
#include "CurveTestSupport.h"

#include "figures/DrawingTestSupport.h"
#include "graphs/CurveAnalyses.h"
#include "scene/VertexPieces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using DrawingTest::Difference;
using DrawingTest::Rgb;

constexpr Rgb kRed = {255, 0, 0};
constexpr Rgb kGreen = {0, 255, 0};
constexpr Rgb kBlue = {0, 0, 255};

class CurveDrawing : public DrawingTest::SquareCanvas {
protected:
    void SetUp() override {
        Doc().Reset();
        SquareCanvas::SetUp();
    }
    static std::shared_ptr<CFunCurve> Curve(CurveForm form, const std::string& y, int32_t colour, int32_t width) {
        auto c = CurveTest::Make(form, "x", y, "-2", "2", 40);
        c->LineColor = colour;
        c->LineWidth = width;
        return c;
    }
    // Pixels of the colour around (x, y), within one pixel.
    bool Near(double x, double y, Rgb colour) const {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Difference(gl_.Pixel(PixelOf(x) + dx, PixelOf(y) + dy), colour) < 40) return true;
        return false;
    }
    int CountAlongX(double y, Rgb colour) const {
        int count = 0;
        for (int px = 0; px < kPixels; ++px) count += Difference(gl_.Pixel(px, PixelOf(y)), colour) < 40;
        return count;
    }
};

TEST_F(CurveDrawing, SineLiesOnThePixelsOfItsSamplesInItsColour) {
    auto curve = Curve(CurveForm::Explicit, "sin(x)", 0x0000FF, 3);
    curve->GetPoints();
    curve->Draw();
    for (double x = -1.8; x <= 1.8; x += 0.3) EXPECT_TRUE(Near(x, std::sin(x), kRed)) << x;
    EXPECT_EQ(At(0, 1.5), kBackground);
    EXPECT_EQ(At(-1, -0.2), kBackground);
}

TEST_F(CurveDrawing, DashesAndDrawModes) {
    auto solid = Curve(CurveForm::Explicit, "0.546875", 0x0000FF, 2);
    solid->StepU = 4;
    solid->GetPoints();
    solid->Draw();
    const int solidCount = CountAlongX(0.546875, kRed);
    Clear();
    auto dashed = Curve(CurveForm::Explicit, "0.546875", 0x0000FF, 2);
    dashed->LineStyle = 2;
    dashed->StepU = 4;
    dashed->GetPoints();
    dashed->Draw();
    const int dashedCount = CountAlongX(0.546875, kRed);
    EXPECT_GT(solidCount, 120);
    EXPECT_LT(dashedCount, solidCount - 20);
    // Selected: red, solid, 2 wide whatever the look; hover: green.
    Clear();
    dashed->LineColor = 0xFF0000;
    dashed->DrawMode = 2;
    dashed->Draw();
    EXPECT_EQ(CountAlongX(0.546875, kRed), solidCount);
    Clear();
    dashed->DrawMode = 4;
    dashed->Draw();
    EXPECT_TRUE(Near(0, 0.546875, kGreen));
}

TEST_F(CurveDrawing, TheIntegralShadesTheAreaUnderTheCurve) {
    auto curve = CurveTest::AddToDocument(*Curve(CurveForm::Explicit, "1", 0x0000FF, 1));
    curve->ShowIntegral = true;
    curve->IntColor = 0x00FF00;
    curve->IntFrom = -1;
    curve->IntTo = 1;
    CurveAnalyses::Update();
    curve->Draw();
    EXPECT_EQ(At(0, 0.5), kGreen);
    EXPECT_EQ(At(-1.5, 0.5), kBackground);
    EXPECT_EQ(At(0, -0.5), kBackground);
}

// The scene keeps a curve's vertices while its drawing stays equal, by the curve's address: a new
// curve that takes a gone one's address must never draw what the gone one drew, whether an analysis
// is drawn too or the samples alone tell the two apart.
TEST_F(CurveDrawing, TwoCurvesSampledAndAnalysedAlikeNeverShareADrawing) {
    for (const bool analysed : {true, false}) {
        SCOPED_TRACE(analysed ? "with the integral shown" : "without an analysis");
        const auto drawn = [&](const std::string& y) {
            Doc().Reset();
            auto curve = CurveTest::AddToDocument(*Curve(CurveForm::Explicit, y, 0x0000FF, 1));
            curve->ShowIntegral = analysed;
            curve->IntFrom = 0;
            curve->IntTo = 1;
            CurveAnalyses::Update();
            return curve->DrawingNow();
        };
        const CFunCurve::Drawing square = drawn("x^2");
        EXPECT_NE(drawn("sin(x)"), square);
    }
}

TEST_F(CurveDrawing, TheImplicitUnitCircleLiesAboutTheOrigin) {
    auto curve = CurveTest::Make(CurveForm::Implicit, "x", "x^2+y^2-1", "-2", "2", 0);
    curve->MinV = -2;
    curve->MaxV = 2;
    curve->LineColor = 0xFF0000;
    curve->LineWidth = 2;
    curve->GetPoints();
    curve->Draw();
    for (double a = 0; a < 6.28; a += 0.5) EXPECT_TRUE(Near(std::cos(a), std::sin(a), kBlue)) << a;
    EXPECT_EQ(At(0, 0), kBackground);
    EXPECT_EQ(At(1.9, 1.9), kBackground);  // no line along the far borders
    EXPECT_EQ(At(1.9, -1.9), kBackground);
}

TEST_F(CurveDrawing, TheInequalityFillsWhereItHolds) {
    auto curve = CurveTest::Make(CurveForm::Inequality, "x", "x^2+y^2-1", "-2", "2", 0);
    curve->MinV = -2;
    curve->MaxV = 2;
    curve->LineColor = 0x00FF00;
    curve->GetPoints();
    curve->Draw();
    EXPECT_EQ(At(0.2, 0.3), kGreen);
    EXPECT_EQ(At(1.5, 1.5), kBackground);
}

// The inequality fills the nodes of a lattice where its expression is below 0: 20 per unit, 3 over
// more than 300 square units (exactly 300 keeps 20), counted from the lower ends, which need not be
// whole; a node where the expression is exactly 0 is left out.
TEST(CurveInequality, NodesLieOnALatticeThatThinsOutOverLargeRanges) {
    Doc().Reset();
    const struct {
        const char* expression;
        float minU, maxU, minV, maxV;
        float spacing, originX, originY;  // a node lies at origin + k * spacing
        std::vector<std::array<float, 2>> filled, empty;
    } cases[] = {
        {"x^2+y^2-1", -2, 2, -2, 2, 0.05f, 0, 0, {{0, 0}, {0.95f, 0}, {0.5f, -0.5f}}, {{1, 0}, {0, -1}, {1.5f, 0}}},
        {"x^2+y^2-1", -10, 10, -10, 10, 1 / 3.0f, 0, 0, {{0, 0}, {1 / 3.0f, -2 / 3.0f}}, {{1, 0}, {-1, 0}}},
        {"x^2+y^2-1", -5, 5, 0, 30, 0.05f, 0, 0, {{0, 0.05f}, {0.95f, 0}}, {{0, 1}}},
        {"x-100", -1.01f, 1, 0, 1, 0.05f, -1.01f, 0, {{-1.01f, 0}, {0.99f, 1}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.expression) + " over x " + std::to_string(c.minU) + ".." + std::to_string(c.maxU));
        auto curve = CurveTest::Make(CurveForm::Inequality, "x", c.expression, std::to_string(c.minU),
                                     std::to_string(c.maxU), 0);
        curve->MinV = c.minV;
        curve->MaxV = c.maxV;
        curve->GetPoints();
        VertexPieces pieces;
        curve->Emit(curve->DrawingNow(), pieces);
        std::vector<std::array<float, 2>> nodes;
        for (const auto& piece : pieces.Pieces()) {
            ASSERT_EQ(piece.vertices.size() % 4, 0u);
            for (size_t k = 0; k < piece.vertices.size(); k += 4)
                nodes.push_back({(piece.vertices[k].x + piece.vertices[k + 2].x) / 2,
                                 (piece.vertices[k].y + piece.vertices[k + 2].y) / 2});
        }
        ASSERT_FALSE(nodes.empty());
        const auto near = [](const std::array<float, 2>& a, const std::array<float, 2>& b) {
            return std::fabs(a[0] - b[0]) < 1e-3f && std::fabs(a[1] - b[1]) < 1e-3f;
        };
        for (const auto& node : nodes) {
            const double kx = (node[0] - c.originX) / c.spacing, ky = (node[1] - c.originY) / c.spacing;
            EXPECT_NEAR(kx, std::round(kx), 1e-3) << node[0] << ", " << node[1];
            EXPECT_NEAR(ky, std::round(ky), 1e-3) << node[0] << ", " << node[1];
        }
        for (const auto& want : c.filled)
            EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(), [&](const auto& n) { return near(n, want); }))
                << want[0] << ", " << want[1];
        for (const auto& unwanted : c.empty)
            EXPECT_FALSE(std::any_of(nodes.begin(), nodes.end(), [&](const auto& n) { return near(n, unwanted); }))
                << unwanted[0] << ", " << unwanted[1];
    }
}

// Graph types that come only from records: 23 and 38 draw as 0; 20 reads no sample in the curve's
// loop and 9 in none, so their curves draw nothing; a type outside the table draws nothing at all.
TEST(CurveGraphTypes, OnlyTheTypesThatReadTheirSamplesDrawTheCurve) {
    Doc().Reset();
    const struct {
        int32_t graphType;
        bool drawn;
    } cases[] = {{0, true}, {23, true}, {38, true}, {20, false}, {9, false}, {5, false}, {44, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.graphType);
        auto curve = CurveTest::Make(CurveForm::Explicit, "x", "x+1", "-2", "2", 8);
        curve->GraphType = c.graphType;
        curve->ShowInverse = true;
        curve->GetPoints();
        VertexPieces pieces;
        curve->Emit(curve->DrawingNow(), pieces);
        size_t vertices = 0;
        for (const auto& piece : pieces.Pieces()) vertices += piece.vertices.size();
        EXPECT_EQ(vertices, c.drawn ? 2u * 2 * 8 : 0u);
    }
}

}  // namespace
