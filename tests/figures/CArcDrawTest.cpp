// Drawing an arc in a real GL context: colour and stipple by draw mode and style, the number of
// segments, sector and bow face fills, the plane z = 0, hidden arcs and the GL state left behind.
#include "document/DocumentContainer.h"
#include "figures/CArc.h"
#include "figures/DrawMode.h"
#include "figures/DrawingTestSupport.h"
#include "figures/FigureTestSupport.h"
#include "support/GlFeedback.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

using DrawingTest::Difference;
using DrawingTest::Rgb;
using FigureTest::Point;
using FigureTest::Xyz;

// The tests pass a centre for kind 1 and leave the middle point at the origin; for kind 2 they
// pass a middle point and leave the centre empty. With kind 1 the begin point fixes the radius and
// the end point gives only a direction: begin (0.8, 0) and end (1, 0) make a full turn of radius
// 0.8.
CArc ArcToDraw(int32_t kind, Xyz centre, Xyz begin, Xyz end, Xyz mid = {0, 0, 0}) {
    CArc arc;
    arc.AType = kind;
    arc.pBegin = Point(begin);
    arc.pEnd = Point(end);
    arc.SetPCenter(Point(centre));
    arc.SetPMid(Point(mid));
    return arc;
}

// A 128 x 128 canvas showing -h..h in x and y (and -10..10 in depth), cleared to a grey.
class ArcDrawing : public DrawingTest::SquareCanvas {
protected:
    // Counts whatever differs from the cleared grey, so a blended fill is ink as much as an
    // outline is.
    int Inked() const { return kPixels * kPixels - gl_.CountPixels(kBackground, 0); }

    // The line segments and the z of every vertex the drawing sends to the rasteriser.
    struct Sent {
        int lines = 0;
        int triangles = 0;
        std::vector<double> z;
    };

    Sent Feedback(const std::function<void()>& draw) const {
        Sent sent;
        for (const GlFeedback::Primitive& p : GlFeedback::Record(draw, 1 << 16)) {
            // In feedback mode GL reports a filled triangle as a polygon, and a line segment that
            // restarts the stipple under a token of its own. Both line tokens must count, or the
            // first segment of a strip would be missing.
            if (p.token == GL_POLYGON_TOKEN)
                ++sent.triangles;
            else if (p.token == GL_LINE_TOKEN || p.token == GL_LINE_RESET_TOKEN)
                ++sent.lines;
            for (const GlFeedback::Xyz& v : p.vertices) sent.z.push_back(v[2]);
        }
        return sent;
    }
};

}  // namespace

TEST_F(ArcDrawing, ColourAndStyleComeFromTheDrawMode) {
    // Colours are packed as red + 256 * green + 65536 * blue, so this one is the {40, 50, 60} that
    // draw mode 3 must show. It differs from the cleared grey by more than the tolerance of 2, so
    // the arc stays visible to the test.
    Doc().canvas.gBackColor = 40 + 50 * 256 + 60 * 65536;
    const struct {
        int32_t drawMode;
        Rgb colour;
    } cases[] = {{1, {10, 200, 30}}, {2, {255, 0, 0}}, {3, {40, 50, 60}}, {4, {0, 255, 0}}, {0, {0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawMode);
        Clear();
        // The upper half of the circle of radius 1.5.
        CArc arc = ArcToDraw(1, {0, 0, 0}, {1.5f, 0, 0}, {-1.5f, 0, 0});
        arc.DrawMode = c.drawMode;
        arc.GEColor = 10 + 200 * 256 + 30 * 65536;
        arc.GELineStyle = 1;
        arc.SetGELineWidth(4);
        arc.Draw();
        // The top of the circle carries the outline. The bottom would be inked if the arc ran the
        // other way round, and the point at half the radius if it were filled.
        EXPECT_LE(Difference(At(0, 1.5), c.colour), 2);
        EXPECT_EQ(At(0, -1.5), kBackground);
        EXPECT_EQ(At(0, 0.75), kBackground);
    }
}

// Blue = Fix(colour / 65536), green and red from what is left: a colour beyond 24 bits carries
// into blue instead of being cut to its low bytes, for the outline as for the fill.
TEST_F(ArcDrawing, OutlineColourIsSplitLikeTheFill) {
    // 0x010000FF divided by 65536 gives blue 256, which shows as 255, and leaves 255 for red.
    // Cutting to the low bytes would give {255, 0, 0} instead.
    const struct {
        int32_t colour;
        Rgb expected;
    } cases[] = {{0x010000FF, {255, 0, 255}}, {0x01000000 + 200 * 256, {0, 200, 255}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour);
        Clear();
        CArc arc = ArcToDraw(1, {0, 0, 0}, {1.5f, 0, 0}, {-1.5f, 0, 0});
        arc.DrawMode = DrawMode::Own;
        arc.GEColor = c.colour;
        arc.GELineStyle = 1;
        arc.SetGELineWidth(4);
        arc.Draw();
        EXPECT_LE(Difference(At(0, 1.5), c.expected), 2);
    }
}

TEST_F(ArcDrawing, SegmentCountFollowsRadiusAndSweepUnlessTheOutlineIsSolid) {
    // Feedback reports lines after clipping, so the view must hold the circle of radius 5 whole or
    // segments would drop out of the count.
    View(6);
    // The counts of the outlines that are not solid fit 20 * radius * share of a full turn: radius
    // 2 over a half gives 20, radius 5 over a quarter 25. Small arcs are raised: 0.4 over a
    // quarter would give 2 and takes 3, 0.2 over a full turn would give 4 and takes 6. Radius 5
    // over a full turn would give 100 and stops at 60. Selected and hovered arcs count as solid
    // whatever their style, while draw mode 0 does not, even with style 1.
    const struct {
        const char* name;
        CArc arc;
        int32_t drawMode, style;
        int segments;
    } cases[] = {
        {"dashed, radius 2, half a turn", ArcToDraw(1, {0, 0, 0}, {2, 0, 0}, {-2, 0, 0}), 1, 2, 20},
        {"dashed, radius 5, a quarter", ArcToDraw(1, {0, 0, 0}, {5, 0, 0}, {0, 5, 0}), 1, 2, 25},
        {"dotted, radius 0.8, a full turn", ArcToDraw(1, {0, 0, 0}, {0.8f, 0, 0}, {1, 0, 0}), 1, 3, 16},
        {"dashed, radius 0.4, a quarter: the minimum", ArcToDraw(1, {0, 0, 0}, {0.4f, 0, 0}, {0, 0.4f, 0}), 1, 2, 3},
        {"radius 0.2, a full turn", ArcToDraw(1, {0, 0, 0}, {0.2f, 0, 0}, {1, 0, 0}), 1, 4, 6},
        {"dashed, radius 5, a full turn: the maximum", ArcToDraw(1, {0, 0, 0}, {5, 0, 0}, {6, 0, 0}), 1, 2, 60},
        {"draw mode 0, radius 2, half a turn", ArcToDraw(1, {0, 0, 0}, {2, 0, 0}, {-2, 0, 0}), 0, 1, 20},
        {"solid", ArcToDraw(1, {0, 0, 0}, {0.4f, 0, 0}, {0, 0.4f, 0}), 1, 1, 60},
        {"selected", ArcToDraw(1, {0, 0, 0}, {0.4f, 0, 0}, {0, 0.4f, 0}), 2, 2, 60},
        {"hovered", ArcToDraw(1, {0, 0, 0}, {0.4f, 0, 0}, {0, 0.4f, 0}), 4, 2, 60},
        {"three points on one spot", ArcToDraw(2, {}, {1, 0, 0}, {-1, 0, 0}, {1, 0, 0}), 1, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CArc arc = c.arc;
        arc.DrawMode = c.drawMode;
        arc.GELineStyle = c.style;
        EXPECT_EQ(Feedback([&] { arc.Draw(); }).lines, c.segments);
    }
}

TEST_F(ArcDrawing, SectorFillsToTheCentreAndBowFaceToTheChord) {
    // The quarter of radius 1.8 from (1.8, 0) to (0, 1.8) in red; its chord is x + y = 1.8.
    const struct {
        // Fill 2 reaches the centre, 3 stops at the chord, and 0 and 1 leave the inside unpainted.
        int32_t fill;
        bool nearCentre, nearArc;
    } cases[] = {{1, false, false}, {2, true, true}, {3, false, true}, {0, false, false}};
    // The grey is about 51 in each channel: 0.3 * 255 + 0.7 * 51 is 112 for red, and 0.7 * 51 is
    // 36 for the others.
    const Rgb tinted = {112, 36, 36};  // 0.3 red over the grey
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fill);
        Clear();
        CArc arc = ArcToDraw(1, {0, 0, 0}, {1.8f, 0, 0}, {0, 1.8f, 0});
        arc.DrawMode = DrawMode::Own;
        arc.GEColor = 255;
        arc.GELineStyle = 1;
        arc.AT = c.fill;
        arc.Draw();
        // (0.4, 0.4) has the sum 0.8, on the centre's side of the chord. (1.15, 1.15) has the sum
        // 2.3 and lies 1.63 from the centre, so it falls between chord and arc. (1.5, 1.5) is 2.12
        // away, outside the circle.
        EXPECT_LE(Difference(At(0.4, 0.4), c.nearCentre ? tinted : kBackground), 2);
        EXPECT_LE(Difference(At(1.15, 1.15), c.nearArc ? tinted : kBackground), 2);
        EXPECT_EQ(At(-0.5, -0.5), kBackground);
        EXPECT_EQ(At(1.5, 1.5), kBackground);
    }
}

TEST_F(ArcDrawing, ThreePointSectorFillsTheSideThroughItsMiddlePoint) {
    // With these begin and end points a kind 1 arc takes the upper half, so ink in the lower half
    // can come only from the middle point.
    CArc arc = ArcToDraw(2, {}, {1.5f, 0, 0}, {-1.5f, 0, 0}, {0, -1.5f, 0});
    arc.DrawMode = DrawMode::Hover;
    arc.AT = 2;
    arc.SetGELineWidth(4);
    arc.Draw();
    EXPECT_LE(Difference(At(0, -1.52), {0, 255, 0}), 8);
    EXPECT_LE(Difference(At(0, -0.75), {36, 112, 36}), 2);  // 0.3 green over the grey
    EXPECT_EQ(At(0, 0.75), kBackground);
    EXPECT_EQ(At(0, 1.5), kBackground);
}

TEST_F(ArcDrawing, ArcOutlineAndFillLieInThePlaneZeroWhateverTheZOfItsPoints) {
    for (int32_t fill : {2, 3}) {
        SCOPED_TRACE(fill);
        CArc arc = ArcToDraw(1, {0, 0, 5}, {1, 0, 5}, {-1, 0, 4});
        arc.AT = fill;
        const Sent sent = Feedback([&] { arc.Draw(); });
        // Without lines and triangles the loop over z would have nothing to check and would pass.
        EXPECT_GT(sent.lines, 0);
        EXPECT_GT(sent.triangles, 0);
        for (double z : sent.z) EXPECT_NEAR(z, 0, 1e-4);
    }
}

TEST_F(ArcDrawing, DrawModeZeroStipplesBlackWithThePatternLastSet) {
    View(1);
    CArc arc = ArcToDraw(1, {0, 0, 0}, {0.9f, 0, 0}, {-0.9f, 0, 0});
    arc.SetGELineWidth(3);
    arc.Draw();  // nothing has set a pattern yet: solid
    const int solid = Inked();
    EXPECT_LE(Difference(At(0, 0.9), {0, 0, 0}), 2);

    Clear();
    // Four of the sixteen bits are set, so about a quarter of the line is drawn; the limit of
    // three quarters leaves room for the wide line's pixels.
    glLineStipple(1, 0x000F);
    arc.Draw();
    EXPECT_LT(Inked(), solid * 3 / 4);
    GLint pattern = 0;
    glGetIntegerv(GL_LINE_STIPPLE_PATTERN, &pattern);
    EXPECT_EQ(pattern, 0x000F);
    EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
}

TEST_F(ArcDrawing, StylesSetTheirPatternsWithRepeatOneAndAnUnknownStyleKeepsTheLastOne) {
    const struct {
        int32_t style;
        GLint pattern;
    } cases[] = {{2, 0x3F3F}, {3, 0x5555}, {4, 0x27FF}, {9, 0x27FF}, {1, 0x27FF}};
    // A repeat of 3 to begin with shows that the draw itself sets 1. The order of the cases
    // matters: styles 9 and 1 set no pattern, so they must follow style 4 to find 0x27FF.
    glLineStipple(3, 0x1234);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        CArc arc = ArcToDraw(1, {0, 0, 0}, {1, 0, 0}, {-1, 0, 0});
        arc.DrawMode = DrawMode::Own;
        arc.GELineStyle = c.style;
        arc.Draw();
        GLint pattern = 0, repeat = 0;
        glGetIntegerv(GL_LINE_STIPPLE_PATTERN, &pattern);
        glGetIntegerv(GL_LINE_STIPPLE_REPEAT, &repeat);
        EXPECT_EQ(pattern, c.pattern);
        EXPECT_EQ(repeat, 1);
    }
}

TEST_F(ArcDrawing, HiddenArcDrawsNothingAndAVisibleOneLeavesTheStateItsFillsAndSegmentsSet) {
    // These three states are the opposite of what a visible draw leaves, so a hidden arc that
    // touched lighting or smoothing before returning would be noticed.
    glDisable(GL_LIGHTING);
    glEnable(GL_LINE_SMOOTH);
    glDisable(GL_DEPTH_TEST);
    CArc arc = ArcToDraw(1, {0, 0, 0}, {1, 0, 0}, {-1, 0, 0});
    arc.DrawMode = DrawMode::Own;
    arc.GELineStyle = 2;
    arc.AT = 2;
    arc.Hide = true;
    arc.Draw();
    EXPECT_EQ(Inked(), 0);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_LINE_SMOOTH));

    arc.Hide = false;
    arc.Draw();
    EXPECT_GT(Inked(), 0);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_LINE_SMOOTH));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
    float width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 2.0f);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ArcDrawing, ArcThatCannotBeSampledRaisesAnErrorAndDrawsNothing) {
    // Each coordinate fits a single, but the radius is 3e38 around x = 3e38, so the arc reaches x
    // = 6e38, beyond the largest single of about 3.4e38.
    CArc beyondRange = ArcToDraw(1, {3e38f, 0, 0}, {3e38f, 3e38f, 0}, {3.2e38f, 0, 0});
    CArc withoutEnd = ArcToDraw(1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    withoutEnd.pEnd = nullptr;
    GLint before = 0, after = 0;
    // An error thrown between a matrix push and its pop would leave the stack one level deeper,
    // and later drawing would inherit that matrix.
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &before);
    EXPECT_THROW(beyondRange.Draw(), OverflowError);
    EXPECT_THROW(withoutEnd.Draw(), VbError);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(Inked(), 0);
}
