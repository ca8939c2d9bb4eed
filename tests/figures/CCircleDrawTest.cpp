// Drawing a circle in a real GL context: colour and stipple by draw mode and style, the plane of
// flat and spatial kinds, the translucent disc, the polyline kept for the hit tests, and the GL
// state left behind.
#include "document/DocumentContainer.h"
#include "figures/CCircle.h"
#include "figures/CCircles.h"
#include "figures/DrawMode.h"
#include "figures/DrawingTestSupport.h"
#include "figures/FigureTestSupport.h"
#include "support/GlFeedback.h"
#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

using DrawingTest::Difference;
using DrawingTest::Distance;
using DrawingTest::Rgb;
using FigureTest::Point;
using FigureTest::Xyz;

// The canvas is square and four world units wide, so one world unit spans 64 pixels in both
// directions.
constexpr int kCanvasPixels = 256;
// Mid grey differs from black, red, green and the ink colours used below, so both dark and bright
// ink stand out against it.
constexpr Rgb kBackground = {200, 200, 200};
constexpr Rgb kBlack = {0, 0, 0};

// A 256 x 256 canvas showing -2..2 in x and y and -1..1 in depth.
class CircleDrawing : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no GL call below is made
        // without a valid context.
        ASSERT_TRUE(gl_.IsValid());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Drawing at a height beyond 1 or below -1 is clipped away; the test of flat and spatial
        // kinds relies on this to tell the height a circle is drawn at.
        glOrtho(-2, 2, -2, 2, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        Clear();
    }

    void Clear(Rgb colour = kBackground) { gl_.Clear(colour[0] / 255.0f, colour[1] / 255.0f, colour[2] / 255.0f); }

    // Maps -2..2 to 0..256: 0 gives 128 and 1.5 gives 3.5 / 4 * 256 = 224. A coordinate of exactly
    // 2 gives 256, one past the last pixel, so callers must stay below it.
    static int PixelOf(double coordinate) { return int(std::floor((coordinate + 2) / 4 * kCanvasPixels)); }
    Rgb At(double x, double y) const { return gl_.Pixel(PixelOf(x), PixelOf(y)); }

    // The pixel within two of (x, y) nearest to the colour.
    Rgb NearestTo(double x, double y, Rgb colour) const {
        // Starts from the exact pixel and replaces it only by a strictly closer one. The search
        // absorbs the pixel or two by which rounding and the chords of the polyline shift a thin
        // line.
        Rgb best = At(x, y);
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const Rgb pixel = gl_.Pixel(PixelOf(x) + dx, PixelOf(y) + dy);
                if (Difference(pixel, colour) < Difference(best, colour)) best = pixel;
            }
        return best;
    }

    // Pixels nearer the ink than the background.
    int Inked(Rgb ink, Rgb background = kBackground) const {
        // Each row takes 256 * 4 bytes, a multiple of every GL pack alignment, so the rows arrive
        // without padding and the buffer can be walked four bytes at a time.
        std::vector<uint8_t> rgba(size_t(kCanvasPixels) * kCanvasPixels * 4);
        glReadPixels(0, 0, kCanvasPixels, kCanvasPixels, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        int count = 0;
        for (size_t i = 0; i < rgba.size(); i += 4) {
            const Rgb pixel = {rgba[i], rgba[i + 1], rgba[i + 2]};
            // Smoothed edges mix ink and background, so a pixel is counted by the closer of the
            // two colours. A tie counts as background.
            count += Distance(pixel, ink) < Distance(pixel, background) ? 1 : 0;
        }
        return count;
    }

    // The line segments the drawing sends to the rasteriser, in world coordinates.
    std::vector<std::array<Xyz, 2>> FedBackLines(const std::function<void()>& draw) const {
        std::vector<std::array<Xyz, 2>> lines;
        for (const GlFeedback::Primitive& p : GlFeedback::Record(draw, 1 << 16)) {
            // Only primitives with two vertices are line segments; whatever else the feedback
            // holds, such as polygons, is passed over.
            if (p.vertices.size() != 2) continue;
            std::array<Xyz, 2> ends{};
            for (size_t v = 0; v < 2; ++v)
                ends[v] = {float(p.vertices[v][0]), float(p.vertices[v][1]), float(p.vertices[v][2])};
            lines.push_back(ends);
        }
        return lines;
    }

    // What the arguments mean depends on the kind. Kind 1 takes a point on the circle and the
    // centre, kind 2 three points on it, kind 3 the centre and r, and kind 4 the corners of a
    // triangle. Kind 5 takes its axis direction from p1 to centre, its real centre from p3 and its
    // radius from r.
    static std::shared_ptr<CCircle> Circle(int32_t kind, Xyz p1, Xyz centre, Xyz p3 = {}, float r = 0) {
        auto circle = Doc().gCircles.Add("", false, 3, 1, 0, kind, Point(p1), Point(centre), Point(p3), r, "");
        // In this mode the circle shows its own ForeColor, which the tests can then set; those
        // that leave it alone expect black.
        circle->DrawMode = DrawMode::Own;
        return circle;
    }

    // Built with the fixture, before SetUp runs, so a context is already there for the first GL
    // call.
    GlTestContext gl_{kCanvasPixels, kCanvasPixels};
};

}  // namespace

TEST_F(CircleDrawing, ColourComesFromTheDrawMode) {
    // Colours are packed with red in the lowest byte: 40 + 50 * 256 + 60 * 65536 = 3945000 is
    // expected back as {40, 50, 60}. It differs from the cleared grey, so a circle in draw mode 3
    // can be seen.
    Doc().canvas.gBackColor = 40 + 50 * 256 + 60 * 65536;
    // Only mode 1 shows the circle's own colour. Mode 3 takes the back colour of the document's
    // canvas, 2 and 4 have fixed colours, and the unlisted 7 falls back to black just as 0 does.
    const struct {
        int32_t drawMode;
        Rgb colour;
    } cases[] = {{1, {10, 120, 30}}, {2, {255, 0, 0}}, {3, {40, 50, 60}}, {4, {0, 255, 0}}, {0, kBlack}, {7, kBlack}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawMode);
        Clear();
        glLineStipple(1, 0xFFFF);  // draw modes 0 and 7 show the pattern last set
        const auto circle = Circle(1, {1.5f, 0, 0}, {0, 0, 0});
        circle->DrawMode = c.drawMode;
        circle->ForeColor = 10 + 120 * 256 + 30 * 65536;
        circle->Draw();
        for (const double angle : {0.0, 1.0, 2.5, 4.0})
            EXPECT_LE(Difference(NearestTo(1.5 * std::cos(angle), 1.5 * std::sin(angle), c.colour), c.colour), 2)
                << angle;
        // The circle is not filled, so its centre must keep the cleared colour.
        EXPECT_EQ(At(0, 0), kBackground);
    }
}

// Only the dashes differ between flat and spatial kinds; dots and dot-dash use the same pattern in
// both.
TEST_F(CircleDrawing, StylesStippleWithTheirPatternsFlatAndInSpace) {
    const struct {
        const char* name;
        int32_t kind;
        int32_t style;
        GLint pattern;
    } cases[] = {
        {"flat dashes", 1, 2, 0x00FF}, {"flat dots", 1, 3, 0x5555}, {"flat dot-dash", 1, 4, 0x27FF},
        {"spatial dashes", 5, 2, 0x1F1F}, {"spatial dots", 5, 3, 0x5555}, {"spatial dot-dash", 5, 4, 0x27FF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Radius 1.9 about the origin, flat or about the z axis.
        const auto circle = c.kind == 1 ? Circle(1, {1.9f, 0, 0}, {0, 0, 0}) : Circle(5, {0, 0, 0}, {0, 0, 1}, {}, 1.9f);
        Clear();
        // Style 1 is solid. Its pixel count is the yardstick for the same circle drawn again with
        // a pattern.
        circle->GELineStyle = 1;
        circle->Draw();
        const int solid = Inked(kBlack);
        Clear();
        circle->GELineStyle = c.style;
        circle->Draw();
        const int styled = Inked(kBlack);
        GLint pattern = 0;
        // The pattern is separate from the enable flag, so it can still be read after Draw has
        // switched stippling off.
        glGetIntegerv(GL_LINE_STIPPLE_PATTERN, &pattern);
        EXPECT_EQ(pattern, c.pattern);
        // The patterns set between 8 of 16 bits (0x00FF, 0x5555) and 12 of 16 (0x27FF), a share of
        // 0.5 to 0.75. The limits 0.3 and 0.85 leave room for smoothing and line width.
        EXPECT_LT(styled, solid * 0.85) << styled << " of " << solid;
        EXPECT_GT(styled, solid * 0.3) << styled << " of " << solid;
        EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
    }
}

TEST_F(CircleDrawing, DrawModeZeroStipplesBlackWithThePatternLastSet) {
    const auto circle = Circle(1, {1.9f, 0, 0}, {0, 0, 0});
    circle->GELineStyle = 1;
    circle->Draw();
    const int solid = Inked(kBlack);

    Clear();
    // This pattern belongs to none of the line styles, so reading it back proves that Draw left
    // the pattern alone. It sets 8 of 16 bits, which should ink about half of the circle.
    glLineStipple(1, 0x0F0F);
    circle->DrawMode = 0;
    circle->Draw();
    GLint pattern = 0;
    glGetIntegerv(GL_LINE_STIPPLE_PATTERN, &pattern);
    EXPECT_EQ(pattern, 0x0F0F);
    const int stippled = Inked(kBlack);
    EXPECT_LT(stippled, solid * 0.85);
    EXPECT_GT(stippled, solid * 0.3);
    // The line runs nearly upright here and the search covers five pixels, more than the pattern's
    // gaps of four, so some ink is bound to be found.
    EXPECT_LE(Difference(NearestTo(1.9, 0, kBlack), kBlack), 2);
}

TEST_F(CircleDrawing, FlatKindsAreDrawnInThePlaneZeroAndSpatialOnesAtTheirHeight) {
    // Only depths from -1 to 1 are in view.
    const struct {
        const char* name;
        std::shared_ptr<CCircle> circle;
        bool seen;
    } cases[] = {
        {"centre and point, centre high up", Circle(1, {1, 0, 5}, {0, 0, 5}), true},
        {"stored radius, centre high up", Circle(3, {}, {0, 0, 5}, {}, 1), true},
        {"incircle, corners high up", Circle(4, {-1, -1, 5}, {1, -1, 5}, {0, 1, 5}), true},
        {"through three points high up", Circle(2, {1, 0, 5}, {0, 1, 5}, {-1, 0, 5}), false},
        {"about an axis high up", Circle(5, {0, 0, 0}, {0, 0, 1}, {0, 0, 5}, 1), false},
        {"kind 10 high up", Circle(10, {1, 0, 5}, {0, 0, 5}), false},
        {"through three points at height 0", Circle(2, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        c.circle->Draw();
        EXPECT_EQ(Inked(kBlack) > 0, c.seen);
    }
}

TEST_F(CircleDrawing, FilledCircleLaysATranslucentDiscOfItsColour) {
    const auto circle = Circle(1, {1.5f, 0, 0}, {0, 0, 0});
    // ForeColor holds red in its low byte, so 255 is pure red.
    circle->ForeColor = 255;  // red
    Clear({255, 255, 255});
    circle->Draw();
    // Without Filled the inside stays untouched, which shows that the tint checked later comes
    // from the disc.
    EXPECT_EQ(At(0.5, 0.3), (Rgb{255, 255, 255}));

    circle->Filled = true;
    // Over white the blend is easy to work out: red stays 255, and green and blue become 0.7 * 255
    // = 178.5.
    Clear({255, 255, 255});
    circle->Draw();
    // 0.3 of red over white.
    for (const auto& [x, y] : {std::pair{0.5, 0.3}, std::pair{-1.0, -0.7}, std::pair{0.1, -1.2}})
        EXPECT_LE(Difference(At(x, y), Rgb{255, 178, 178}), 2) << x << " " << y;
    // At 1.8 the pixel lies outside the radius of 1.5, so the disc must not reach it.
    EXPECT_EQ(At(1.8, 0), (Rgb{255, 255, 255}));
    // The outline is opaque, so at the rim the full red shows instead of the tint.
    EXPECT_LE(Difference(NearestTo(0, 1.5, Rgb{255, 0, 0}), Rgb{255, 0, 0}), 2);
}

TEST_F(CircleDrawing, KeptPolylineIsTheOneDrawn) {
    // The circle in space is chosen to fit the view: its highest point is 0.5 + 0.7 * 0.7071 =
    // 0.995, just under the depth limit of 1. Clipping would change the segments fed back.
    const struct {
        const char* name;
        std::shared_ptr<CCircle> circle;
        int32_t style;
        size_t segments;
    } cases[] = {
        {"dashed, small", Circle(1, {0.2f, 0, 0}, {0, 0, 0}), 2, 6},
        {"dashed, radius 1", Circle(1, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}), 2, 20},
        {"solid", Circle(1, {0.2f, 0, 0}, {0, 0, 0}), 1, 60},
        {"in space", Circle(5, {0, 0, 0}, {1, 0, 1}, {0, 0, 0.5f}, 0.7f), 2, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.circle->GELineStyle = c.style;
        const auto lines = FedBackLines([&] { c.circle->Draw(); });
        // Both counts must match before the loop, since it indexes the segments and the kept
        // points together.
        ASSERT_EQ(lines.size(), c.segments);
        ASSERT_EQ(c.circle->SegNum(), int32_t(c.segments));
        // CachePoint counts from 1, so segment i runs from point i + 1 to point i + 2. The last
        // one ends at the point numbered SegNum() + 1.
        for (size_t i = 0; i < lines.size(); ++i)
            for (size_t end = 0; end < 2; ++end)
                for (size_t axis = 0; axis < 3; ++axis)
                    EXPECT_NEAR(lines[i][end][axis], c.circle->CachePoint(int32_t(i + 1 + end))[axis], 1e-4);
    }
}

TEST_F(CircleDrawing, HiddenCircleDrawsNothingAndKeepsItsPolyline) {
    const auto circle = Circle(1, {1, 0, 0}, {0, 0, 0});
    circle->Draw();
    const Xyz first = circle->CachePoint(1);
    Clear();
    circle->Hide = true;
    // Had Draw recorded the polyline again, the radius of 0.1 and the dashed style would have
    // given 6 segments instead of 60 and a different first point.
    circle->PCircleR->x = 0.1f;
    circle->GELineStyle = 2;
    circle->Draw();
    EXPECT_EQ(Inked(kBlack), 0);
    EXPECT_EQ(circle->SegNum(), 60);
    EXPECT_EQ(circle->CachePoint(1), first);
}

TEST_F(CircleDrawing, LeavesLightingOnAndSmoothingBlendingAndStippleOff) {
    // Compared again after Draw, to show that each matrix pushed is popped.
    GLint depthBefore = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
    // Each flag is first set opposite to what is expected afterwards, so the checks show what Draw
    // itself sets and not what was there before.
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    const auto circle = Circle(1, {1, 0, 0}, {0, 0, 0});
    // Filling and a dotted style send Draw through its disc, blending and stippling, each of which
    // has state to put back.
    circle->Filled = true;
    circle->GELineStyle = 3;
    circle->Draw();
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_LINE_SMOOTH));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
    EXPECT_FALSE(glIsEnabled(GL_POLYGON_OFFSET_FILL));
    float width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 3.0f);
    GLint depthAfter = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
    EXPECT_EQ(depthAfter, depthBefore);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // A new circle has no width: GL keeps the width it has and reports no error.
    CCircle unset;
    // GL rejects a width of zero with GL_INVALID_VALUE. The glGetError above has already cleared
    // the earlier state, so an error found below could only come from this part.
    unset.Draw();
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 3.0f);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
