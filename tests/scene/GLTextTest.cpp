// Bitmap text at a raster position: where the glyphs land, their colour, the raster advance, line
// breaks, and text that has no font list.
#include "scene/GLText.h"

#include "CanvasTextFixture.h"

#include <QFontMetrics>

#include <tuple>

#include <string>

namespace {

using Colour = std::array<uint8_t, 3>;

class BitmapTextTest : public CanvasTextTest {
protected:
    QFontMetrics Metrics() const { return QFontMetrics(fonts_->BitmapFont()->Font()); }

    int Advance(const std::string& text) const {
        int advance = 0;
        for (const uint code : QString::fromStdString(text).toUcs4()) {
            const char32_t c = code;
            advance += Metrics().horizontalAdvance(QString::fromUcs4(&c, 1));
        }
        return advance;
    }

    static std::array<GLfloat, 4> RasterPosition() {
        std::array<GLfloat, 4> position{};
        glGetFloatv(GL_CURRENT_RASTER_POSITION, position.data());
        return position;
    }
};

TEST_F(BitmapTextTest, LabelInksOnlyItsColourInsideTheGlyphBoxOnTheBaseline) {
    const QRect box = Metrics().boundingRect(QChar('H'));
    GlText::DrawGLText(20, 30, 0, "H", 0xFF8000);  // blue 255, green 128, red 0
    const Ink ink = ReadInk();
    EXPECT_EQ(ink.colours, (std::set<Colour>{{0, 128, 255}}));
    EXPECT_GT(ink.pixels, 15);
    EXPECT_EQ(ink.bottom, 30);  // "H" stands on the baseline
    EXPECT_EQ(ink.top, 30 - 1 - box.top());
    EXPECT_EQ(ink.left, 20 + box.left());
    EXPECT_EQ(ink.right, 20 + box.right());
}

class BitmapGlyphBox : public BitmapTextTest, public testing::WithParamInterface<const char*> {};

TEST_P(BitmapGlyphBox, InkFillsTheFontsGlyphBoxMovedToTheRasterPosition) {
    const std::string text = GetParam();
    const QRect box = Metrics().boundingRect(QString::fromStdString(text).at(0));
    GlText::DrawGLText(40, 50, 0, text, 0);
    const Ink ink = ReadInk();
    ASSERT_GT(ink.pixels, 0);
    // The font's box may be a pixel larger than the painted ink, never smaller.
    EXPECT_NEAR(ink.left, 40 + box.left(), 1);
    EXPECT_NEAR(ink.right, 40 + box.right(), 1);
    EXPECT_NEAR(ink.top, 50 - 1 - box.top(), 1);
    EXPECT_NEAR(ink.bottom, 50 - 1 - box.bottom(), 1);
}

// Descenders, a negative left bearing, punctuation and a character drawn without a list.
INSTANTIATE_TEST_SUITE_P(Glyphs, BitmapGlyphBox, testing::Values("g", "j", "Q", ",", "\xc3\xa9"));

struct Advanced {
    const char* text;
    const char* advancing;  // the characters that move the raster position
    bool inks;
};

void PrintTo(const Advanced& a, std::ostream* os) { *os << '"' << a.text << '"'; }

class BitmapAdvance : public BitmapTextTest, public testing::WithParamInterface<Advanced> {};

TEST_P(BitmapAdvance, RasterPositionMovesOnByTheAdvanceOfEachCharacter) {
    const std::string text = GetParam().text;
    GlText::DrawGLText(20, 30, 0, text, 255);
    const auto position = RasterPosition();
    EXPECT_FLOAT_EQ(position[0], 20.0f + Advance(GetParam().advancing));
    EXPECT_FLOAT_EQ(position[1], 30);
    EXPECT_EQ(ReadInk().pixels > 0, GetParam().inks);
}

INSTANTIATE_TEST_SUITE_P(Texts, BitmapAdvance,
                         testing::Values(Advanced{"H", "H", true}, Advanced{"HH", "HH", true},
                                         Advanced{"   ", "   ", false}, Advanced{"A B", "A B", true},
                                         Advanced{"W\xc3\xa9\xce\xa9", "W\xc3\xa9\xce\xa9", true},
                                         Advanced{"A\tB", "AB", true}));  // control characters stay put

// A line break of each kind starts the next line where the one before started, one line spacing of
// the font lower: the same ink as each line drawn alone at its place, drawn directly or from a list.
// Three lines, so that a third line is seen to go under the second, not onto it.
TEST_F(BitmapTextTest, ALineBreakStartsTheNextLineOneLineSpacingLower) {
    const int spacing = Metrics().lineSpacing();
    GlText::DrawGLText(20, 90, 0, "AB", 0);
    GlText::DrawGLText(20, float(90 - spacing), 0, "Cd", 0);
    GlText::DrawGLText(20, float(90 - 2 * spacing), 0, "Efg", 0);
    const Ink apart = ReadInk();
    ASSERT_GT(apart.pixels, 0);
    const auto same = [&apart](const Ink& ink) {
        return std::tie(ink.pixels, ink.left, ink.right, ink.bottom, ink.top) ==
               std::tie(apart.pixels, apart.left, apart.right, apart.bottom, apart.top);
    };
    for (const char* text : {"AB\r\nCd\r\nEfg", "AB\nCd\nEfg", "AB\rCd\rEfg", "AB\nCd\r\nEfg"}) {
        gl_.Clear(1, 1, 1);
        GlText::DrawGLText(20, 90, 0, text, 0);
        EXPECT_TRUE(same(ReadInk())) << text;
        const auto position = RasterPosition();
        EXPECT_FLOAT_EQ(position[0], 20.0f + Advance("Efg")) << text;
        EXPECT_FLOAT_EQ(position[1], float(90 - 2 * spacing)) << text;
    }
    gl_.Clear(1, 1, 1);
    const GLuint scene = glGenLists(1);
    glNewList(scene, GL_COMPILE);
    GlText::DrawGLText(20, 90, 0, "AB\r\nCd\r\nEfg", 0);
    glEndList();
    glCallList(scene);
    glDeleteLists(scene, 1);
    EXPECT_TRUE(same(ReadInk())) << "from a list";
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(BitmapTextTest, EmptyTextSetsColourAndRasterPositionAndDrawsNothing) {
    glRasterPos2f(5, 5);
    GlText::DrawGLText(20, 30, 0, "", 0x0000FF);
    EXPECT_EQ(ReadInk().pixels, 0);
    const auto position = RasterPosition();
    EXPECT_FLOAT_EQ(position[0], 20);
    EXPECT_FLOAT_EQ(position[1], 30);
    GLfloat colour[4] = {};
    glGetFloatv(GL_CURRENT_RASTER_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[0], 1);
    EXPECT_FLOAT_EQ(colour[1], 0);
    EXPECT_FLOAT_EQ(colour[2], 0);
}

TEST_F(BitmapTextTest, BlackTextIgnoresTheCurrentColour) {
    glColor3f(1, 0, 0);
    GlText::DrawGLTextBlack(20, 30, 0, "Axis 10");
    const Ink ink = ReadInk();
    EXPECT_GT(ink.pixels, 0);
    EXPECT_EQ(ink.colours, (std::set<Colour>{{0, 0, 0}}));
}

TEST_F(BitmapTextTest, ListBaseAndStacksAreLeftAsTheyWere) {
    glListBase(7);
    const GlStacks before = Stacks();
    GlText::DrawGLText(20, 30, 0, "A\xc3\xa9", 0);
    GLint base = 0;
    glGetIntegerv(GL_LIST_BASE, &base);
    EXPECT_EQ(base, 7);
    EXPECT_EQ(Stacks(), before);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(BitmapTextTest, TextCompiledIntoASceneListDrawsTheSameAsDrawnDirectly) {
    const std::string text = "A1 \xc3\xa9\xce\xa9";  // listed and unlisted characters
    GlText::DrawGLText(10, 60, 0, text, 0x00FF00);
    const Ink direct = ReadInk();
    gl_.Clear(1, 1, 1);

    const GLuint scene = glGenLists(1);
    glNewList(scene, GL_COMPILE);
    GlText::DrawGLText(10, 60, 0, text, 0x00FF00);
    glEndList();
    EXPECT_EQ(ReadInk().pixels, 0);  // compiling draws nothing
    glCallList(scene);
    glDeleteLists(scene, 1);
    const Ink replayed = ReadInk();
    EXPECT_GT(direct.pixels, 0);
    EXPECT_EQ(replayed.pixels, direct.pixels);
    EXPECT_EQ(std::tie(replayed.left, replayed.right, replayed.bottom, replayed.top),
              std::tie(direct.left, direct.right, direct.bottom, direct.top));
    EXPECT_EQ(replayed.colours, (std::set<Colour>{{0, 255, 0}}));
}

class UnlistedText : public BitmapTextTest, public testing::WithParamInterface<OddText> {};

TEST_P(UnlistedText, DrawsWhatItCanAndLeavesGlAsItWas) {
    const GlStacks before = Stacks();
    GlText::DrawGLText(10, 60, 0, GetParam().text, 0);
    EXPECT_EQ(Stacks(), before);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Texts, UnlistedText, testing::ValuesIn(kOddTexts));

}  // namespace
