// Colour helpers: byte order of 24-bit colours, the shared splitter, the GL colour and system colours.
#include "scene/ColorHelpers.h"

#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

// One table row: a packed colour and the three bytes expected from it, red in the lowest. For
// 0x123456 that is red 0x56, green 0x34 and blue 0x12.
struct Split {
    int32_t colour;
    int32_t red, green, blue;  // bytes
};

// googletest calls this when a case fails and prints the packed colour in decimal instead of the
// raw bytes of the struct.
void PrintTo(const Split& s, std::ostream* os) { *os << "colour " << s.colour; }

class ColourBytes : public testing::TestWithParam<Split> {};

TEST_P(ColourBytes, RedIsTheLowByteAndTheSplitterGivesFractionsOf255) {
    const Split& c = GetParam();
    EXPECT_EQ(Colours::GetRed(c.colour), c.red);
    EXPECT_EQ(Colours::GetGreen(c.colour), c.green);
    EXPECT_EQ(Colours::GetBlue(c.colour), c.blue);
    // Starting at -1, outside the range 0 to 1, makes a component that the splitter never writes
    // fail below.
    float red = -1, green = -1, blue = -1;
    Colours::SplitColor(c.colour, red, green, blue);
    EXPECT_FLOAT_EQ(red, c.red / 255.0f);
    EXPECT_FLOAT_EQ(green, c.green / 255.0f);
    EXPECT_FLOAT_EQ(blue, c.blue / 255.0f);
}

INSTANTIATE_TEST_SUITE_P(Colours, ColourBytes,
                         testing::Values(Split{0, 0, 0, 0}, Split{16777215, 255, 255, 255},
                                         Split{255, 255, 0, 0}, Split{0x00FF00, 0, 255, 0},
                                         Split{0xFF0000, 0, 0, 255}, Split{0x123456, 0x56, 0x34, 0x12},
                                         Split{0x00FF80FE, 0xFE, 0x80, 0xFF}));

TEST(ColourHelpers, SplitterAgreesWithTheByteHelpersOverTheWholeColourRange) {
    // 97 is odd, so the low byte passes through all 256 values, while the whole range takes only
    // about 173,000 steps.
    for (int32_t colour = 0; colour <= 0xFFFFFF; colour += 97) {
        float red, green, blue;
        Colours::SplitColor(colour, red, green, blue);
        // Exact equality on purpose: the quotient is formed in double and then rounded to float,
        // and the splitter must arrive at the same float.
        ASSERT_EQ(red, float(Colours::GetRed(colour) / 255.0)) << colour;
        ASSERT_EQ(green, float(Colours::GetGreen(colour) / 255.0)) << colour;
        ASSERT_EQ(blue, float(Colours::GetBlue(colour) / 255.0)) << colour;
    }
}

TEST(ColourHelpers, ByteHelpersDivideTowardZeroSoNegativeColoursKeepTheirOddBytes) {
    // -1 \ 256 is 0 in integer division toward zero; a right shift would give 255.
    EXPECT_EQ(Colours::GetRed(-1), 255);
    EXPECT_EQ(Colours::GetGreen(-1), 0);
    EXPECT_EQ(Colours::GetBlue(-1), 0);
    // 0x8000000F is -2147483633; divided by 65536 toward zero it gives -32767, whose low byte is
    // 1. A right shift would give -32768 and a byte of 0.
    EXPECT_EQ(Colours::GetBlue(int32_t(0x8000000F)), 1);  // a system colour has no meaningful blue
}

TEST(ColourHelpers, SetGLColorMakesTheColourCurrent) {
    GlTestContext gl;
    ASSERT_TRUE(gl.IsValid());
    Colours::SetGLColor(0xFF8000);  // blue 255, green 128, red 0
    GLfloat current[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, current);
    EXPECT_FLOAT_EQ(current[0], 0);
    EXPECT_FLOAT_EQ(current[1], 128 / 255.0f);
    EXPECT_FLOAT_EQ(current[2], 1);
    EXPECT_FLOAT_EQ(current[3], 1);
}

// Packs a palette entry the way the helpers expect, red lowest, and drops alpha: 236, 233, 216
// becomes 0xD8E9EC.
int32_t PaletteColour(QPalette::ColorGroup group, QPalette::ColorRole role) {
    const QColor c = QGuiApplication::palette().color(group, role);
    return c.red() | c.green() << 8 | c.blue() << 16;
}

TEST(ColourHelpers, TranslateColorResolvesSystemColoursAndRefusesWhatItCannotTranslate) {
    EXPECT_EQ(Colours::TranslateColor(0x123456), 0x123456);
    EXPECT_EQ(Colours::TranslateColor(0x02123456), 0x123456);  // palette-relative RGB
    EXPECT_EQ(Colours::TranslateColor(int32_t(0x8000000F)), PaletteColour(QPalette::Active, QPalette::Button));
    EXPECT_EQ(Colours::TranslateColor(int32_t(0x80000008)), PaletteColour(QPalette::Active, QPalette::Text));
    EXPECT_EQ(Colours::TranslateColor(int32_t(0x80000011)), PaletteColour(QPalette::Disabled, QPalette::Text));
    // The first three have the top bit set but an index without a translation; the last two have a
    // top byte other than 0, 2 or 0x80. All end in the one fallback, 65535.
    for (const uint32_t untranslatable : {0x80000019u, 0x8000001Fu, 0x80001234u, 0x01000003u, 0x7F000000u}) {
        EXPECT_EQ(Colours::TranslateColor(int32_t(untranslatable)), 65535) << std::hex << untranslatable;
    }
}

TEST(ColourHelpers, CreateColorBrushIsASolidBrushOfTheTranslatedColour) {
    const QBrush plain = Colours::CreateColorBrush(0xD8E9EC);  // RGB(236, 233, 216)
    EXPECT_EQ(plain.style(), Qt::SolidPattern);
    EXPECT_EQ(plain.color(), QColor(236, 233, 216));
    const QBrush face = Colours::CreateColorBrush(int32_t(0x8000000F));
    EXPECT_EQ(face.color(), QGuiApplication::palette().color(QPalette::Active, QPalette::Button));
}

}  // namespace
