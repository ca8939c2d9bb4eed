// Drawing a point in a real GL context: colours by draw mode, marker shapes, the 3D sphere, GL state.
#include "document/DocumentContainer.h"
#include "figures/Position.h"
#include "scene/GLFonts.h"
#include "scene/GLText.h"
#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using Rgb = std::array<uint8_t, 3>;

constexpr int kPixels = 128;
// Follows from 128 pixels over 4 units, so it has to change together with kPixels and the glOrtho
// bounds in SetUp.
constexpr double kPixelsPerUnit = 32;  // the view spans -2..2 in x and y

// A 128 x 128 canvas showing -2..2 in x and y, cleared to a background colour.
class PointDrawing : public testing::Test {
protected:
    // Runs before each test on a fresh context. The modelview matrix starts as the identity, which
    // the display list test relies on when it compares the matrix after drawing.
    void SetUp() override {
        ASSERT_TRUE(gl_.IsValid());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-2, 2, -2, 2, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        Clear();
    }

    void Clear() { gl_.Clear(kBackground[0] / 255.0f, kBackground[1] / 255.0f, kBackground[2] / 255.0f); }

    // World 0 falls on the boundary between pixels 63 and 64, which is why probes tend to use
    // 0.01: 64 + 0.32 rounds down to 64. Coordinates must stay in -2 <= x < 2 to hit the canvas.
    Rgb At(double x, double y) const {
        return gl_.Pixel(int(std::floor(kPixels / 2 + kPixelsPerUnit * x)),
                         int(std::floor(kPixels / 2 + kPixelsPerUnit * y)));
    }

    // Counts over the whole canvas, so a background count of kPixels * kPixels shows that nothing
    // was drawn.
    int Count(Rgb colour) const { return gl_.CountPixels(colour, 0); }

    // Lower left corner of the black pixels, in window pixels; (-1, -1) when there are none.
    std::array<int, 2> BlackCorner() const {
        std::array<int, 2> corner = {-1, -1};
        for (int px = 0; px < kPixels; ++px)
            for (int py = 0; py < kPixels; ++py)
                if (gl_.Pixel(px, py) == Rgb{0, 0, 0}) {
                    // The smallest x and the smallest y are taken independently, so the corner is
                    // that of the bounding box and need not be a black pixel itself.
                    if (corner[0] < 0 || px < corner[0]) corner[0] = px;
                    if (corner[1] < 0 || py < corner[1]) corner[1] = py;
                }
        return corner;
    }

    static constexpr Rgb kBackground = {51, 51, 51};
    GlTestContext gl_{kPixels, kPixels};
};

// The label is hidden so that text cannot disturb pixel counts; a test that wants one turns
// HideLabel off again. The point stays at the default coordinates unless the test moves it.
Position Point(int32_t symbol, int32_t drawMode, int16_t size) {
    Position p;
    p.Symbol = symbol;
    p.DrawMode = drawMode;
    p.Size = size;
    p.HideLabel = true;
    return p;
}

bool Near(Rgb a, Rgb b, int tolerance) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(a[c] - b[c]) > tolerance) return false;
    return true;
}

}  // namespace

TEST_F(PointDrawing, ColourAndSizeFollowTheDrawMode) {
    // Mode 3 draws in this colour. It differs from kBackground, which Clear uses, so the marker
    // remains visible and countable.
    Doc().canvas.gBackColor = 40 + 50 * 256 + 60 * 65536;
    struct Case {
        int32_t drawMode;
        Rgb colour;
        int size;  // marker size the mode draws with
    };
    const Case cases[] = {
        {1, {10, 200, 30}, 15}, {2, {0, 0, 255}, 15},     {3, {40, 50, 60}, 15},
        {4, {0, 255, 0}, 15},   {5, {150, 0, 100}, 15},   {6, {128, 128, 128}, 1},
    };
    for (const Case& c : cases) {
        Clear();
        Position p = Point(3, c.drawMode, 15);
        p.ForeColor = 10 + 200 * 256 + 30 * 65536;
        p.Draw();
        EXPECT_EQ(At(0.01, 0.01), c.colour) << "draw mode " << c.drawMode;
        // Size 15 gives a half-side of 16 pixels, a side of 32 and 1024 pixels. Mode 6 draws with
        // size 1: 1.07 pixels rounds to 1, a side of 2 and 4 pixels.
        const double halfSide = kPixelsPerUnit * c.size / 30;
        const int side = 2 * int(std::floor(halfSide + 0.5));
        EXPECT_EQ(Count(c.colour), side * side) << "draw mode " << c.drawMode;
    }
}

// The helper hides the label, so an empty canvas speaks for the marker alone; the label test below
// shows that mode 0 still draws a label.
TEST_F(PointDrawing, DrawModeZeroAndUnknownModesDrawNoMarker) {
    for (int32_t drawMode : {0, 7, -1}) {
        for (int32_t symbol = 1; symbol <= 6; ++symbol) {
            Clear();
            Point(symbol, drawMode, 15).Draw();
            EXPECT_EQ(Count(kBackground), kPixels * kPixels) << "draw mode " << drawMode << ", symbol " << symbol;
        }
    }
}

// Truncation leaves -1 with blue 0, green 0 and red -1, which shows as black. Rounding down
// instead would give blue -1, green 255 and red 255, a yellow, so the negative cases tell the two
// apart.
TEST_F(PointDrawing, ColourOutsideTheRgbRangeIsSplitByTruncationTowardZero) {
    const struct {
        int32_t foreColor;
        Rgb colour;
    } cases[] = {
        {-1, {0, 0, 0}},                    // red part -1, nothing else
        {-246, {0, 0, 0}},                  // red part -246
        {16777216 + 255, {255, 0, 255}},    // blue part 256
        {10 + 20 * 256 + 30 * 65536, {10, 20, 30}},
    };
    for (const auto& c : cases) {
        Clear();
        Position p = Point(3, 1, 15);
        p.ForeColor = c.foreColor;
        p.Draw();
        EXPECT_EQ(At(0.01, 0.01), c.colour) << "colour " << c.foreColor;
    }
}

TEST_F(PointDrawing, HiddenPointDrawsNothing) {
    // Flat markers and spheres are drawn differently, so Hide is checked in both dimensions.
    for (int32_t dim : {1, 3}) {
        Doc().view.gDimType = dim;
        Clear();
        Position p = Point(1, 1, 15);
        p.Hide = true;
        p.HideLabel = false;
        p.PLabel = "A";
        p.Draw();
        EXPECT_EQ(Count(kBackground), kPixels * kPixels) << "dimension " << dim;
    }
}

TEST_F(PointDrawing, EachSymbolHasItsShape) {
    // Colour stands for the point's ForeColor and White for the fixed white inside symbol 2, which
    // does not follow ForeColor.
    enum Expect { Colour, White, Background };
    struct Probe {
        double x, y;
        Expect expect;
    };
    struct Case {
        // The lengths scale with the size: 15 / 30 = 0.5, 15 / 35 = 0.43 and 15 / 20 = 0.75. The
        // probe (0.4, 0.4) is 0.57 from the centre, so it is outside the disc of symbol 1 but
        // would be inside the square of symbol 3.
        int32_t symbol;
        std::vector<Probe> probes;
    };
    // Size 15: disc radius 0.5, ring radius 0.43, square half-side 0.5, the others reach 0.75.
    const Case cases[] = {
        {1, {{0.01, 0.01, Colour}, {0.3, 0.3, Colour}, {0, 0.45, Colour}, {0.4, 0.4, Background}, {0.6, 0, Background}}},
        {2, {{0.01, 0.01, White}, {0.2, 0.2, White}, {15 / 35.0, 0.01, Colour}, {0.6, 0, Background}}},
        {3, {{0.01, 0.01, Colour}, {0.45, 0.45, Colour}, {-0.45, -0.45, Colour}, {0.55, 0, Background}}},
        {4,
         {{0.01, 0.6, Colour}, {0.6, -0.6, Colour}, {-0.6, -0.6, Colour}, {-0.6, 0.6, Background}, {0.6, 0.6, Background},
          {0, -0.8, Background}}},
        {5,
         {{0.3, 0.3, Colour}, {0.7, 0.01, Colour}, {-0.7, 0.01, Colour}, {0.01, -0.7, Colour}, {0.5, 0.5, Background},
          {-0.5, -0.5, Background}, {0, 0.8, Background}}},
        {6, {{0.01, 0.6, Colour}, {0.1, 0.6, Colour}, {0.6, 0.01, Colour}, {0.4, 0.4, Background}, {0, 0.9, Background}}},
        {7, {{0.01, 0.01, Background}}},
        {0, {{0.01, 0.01, Background}}},
    };
    const Rgb colour = {200, 20, 20};
    for (const Case& c : cases) {
        Clear();
        Position p = Point(c.symbol, 1, 15);
        p.ForeColor = 200 + 20 * 256 + 20 * 65536;
        p.Draw();
        for (const Probe& probe : c.probes) {
            const Rgb expected = probe.expect == Colour ? colour : probe.expect == White ? Rgb{255, 255, 255} : kBackground;
            // A tolerance of 40 accepts slightly blended pixels yet cannot confuse the three
            // outcomes: marker and background differ by 149 in red, marker and white by 235 in
            // green.
            EXPECT_TRUE(Near(At(probe.x, probe.y), expected, 40))
                << "symbol " << c.symbol << " at (" << probe.x << ", " << probe.y << ")";
        }
        // These symbols have no flat marker, and their single probe would miss something drawn
        // elsewhere, so the whole canvas is counted.
        if (c.symbol == 7 || c.symbol == 0) {
            EXPECT_EQ(Count(kBackground), kPixels * kPixels);
        }
    }
}

// The depth of 3 lies within the view's -10..10 and, in an orthographic view, does not shift the
// marker. It spans 0.5..1.5 in x, so the origin stays empty unless the coordinates are ignored.
TEST_F(PointDrawing, MarkerLiesAtThePointsCoordinates) {
    Position p = Point(3, 2, 15);
    p.x = 1;
    p.y = -1;
    p.z = 3;
    p.Draw();
    EXPECT_EQ(At(1.01, -0.99), (Rgb{0, 0, 255}));
    EXPECT_EQ(At(0.01, 0.01), kBackground);
}

TEST_F(PointDrawing, InThreeDimensionsEverySymbolIsASphereOfRadiusSizeOver30) {
    Doc().view.gDimType = 3;
    const Rgb colour = {0, 0, 255};
    // Symbol 7 is included because it draws no marker in the flat view but must still give a
    // sphere here.
    for (int32_t symbol : {1, 3, 6, 7}) {
        Clear();
        Point(symbol, 2, 15).Draw();
        EXPECT_EQ(At(0.01, 0.01), colour) << "symbol " << symbol;
        EXPECT_EQ(At(0.45, 0.01), colour) << "symbol " << symbol;
        EXPECT_EQ(At(0.01, -0.45), colour) << "symbol " << symbol;
        EXPECT_EQ(At(0.4, 0.4), kBackground) << "symbol " << symbol;
        // The radius is 16 pixels, so the disc has about 804 pixels. The 6 percent allowance,
        // about 48 pixels, covers the faceted outline, which encloses slightly less than a true
        // circle.
        const double area = 3.14159 * std::pow(kPixelsPerUnit * 0.5, 2);
        EXPECT_NEAR(Count(colour), area, area * 0.06) << "symbol " << symbol;
    }
}

TEST_F(PointDrawing, SphereIsCompiledIntoADisplayListAndLeavesTheMatrixAsItWas) {
    Doc().view.gDimType = 3;
    Position p = Point(1, 4, 15);
    p.x = -1;
    p.y = 1;
    const GLuint list = glGenLists(1);
    // GL_COMPILE records commands without executing them, so the canvas must still be empty after
    // glEndList. OpenGL does not allow a second list to be opened meanwhile, so Draw has to work
    // here without starting one of its own.
    glNewList(list, GL_COMPILE);
    p.Draw();
    glEndList();
    EXPECT_EQ(Count(kBackground), kPixels * kPixels);
    glCallList(list);
    glDeleteLists(list, 1);
    EXPECT_EQ(At(-0.99, 1.01), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(0.01, 0.01), kBackground);
    std::array<double, 16> modelview{};
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview.data());
    // The sphere is moved to (-1, 1) while the list runs, so the list itself must contain whatever
    // restores the matrix.
    EXPECT_EQ(modelview, CanvasState::kIdentity);
}

TEST_F(PointDrawing, ASphereFromItsListHasThePixelsOfTheGluSphere) {
    Doc().view.gDimType = 3;
    // The rotation stays in force for the reference and for the drawn point, so both are seen from
    // the same angle.
    glRotatef(35, 1, 1, 0);  // the facets show
    const auto frame = [&] {
        // The buffer has no room for row padding. With OpenGL's default pack alignment of 4 that
        // fits, as a row is 128 * 3 = 384 bytes; a canvas width that is not a multiple of 4 would
        // need the alignment set to 1.
        std::vector<uint8_t> rgb(size_t(kPixels) * kPixels * 3);
        glReadPixels(0, 0, kPixels, kPixels, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        return rgb;
    };
    for (int16_t size : {15, 40}) {
        SCOPED_TRACE(size);
        Clear();
        glPushMatrix();
        // Needed on each pass: Draw leaves lighting on, so the reference for the second size would
        // otherwise be lit and differ in colour.
        glDisable(GL_LIGHTING);
        glColor3f(0, 0, 1);
        glTranslatef(0.25f, -0.5f, 0);
        GLUquadric* quadric = gluNewQuadric();
        // The 16 slices and 16 stacks are part of what is compared, since another subdivision
        // would move the facets and change edge pixels.
        gluSphere(quadric, size / 30.0, 16, 16);
        gluDeleteQuadric(quadric);
        glPopMatrix();
        const auto expected = frame();
        Clear();
        Position p = Point(1, 2, size);
        p.x = 0.25f;
        p.y = -0.5f;
        p.Draw();  // twice: the first makes the list, the second only calls it
        // Wipes the first drawing, so that the frame compared comes from the second call alone.
        Clear();
        p.Draw();
        EXPECT_TRUE(frame() == expected);
    }
}

// The reference is an ordinary mode 1 point in the same grey with the size mode 6 is expected to
// use. The snap marker is given size 15, so equal pixel counts show that its own size had no
// effect.
TEST_F(PointDrawing, SnapMarkerIgnoresItsSize) {
    struct Case {
        int32_t dim;
        int16_t snapSize;  // the size draw mode 6 uses
    };
    for (const Case c : {Case{1, 1}, Case{3, 2}}) {
        Doc().view.gDimType = c.dim;
        Clear();
        Position reference = Point(1, 1, c.snapSize);
        reference.ForeColor = 128 + 128 * 256 + 128 * 65536;
        reference.Draw();
        const int expected = Count({128, 128, 128});
        // Without this, two empty canvases would count as equal and the test would pass.
        EXPECT_GT(expected, 0);
        Clear();
        Point(1, 6, 15).Draw();
        EXPECT_EQ(Count({128, 128, 128}), expected) << "dimension " << c.dim;
    }
}

TEST_F(PointDrawing, LeavesLightingOnSmoothingAndBlendingOffFilledPolygonsAndTheLineWidthOfItsSymbol) {
    struct Case {
        int32_t dim;
        int32_t symbol;
        // A value of 3 is the width set before drawing, so it means Draw left it alone. Symbol 2
        // leaves a width of 2, and symbol 6 leaves 15, equal to the point's size.
        float lineWidth;
    };
    const Case cases[] = {{1, 1, 3}, {1, 2, 2}, {1, 6, 15}, {3, 2, 3}};
    for (const Case& c : cases) {
        Doc().view.gDimType = c.dim;
        glLineWidth(3);
        // Polygon mode and lighting start out opposite to what is expected afterwards, so the
        // checks can pass only if Draw sets them itself.
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        glDisable(GL_LIGHTING);
        Point(c.symbol, 1, 15).Draw();
        GLfloat width = 0;
        glGetFloatv(GL_LINE_WIDTH, &width);
        // OpenGL returns a front and a back mode for this query, so the array needs two elements
        // even though just the front one is checked.
        GLint polygonMode[2] = {};
        glGetIntegerv(GL_POLYGON_MODE, polygonMode);
        EXPECT_EQ(width, c.lineWidth) << "symbol " << c.symbol;
        if (c.symbol != 6) {
            EXPECT_EQ(polygonMode[0], GL_FILL) << "symbol " << c.symbol;
        }
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING)) << "symbol " << c.symbol;
        EXPECT_FALSE(glIsEnabled(GL_BLEND)) << "symbol " << c.symbol;
        EXPECT_FALSE(glIsEnabled(GL_LINE_SMOOTH)) << "symbol " << c.symbol;
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "symbol " << c.symbol;
    }
}

TEST_F(PointDrawing, LabelIsBlackBesideThePointUnlessHidden) {
    // Bitmap fonts belong to a GL context, and each test has its own, so the font must be made
    // here before a label is drawn.
    GlText::CreateBitmapFont(*GLFonts::ForCurrentContext());
    // Draw leaves lighting on before the label; with colour material the text keeps the colour given.
    glEnable(GL_COLOR_MATERIAL);
    struct Case {
        int32_t dim;
        int32_t symbol;
        int32_t drawMode;
        float x, y;
        bool hideLabel;
        // The label starts 0.1 right of and above the point in the flat view and 0.3 in three
        // dimensions: a point at (-1, 1) in 3D has its label at (-0.7, 1.3).
        double labelX, labelY;  // where the label starts, in world units; none when hidden
    };
    // No marker here is black: modes 2 and 4 draw blue and green, while symbol 7 and mode 0 draw
    // no marker in the flat view. Black pixels therefore belong to the label, and these two cases
    // also show that it appears without a marker.
    const Case cases[] = {
        {1, 1, 2, 0, 0, false, 0.1, 0.1},   {1, 1, 2, 1, -1, false, 1.1, -0.9}, {1, 7, 1, 0, 0, false, 0.1, 0.1},
        {1, 3, 0, 0, 0, false, 0.1, 0.1},   {1, 1, 2, 0, 0, true, 0, 0},        {3, 1, 4, 0, 0, false, 0.3, 0.3},
        {3, 1, 4, -1, 1, false, -0.7, 1.3}, {3, 1, 4, 0, 0, true, 0, 0},
    };
    for (const Case& c : cases) {
        Doc().view.gDimType = c.dim;
        Clear();
        Position p = Point(c.symbol, c.drawMode, 5);
        p.x = c.x;
        p.y = c.y;
        p.PLabel = "W";
        p.HideLabel = c.hideLabel;
        p.Draw();
        const auto corner = BlackCorner();
        const std::string what = "dimension " + std::to_string(c.dim) + ", symbol " + std::to_string(c.symbol) +
                                 ", draw mode " + std::to_string(c.drawMode) + (c.hideLabel ? ", label hidden" : "");
        if (c.hideLabel) {
            EXPECT_EQ(corner, (std::array<int, 2>{-1, -1})) << what;
            continue;
        }
        // An offset of 0.1 is 3.2 pixels, so a label at the origin should start near pixel 67. The
        // tolerance of 2 leaves room for rounding and for the shape of the letter.
        EXPECT_NEAR(corner[0], kPixels / 2 + kPixelsPerUnit * c.labelX, 2) << what;
        EXPECT_NEAR(corner[1], kPixels / 2 + kPixelsPerUnit * c.labelY, 2) << what;
    }
}
