// Extruded outline text: its extent against the font's outline, the advance, holes, lighting normals,
// the colour, and bases or characters without an outline list.
#include "scene/GLText.h"

#include "CanvasTextFixture.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <string>

namespace {

using Colour = std::array<uint8_t, 3>;

// Takes the expected geometry from Qt's own outline of the font and the actual geometry from a
// feedback run of the draw call, so that extents can be compared without reading pixels.
class OutlineTextTest : public CanvasTextTest {
protected:
    const QFont& Font() const { return fonts_->OutlineFont(fonts_->gFontBase3D())->Font(); }
    // Divides outline coordinates into em units. The font has to be sized in pixels, because QFont
    // reports -1 here for one sized in points.
    double Em() const { return Font().pixelSize(); }

    // Outline box of a text in em units, y up.
    QRectF OutlineBox(const std::string& text) const {
        QPainterPath path;
        path.addText(0, 0, Font(), QString::fromStdString(text));
        const QRectF box = path.boundingRect();
        // Qt's y grows downward, so both edges are negated and swapped. In the result top() is the
        // lower edge and bottom() the upper one, which is why minY is later paired with top().
        return QRectF(QPointF(box.left() / Em(), -box.bottom() / Em()), QPointF(box.right() / Em(), -box.top() / Em()));
    }

    Extent Draw(const std::string& text, float x, float y, float size) const {
        return Feedback([&] { GlText::Draw3DText(fonts_->gFontBase3D(), text, x, y, 0, size, 255); });
    }

    // Window depth of eye z in the fixture's projection (depth -100..100).
    static float WindowZ(float eyeZ) { return 0.5f - eyeZ / 200; }
};

struct Placed {
    const char* text;
    float size;
};

void PrintTo(const Placed& p, std::ostream* os) { *os << '"' << p.text << "\" size " << p.size; }

class OutlineExtent : public OutlineTextTest, public testing::WithParamInterface<Placed> {};

TEST_P(OutlineExtent, GeometryCoversTheOutlineScaledBySizeAnd18SizeAndExtrudedBy03Size) {
    const auto [text, size] = GetParam();
    const QRectF box = OutlineBox(text);
    const Extent e = Draw(text, 10, 20, size);
    ASSERT_GT(e.vertices, 0u);
    // Grows with the size, 0.4 at size 40 and 0.01 at size 1, since an error in the glyph outline
    // is scaled along with it.
    const float tolerance = 0.01f * size;
    EXPECT_NEAR(e.minX, 10 + size * box.left(), tolerance);
    EXPECT_NEAR(e.maxX, 10 + size * box.right(), tolerance);
    // Height is stretched by 1.8 and width is not: an outline 0.7 em tall is 50.4 units high at
    // size 40.
    EXPECT_NEAR(e.minY, 20 + 1.8f * size * box.top(), tolerance);
    EXPECT_NEAR(e.maxY, 20 + 1.8f * size * box.bottom(), tolerance);
    // The front lies at the given z and the extrusion runs away from the viewer, where window
    // depth is larger: size 40 spans 0.5 to 0.56.
    EXPECT_NEAR(e.minZ, WindowZ(0), 1e-5);
    EXPECT_NEAR(e.maxZ, WindowZ(-0.3f * size), 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Texts, OutlineExtent,
                         testing::Values(Placed{"H", 1}, Placed{"H", 40}, Placed{"O", 25}, Placed{"gj", 30},
                                         Placed{"\xc3\xbf", 30},    // code 255: no list, drawn directly
                                         Placed{"\xce\xa9", 30}));  // beyond the lists

TEST_F(OutlineTextTest, EachCharacterMovesTheNextOnByItsAdvance) {
    const float size = 20;
    const float advance = float(QFontMetricsF(Font()).horizontalAdvance("H") / Em());
    // The strings start at the same x and end in H, so the bearings cancel and maxX differs by
    // just the advances of the characters before the last.
    const Extent one = Draw("H", 10, 20, size);
    const Extent two = Draw("HH", 10, 20, size);
    const Extent mixed = Draw("H\xce\xa9H", 10, 20, size);  // a direct glyph between two listed ones
    const float omega = float(QFontMetricsF(Font()).horizontalAdvance(QString::fromUtf8("\xce\xa9")) / Em());
    EXPECT_NEAR(two.maxX - one.maxX, size * advance, 0.01f);
    EXPECT_NEAR(mixed.maxX - one.maxX, size * (advance + omega), 0.01f);
}

// A line break starts the next line where the one before started, lower by the font's line spacing
// scaled as the glyphs are (1.8 x size): the geometry of each line drawn alone at its place. Three
// lines, so that a third line is seen to go under the second, not onto it.
TEST_F(OutlineTextTest, ALineBreakStartsTheNextLineOneLineSpacingLower) {
    const float size = 10;
    const float spacing = float(fonts_->OutlineFont(fonts_->gFontBase3D())->LineSpacing() * 1.8 * size);
    ASSERT_GT(spacing, 1.8f * size);
    const Extent first = Draw("HH", 10, 60, size);
    const Extent second = Draw("H", 10, 60 - spacing, size);
    const Extent third = Draw("HHH", 10, 60 - 2 * spacing, size);
    for (const char* text : {"HH\r\nH\r\nHHH", "HH\nH\nHHH", "HH\rH\rHHH", "HH\nH\r\nHHH"}) {
        const Extent all = Draw(text, 10, 60, size);
        // An equal count shows that the break characters add no geometry of their own, such as a
        // missing-glyph box.
        EXPECT_EQ(all.vertices, first.vertices + second.vertices + third.vertices) << text;
        EXPECT_NEAR(all.minX, std::min({first.minX, second.minX, third.minX}), 1e-3) << text;
        // The lines differ in length so that each edge has a known owner: HHH sets the right edge,
        // the first line the top and the third the bottom.
        EXPECT_NEAR(all.maxX, third.maxX, 1e-3) << text;
        EXPECT_NEAR(all.maxY, first.maxY, 1e-3) << text;
        EXPECT_NEAR(all.minY, third.minY, 1e-3) << text;
    }
}

TEST_F(OutlineTextTest, FillsGlyphsWithTheirHolesOpenInTheGivenColour) {
    const QRectF box = OutlineBox("O");
    const float size = 80;
    GlText::Draw3DText(fonts_->gFontBase3D(), "O", 20, 10, 0, size, 0x0000FF);
    const int centreX = int(20 + size * box.center().x());
    const int centreY = int(10 + 1.8f * size * box.center().y());
    // Four pixels in from the outer left edge, at mid height, is within the stroke of the O, while
    // its centre is the open hole.
    const int inRing = int(20 + size * box.left() + 4);
    EXPECT_EQ(gl_.Pixel(centreX, centreY), (Colour{255, 255, 255}));
    EXPECT_EQ(gl_.Pixel(inRing, centreY), (Colour{255, 0, 0}));
    EXPECT_EQ(ReadInk().colours, (std::set<Colour>{{255, 0, 0}}));
}

TEST_F(OutlineTextTest, DrawsFilledWhateverThePolygonModeAndRestoresItsState) {
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glListBase(3);
    glTranslatef(1, 2, 3);
    GLfloat before[16], after[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, before);
    const GlStacks stacks = Stacks();
    glColor3f(0, 0, 1);
    GlText::Draw3DText(fonts_->gFontBase3D(), "I", 30, 10, 0, 100);  // no colour: the current one
    glGetFloatv(GL_MODELVIEW_MATRIX, after);

    const QRectF box = OutlineBox("I");
    // The translation made above moves the glyph from x 30 to 31.
    EXPECT_EQ(gl_.Pixel(int(31 + 100 * box.center().x()), 60), (Colour{0, 0, 255}));
    EXPECT_TRUE(std::equal(before, before + 16, after));
    EXPECT_EQ(Stacks(), stacks);
    GLint mode[2] = {}, base = 0;
    glGetIntegerv(GL_POLYGON_MODE, mode);
    glGetIntegerv(GL_LIST_BASE, &base);
    EXPECT_EQ(mode[0], GL_LINE);
    EXPECT_EQ(base, 3);
    EXPECT_FALSE(glIsEnabled(GL_NORMALIZE));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(OutlineTextTest, GivenColourStaysCurrentAfterwards) {
    glColor3f(0, 0, 1);
    // With no glyph to draw, the colour can only come from the argument. Unlike the matrix and the
    // list base, it is not put back.
    GlText::Draw3DText(fonts_->gFontBase3D(), "", 0, 0, 0, 1, 0x00FF00);
    GLfloat colour[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ((std::array<GLfloat, 3>{colour[0], colour[1], colour[2]}), (std::array<GLfloat, 3>{0, 1, 0}));
}

TEST_F(OutlineTextTest, FrontFaceIsLitByALightBehindTheViewer) {
    const GLfloat towardsViewer[4] = {0, 0, 1, 0};
    const GLfloat red[4] = {1, 0, 0, 1};
    const GLfloat black[4] = {0, 0, 0, 1};
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glLightfv(GL_LIGHT0, GL_POSITION, towardsViewer);
    // Without ambient light the red can come only from diffuse light on a normal that faces the
    // viewer; a reversed normal would leave black.
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, black);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, red);
    // Without the depth test a back or side face drawn later could cover the front face.
    glEnable(GL_DEPTH_TEST);
    GlText::Draw3DText(fonts_->gFontBase3D(), "I", 30, 10, 0, 100);
    glDisable(GL_LIGHTING);
    const QRectF box = OutlineBox("I");
    const Colour lit = gl_.Pixel(int(31 + 100 * box.center().x()), 60);
    EXPECT_GE(lit[0], 250);
    EXPECT_EQ(lit[1], 0);
}

TEST_F(OutlineTextTest, CompiledIntoASceneListItDrawsTheSameGeometry) {
    // One character with a list and two without, so both ways of drawing are compiled into the
    // scene list.
    const std::string text = "A\xc3\xbf\xce\xa9";
    const Extent direct = Draw(text, 5, 5, 10);
    const GLuint scene = glGenLists(1);
    glNewList(scene, GL_COMPILE);
    GlText::Draw3DText(fonts_->gFontBase3D(), text, 5, 5, 0, 10, 255);
    glEndList();
    const Extent replayed = Feedback([&] { glCallList(scene); });
    glDeleteLists(scene, 1);
    EXPECT_EQ(replayed.vertices, direct.vertices);
    EXPECT_EQ(std::tie(replayed.minX, replayed.maxX, replayed.minY, replayed.maxY),
              std::tie(direct.minX, direct.maxX, direct.minY, direct.maxY));
}

TEST_F(OutlineTextTest, BasesThatAreNoOutlineFontDrawNothing) {
    // In turn: no font, the bitmap font's base, a number inside the outline font's range but not
    // its start, and an unrelated number. A base has to match exactly to select the font.
    for (const int32_t base : {0, fonts_->gFontBase2D(), fonts_->gFontBase3D() + 1, 123456}) {
        const GlStacks stacks = Stacks();
        EXPECT_EQ(Feedback([&] { GlText::Draw3DText(base, "Text", 10, 10, 0, 20, 0); }).vertices, 0u) << base;
        EXPECT_EQ(Stacks(), stacks);
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

class UnlistedOutline : public OutlineTextTest, public testing::WithParamInterface<OddText> {};

TEST_P(UnlistedOutline, DrawsWhatItCanAndLeavesGlAsItWas) {
    const GlStacks stacks = Stacks();
    GlText::Draw3DText(fonts_->gFontBase3D(), GetParam().text, 10, 10, 0, 20, 0);
    EXPECT_EQ(Stacks(), stacks);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Texts, UnlistedOutline, testing::ValuesIn(kOddTexts));

}  // namespace
