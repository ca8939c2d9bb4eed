// Drawing a line in a real GL context: colour and stipple by draw mode and style, the kinds, the
// arrowheads of vectors, and the GL state left behind.
#include "document/DocumentContainer.h"
#include "figures/CLine.h"
#include "figures/DrawMode.h"
#include "figures/DrawingTestSupport.h"
#include "support/GlFeedback.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using DrawingTest::Difference;
using DrawingTest::Distance;
using DrawingTest::Rgb;
using GlFeedback::Primitive;
using DoubleXyz = GlFeedback::Xyz;

// A 128 x 128 canvas showing -h..h in x and y (and -10..10 in depth), cleared to a background.
class LineDrawing : public DrawingTest::SquareCanvas {
protected:
    // Whether each pixel of the row at y is nearer the ink than the background, left to right: a
    // smooth line covers the pixels at the ends of its dashes in part.
    std::string Row(double y, Rgb ink = {0, 0, 0}) const {
        std::string row;
        for (int px = 0; px < kPixels; ++px) {
            // Only one row of pixels is read, the one that holds y, so a line must cover that row
            // well enough to count as ink.
            const Rgb pixel = gl_.Pixel(px, PixelOf(y));
            // The nearer colour wins and a tie counts as background, so an ink equal to the
            // background would give a row of dots only.
            row += Distance(pixel, ink) < Distance(pixel, kBackground) ? '#' : '.';
        }
        return row;
    }

    // The primitives the drawing sends to the rasteriser.
    std::vector<Primitive> Feedback(const std::function<void()>& draw) const {
        return GlFeedback::Record(draw, 1 << 18);
    }

    // Keeps the drawing order. With polygons false it keeps every other token, so a line segment
    // stays whether GL reports it as a plain line or as one that restarts the stipple.
    static std::vector<Primitive> Only(const std::vector<Primitive>& all, bool polygons) {
        std::vector<Primitive> kept;
        for (const Primitive& p : all)
            if ((p.token == GL_POLYGON_TOKEN) == polygons) kept.push_back(p);
        return kept;
    }
};

// Each line gets two new points of its own, narrowed from double to float. Everything else keeps
// its default, which the tests of draw mode 0 rely on.
CLine LineToDraw(int32_t kind, DoubleXyz begin, DoubleXyz end) {
    CLine line;
    line.lt = kind;
    line.pBegin = std::make_shared<Position>();
    line.pEnd = std::make_shared<Position>();
    line.pBegin->x = float(begin[0]);
    line.pBegin->y = float(begin[1]);
    line.pBegin->z = float(begin[2]);
    line.pEnd->x = float(end[0]);
    line.pEnd->y = float(end[1]);
    line.pEnd->z = float(end[2]);
    return line;
}

// The pixels of a stipple pattern from its first bit on, as a row shows them.
std::string Pattern(int factor, uint16_t pattern, size_t length) {
    std::string ink;
    // GL reads a stipple from its lowest bit and holds each bit for factor pixels. With factor 2
    // and 0x3F3F, pixels 0 to 11 show the six set bits, pixels 12 to 15 the two clear ones, and
    // then it repeats.
    for (size_t i = 0; i < length; ++i) ink += (pattern >> ((i / size_t(factor)) % 16)) & 1 ? '#' : '.';
    return ink;
}

// Whether the inked stretch of a row repeats the pattern (at some phase) within one pixel per cycle.
testing::AssertionResult Repeats(const std::string& row, int factor, uint16_t pattern) {
    // Trimming to the inked stretch leaves out the background on both sides, so the result says
    // nothing about where the line begins or ends. The row may also start in the middle of a
    // cycle, hence the search over every phase.
    const size_t first = row.find('#');
    const size_t last = row.rfind('#');
    // Has to come before the substr below, which would throw on a position of npos.
    if (first == std::string::npos) return testing::AssertionFailure() << "nothing drawn";
    const std::string drawn = row.substr(first, last - first + 1);
    const size_t period = size_t(16 * factor);
    for (size_t phase = 0; phase < period; ++phase) {
        // The pattern is built phase characters too long and then cut at the front, which leaves
        // exactly as many characters as were drawn.
        const std::string expected = Pattern(factor, pattern, drawn.size() + phase).substr(phase);
        size_t mismatches = 0;
        for (size_t i = 0; i < drawn.size(); ++i) mismatches += drawn[i] != expected[i];
        // One wrong pixel per full cycle, plus one, is allowed for partly covered dash ends. For
        // 121 drawn pixels at factor 1 that is 121 / 16 + 1 = 8.
        if (mismatches <= drawn.size() / period + 1) return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "row " << row;
}

}  // namespace

TEST_F(LineDrawing, ColourAndStyleComeFromTheDrawMode) {
    // Colours are packed with red in the lowest byte, so this is red 40, green 50, blue 60, the
    // colour that draw mode 3 has to show.
    Doc().canvas.gBackColor = 40 + 50 * 256 + 60 * 65536;
    const struct {
        int32_t drawMode;
        Rgb colour;
    } cases[] = {
        {1, {10, 200, 30}}, {2, {255, 0, 0}}, {3, {40, 50, 60}}, {4, {0, 255, 0}}, {0, {0, 0, 0}}, {7, {0, 0, 0}},
    };
    // Draw mode 1 comes first: its style 3 sets the pattern that modes 0 and 7 then show.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawMode);
        Clear();
        CLine line = LineToDraw(1, {-1.5, 0, 0}, {1.5, 0, 0});
        line.DrawMode = c.drawMode;
        line.ForeColor = 10 + 200 * 256 + 30 * 65536;
        line.GELineStyle = 3;  // only draw mode 1 uses it
        line.SetGELineWidth(3);
        line.Draw();
        const std::string row = Row(0, c.colour);
        // The pattern is GL state that outlives a Draw. Modes 2, 3 and 4 run between mode 1 and
        // modes 0 and 7, so they must leave the pattern of style 3 in place as well.
        const bool stippled = c.drawMode == 1 || c.drawMode == 0 || c.drawMode == 7;
        EXPECT_TRUE(Repeats(row, 1, stippled ? 0x5555 : 0xFFFF));
        // With 0x5555 every other pixel is a gap, so the centre pixel may show background. The
        // exact colour is therefore measured on unbroken lines only.
        if (!stippled) {
            EXPECT_LE(Difference(At(0, 0), c.colour), 2);
        }
    }
}

TEST_F(LineDrawing, StylesStippleWithTheirPatterns) {
    const struct {
        int32_t style;
        int factor;
        // Read from the lowest bit: 0x3F3F at factor 2 gives 12 pixels on and 4 off, 0x5555
        // alternates single pixels, and 0x27FF gives 11 on, 2 off, 1 on, 2 off.
        uint16_t pattern;
    } cases[] = {{1, 1, 0xFFFF}, {2, 2, 0x3F3F}, {3, 1, 0x5555}, {4, 1, 0x27FF}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        Clear();
        CLine line = LineToDraw(1, {-1.9, 0, 0}, {1.9, 0, 0});
        line.DrawMode = DrawMode::Own;
        line.GELineStyle = c.style;
        // At y = 0 the line runs along the border between two pixel rows; a width of 3 covers the
        // row that is read in full.
        line.SetGELineWidth(3);
        line.Draw();
        EXPECT_TRUE(Repeats(Row(0), c.factor, c.pattern));
        // Draw has to switch stippling off again, or whatever is drawn next would be dashed too.
        // The pattern itself stays set.
        EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
    }
}

TEST_F(LineDrawing, DrawModeZeroStipplesBlackWithThePatternLastSet) {
    CLine line = LineToDraw(1, {-1.9, 0, 0}, {1.9, 0, 0});
    line.SetGELineWidth(3);
    // GL starts with a pattern of all ones, so this holds only in a context where no earlier
    // drawing has set another one.
    line.Draw();  // nothing has set a pattern yet: solid
    EXPECT_TRUE(Repeats(Row(0), 1, 0xFFFF));
    EXPECT_EQ(At(0, 0), (Rgb{0, 0, 0}));

    Clear();
    glLineStipple(1, 0x00FF);
    line.Draw();
    EXPECT_TRUE(Repeats(Row(0), 1, 0x00FF));
    GLint pattern = 0;
    glGetIntegerv(GL_LINE_STIPPLE_PATTERN, &pattern);
    EXPECT_EQ(pattern, 0x00FF);

    // A style of its own sets its pattern, which the next line of draw mode 0 then shows.
    Clear();
    // Drawn at y = 1 so that its own dashes stay out of the row at y = 0 that is read afterwards.
    CLine styled = LineToDraw(1, {-1.9, 1, 0}, {1.9, 1, 0});
    styled.DrawMode = DrawMode::Own;
    styled.GELineStyle = 2;
    styled.Draw();
    line.Draw();
    EXPECT_TRUE(Repeats(Row(0), 2, 0x3F3F));
}

TEST_F(LineDrawing, StraightLinesAndRaysReach500UnitsPastTheirPoints) {
    // Feedback reports primitives after clipping, so the view has to contain the ends at 500.25;
    // otherwise the vertices would lie on the edge of the view.
    View(1000);
    const struct {
        const char* name;
        int32_t kind;
        // Vertices in the order they are drawn. The straight line starts past its second point, at
        // 0.25 + 500 = 500.25, and ends at -500.25; the ray starts at its first point and is
        // extended past the second only.
        DoubleXyz from, to;
    } cases[] = {
        {"segment", 1, {-0.25, 0, 0}, {0.25, 0, 0}},
        {"straight line", 2, {500.25, 0, 0}, {-500.25, 0, 0}},
        {"ray", 3, {-0.25, 0, 0}, {500.25, 0, 0}},
        {"vector shaft", 4, {-0.25, 0, 0}, {0.25, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CLine line = LineToDraw(c.kind, {-0.25, 0, 0}, {0.25, 0, 0});
        // The first primitive is the shaft, so the outline of a vector's head, which follows it,
        // does not enter the comparison.
        const auto lines = Only(Feedback([&] { line.Draw(); }), false);
        ASSERT_FALSE(lines.empty());
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(lines[0].vertices[0][size_t(axis)], c.from[size_t(axis)], 1e-3);
            EXPECT_NEAR(lines[0].vertices[1][size_t(axis)], c.to[size_t(axis)], 1e-3);
        }
    }
    // A kind outside 1 to 4 must send nothing at all to the rasteriser.
    const CLine unknown = LineToDraw(5, {-0.25, 0, 0}, {0.25, 0, 0});
    EXPECT_TRUE(Feedback([&] { unknown.Draw(); }).empty());
}

TEST_F(LineDrawing, FlatArrowheadIsANotchedDartAtTheTip) {
    const struct {
        const char* name;
        DoubleXyz begin, tip;
        // The angle 0.2618 is 15 degrees in radians. For the long vector the wings come to x = 1 -
        // 0.45 * 0.966 = 0.565 and y = -0.116 and 0.116.
        DoubleXyz wing1, wing2, notch;
    } cases[] = {
        // Wings 0.45 back from the tip turned by 15 degrees; notch 0.3 back.
        {"long vector", {0, 0, 0}, {1, 0, 0}, {1 - 0.45 * std::cos(0.2618), -0.45 * std::sin(0.2618), 0},
         {1 - 0.45 * std::cos(0.2618), 0.45 * std::sin(0.2618), 0}, {0.7, 0, 0}},
        // Shorter than the head: wings turned from the start point, notch at the start point.
        {"vector of length 0.3", {0, 1, 0}, {0, 1.3, 0}, {0.3 * std::sin(0.2618), 1.3 - 0.3 * std::cos(0.2618), 0},
         {-0.3 * std::sin(0.2618), 1.3 - 0.3 * std::cos(0.2618), 0}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CLine line = LineToDraw(4, c.begin, c.tip);
        const auto drawn = Feedback([&] { line.Draw(); });
        const auto triangles = Only(drawn, true);
        ASSERT_EQ(triangles.size(), 2u);
        // The dart is concave at its notch and GL fills only convex polygons reliably, so it comes
        // as two triangles that share the edge from tip to notch.
        const std::array<std::array<DoubleXyz, 3>, 2> expected = {{{c.tip, c.wing1, c.notch}, {c.tip, c.notch, c.wing2}}};
        for (size_t t = 0; t < 2; ++t)
            for (size_t v = 0; v < 3; ++v)
                for (size_t axis = 0; axis < 3; ++axis)
                    EXPECT_NEAR(triangles[t].vertices[v][axis], expected[t][v][axis], 2e-4) << t << " " << v;
        // The shaft, then the outline of the head.
        EXPECT_EQ(Only(drawn, false).size(), 5u);
    }
}

TEST_F(LineDrawing, ArrowheadTakesTheLineColourAndIsNeverStippled) {
    // At x = 0.2, which is 0.2 back from the tip, the head reaches 0.2 * tan(15 degrees) = 0.054
    // to either side. So 0.035 lies inside and 0.1 outside, and the notch at x = 0.1 is still
    // behind.
    View(0.5);
    CLine line = LineToDraw(4, {-0.4, 0, 0}, {0.4, 0, 0});
    line.DrawMode = DrawMode::Own;
    line.GELineStyle = 3;
    line.ForeColor = 200 + 20 * 256 + 20 * 65536;
    line.Draw();
    // Inside the head off its axis, beyond the shaft's width.
    EXPECT_LE(Difference(At(0.2, 0.035), Rgb{200, 20, 20}), 2);
    EXPECT_LE(Difference(At(0.2, -0.035), Rgb{200, 20, 20}), 2);
    EXPECT_EQ(At(0.2, 0.1), kBackground);
    float width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 1.0f);
}

TEST_F(LineDrawing, ConeOfA3DVectorEndsAtTheTipForEveryDirection) {
    Doc().view.gDimType = 3;
    const struct {
        const char* name;
        DoubleXyz begin, tip;
    } cases[] = {
        {"straight down", {0, 0, 1}, {0, 0, -1}},
        {"straight up", {0, 0, -1}, {0, 0, 1}},
        {"oblique", {0, 0, 0}, {1, 1.5, -1}},
        {"flat", {-1, 0, 0}, {1, 0, 0}},
        {"shorter than the cone", {0.5, 0.5, 0.5}, {0.5, 0.5, 0.6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CLine line = LineToDraw(4, c.begin, c.tip);
        const auto polygons = Only(Feedback([&] { line.Draw(); }), true);
        ASSERT_FALSE(polygons.empty());
        DoubleXyz u{};
        double length = 0;
        for (size_t a = 0; a < 3; ++a) length += (c.tip[a] - c.begin[a]) * (c.tip[a] - c.begin[a]);
        // Until this line length holds the squared length; the root is taken here to make u a unit
        // vector.
        for (size_t a = 0; a < 3; ++a) u[a] = (c.tip[a] - c.begin[a]) / std::sqrt(length);
        double nearest = 1, farthest = 0, widest = 0;
        for (const Primitive& polygon : polygons)
            for (const DoubleXyz& v : polygon.vertices) {
                // Distance back from the tip along the vector, and from the vector's carrier.
                DoubleXyz d{};
                double back = 0, squared = 0;
                for (size_t a = 0; a < 3; ++a) d[a] = c.tip[a] - v[a];
                for (size_t a = 0; a < 3; ++a) back += d[a] * u[a];
                for (size_t a = 0; a < 3; ++a) squared += d[a] * d[a];
                // Pythagoras gives the distance from the carrier. Rounding can make the difference
                // slightly negative near the axis, and the root of that would be NaN.
                const double radius = std::sqrt(std::max(0.0, squared - back * back));
                // A NaN coordinate makes back NaN, but std::max(0.0, NaN) yields 0 and so a finite
                // radius. That is why back is tested too.
                ASSERT_TRUE(std::isfinite(back) && std::isfinite(radius));
                // The cone is 0.5 long and 0.1 wide at its base, a slope of 0.2. The centre of a
                // base disc would not pass, so each vertex has to lie on the side or the rim.
                EXPECT_NEAR(radius, 0.2 * back, 2e-3);
                nearest = std::min(nearest, back);
                farthest = std::max(farthest, back);
                widest = std::max(widest, radius);
            }
        EXPECT_NEAR(nearest, 0, 1e-3);
        // The cone keeps its full length even on the vector of length 0.1, where it reaches 0.4
        // behind the start point.
        EXPECT_NEAR(farthest, 0.5, 1e-3);
        EXPECT_NEAR(widest, 0.1, 1e-3);
    }
}

TEST_F(LineDrawing, VectorOfZeroLengthGetsNoHead) {
    for (int32_t dim : {1, 3}) {
        SCOPED_TRACE(dim);
        Doc().view.gDimType = dim;
        const CLine line = LineToDraw(4, {0.5, 0.5, 0.5}, {0.5, 0.5, 0.5});
        const auto drawn = Feedback([&] { line.Draw(); });
        for (const Primitive& p : drawn)
            for (const DoubleXyz& v : p.vertices)
                for (double coordinate : v) EXPECT_TRUE(std::isfinite(coordinate));
        // In 3D no polygon may appear at all; for the other dimension only finite coordinates are
        // asked for.
        if (dim == 3) {
            EXPECT_TRUE(Only(drawn, true).empty());
        }
    }
}

TEST_F(LineDrawing, HiddenLineDrawsNothingAndLeavesTheStateAlone) {
    // These three settings are the opposite of what a visible line leaves behind, so a hidden line
    // that touched any of them would show up below.
    glDisable(GL_LIGHTING);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_BLEND);
    CLine line = LineToDraw(4, {-1, 0, 0}, {1, 0, 0});
    line.DrawMode = DrawMode::Own;
    line.Hide = true;
    line.Draw();
    EXPECT_EQ(gl_.CountPixels(kBackground, 0), kPixels * kPixels);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_LINE_SMOOTH));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));

    line.Hide = false;
    line.Draw();
    EXPECT_NE(gl_.CountPixels(kBackground, 0), kPixels * kPixels);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_LINE_SMOOTH));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
    // GL keeps an error until it is asked for, so this covers both calls of Draw.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(LineDrawing, SegmentLiesBetweenItsPointsAtTheirCoordinates) {
    CLine line = LineToDraw(1, {-1, 1, 0}, {1, 1, 0});
    line.DrawMode = DrawMode::Selected;
    line.SetGELineWidth(3);
    line.Draw();
    const std::string row = Row(1);
    EXPECT_EQ(row.find('#'), size_t(PixelOf(-1)));
    // The pixel that starts at x = 1 is no longer part of the segment, hence the - 1.
    EXPECT_EQ(row.rfind('#'), size_t(PixelOf(1) - 1));
    EXPECT_EQ(At(0, 0), kBackground);
}
