// Every figure splits its colour the same way: a colour beyond 24 bits draws a point, a line, a
// circle, an arc and a polygon in one colour.
#include "document/DocumentContainer.h"
#include "figures/ArcKind.h"
#include "figures/CArc.h"
#include "figures/CCircle.h"
#include "figures/CLine.h"
#include "figures/CRegion.h"
#include "figures/CircleKind.h"
#include "figures/DrawMode.h"
#include "figures/DrawingTestSupport.h"
#include "figures/FigureTestSupport.h"
#include "figures/Position.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using DrawingTest::Difference;
using DrawingTest::Rgb;
using FigureTest::Point;

class FigureColour : public DrawingTest::SquareCanvas {};

// Symbol 3 is a filled square; size 15 gives it a half-side of 0.5 about the default origin, so it
// covers the pixel read at (0.01, 0.01).
void DrawPoint(int32_t colour) {
    Position point;
    point.Symbol = 3;
    point.SetSize(15);
    point.DrawMode = DrawMode::Own;
    point.ForeColor = colour;
    point.Draw();
}

// The 6 pixel width matters: the line runs along y = 0, and the pixel read at y = 0.01 lies just
// above that axis.
void DrawLine(int32_t colour) {
    CLine line;
    line.pBegin = Point({-1.5f, 0, 0});
    line.pEnd = Point({1.5f, 0, 0});
    line.SetGELineWidth(6);
    line.DrawMode = DrawMode::Own;
    line.ForeColor = colour;
    line.Draw();
}

// The radius comes from the distance between the centre and PCircleR, here 1.5. The top of the
// outline is at y = 1.5, pixel row 112, and the probe at 1.47 reads row 111, inside the 6 pixel
// line.
void DrawCircle(int32_t colour) {
    CCircle circle;
    circle.CType = CircleKind::CentreAndPoint;
    circle.SetPCenter(Point({0, 0, 0}));
    circle.PCircleR = Point({1.5f, 0, 0});
    circle.GELineStyle = 1;
    circle.SetGELineWidth(6);
    circle.DrawMode = DrawMode::Own;
    circle.ForeColor = colour;
    circle.Draw();
}

// Going from (1.5, 0) to (-1.5, 0) the arc must pass over the top, where it shares the circle's
// probe. Its colour is set through GEColor, while the other figures here take ForeColor.
void DrawArc(int32_t colour) {
    CArc arc;
    arc.AType = ArcKind::CentreAndEnds;
    arc.SetPCenter(Point({0, 0, 0}));
    arc.pBegin = Point({1.5f, 0, 0});
    arc.pEnd = Point({-1.5f, 0, 0});
    arc.GELineStyle = 1;
    arc.SetGELineWidth(6);
    arc.DrawMode = DrawMode::Own;
    arc.GEColor = colour;
    arc.Draw();
}

// Vertices are numbered from 1. At y = -0.5 the triangle spans x from -0.75 to 0.75, so the probe
// at (0, -0.5) is well inside the fill.
void DrawPolygon(int32_t colour) {
    CRegion region;
    region.SetPTNum(3);
    region.SetPoints(1, Point({-1, -1, 0}));
    region.SetPoints(2, Point({1, -1, 0}));
    region.SetPoints(3, Point({0, 1, 0}));
    region.Alpha = 1;
    region.DrawMode = DrawMode::Own;
    region.ForeColor = colour;
    region.Draw();
}

}  // namespace

TEST_F(FigureColour, EveryFigureSplitsAColourBeyondTwentyFourBitsAlike) {
    const struct {
        const char* figure;
        std::function<void(int32_t)> draw;
        double x, y;  // a pixel the figure covers
    } figures[] = {
        {"point", DrawPoint, 0.01, 0.01}, {"line", DrawLine, 0.01, 0.01},   {"circle", DrawCircle, 0.01, 1.47},
        {"arc", DrawArc, 0.01, 1.47},      {"polygon", DrawPolygon, 0, -0.5},
    };
    // Blue is the whole part above 16 bits (256 is more than full), green and red what is left.
    const struct {
        // For the first colour, dividing by 65536 gives blue 256, shown as 255; the remaining
        // 51210 gives green 200 and red 10.
        int32_t colour;
        Rgb expected;
    } colours[] = {
        {0x01000000 + 200 * 256 + 10, {10, 200, 255}},
        {0x7F000000 + 0x80, {128, 0, 255}},
        {10 + 20 * 256 + 30 * 65536, {10, 20, 30}},
    };
    Doc().view.gDimType = 1;
    for (const auto& c : colours) {
        for (const auto& f : figures) {
            SCOPED_TRACE(testing::Message() << f.figure << ", colour " << c.colour);
            // The figures share one canvas and some share a probe pixel, so a leftover figure
            // could make the next one pass without drawing.
            Clear();
            f.draw(c.colour);
            const Rgb drawn = At(f.x, f.y);
            EXPECT_LE(Difference(drawn, c.expected), 2)
                << "drawn " << int(drawn[0]) << ", " << int(drawn[1]) << ", " << int(drawn[2]);
        }
    }
}
