// Canvas text: bitmap glyph lists called at the raster position, outline glyph lists called as geometry.
#include "scene/GLText.h"

#include "common/AppTitle.h"
#include "document/DocumentContainer.h"
#include "scene/ColorHelpers.h"
#include "scene/GLFonts.h"
#include "scene/TextLines.h"

#include <GL/gl.h>

#include <algorithm>
#include <vector>

namespace {

// Builds the bitmap and outline font lists of a GL context, and draws and measures multi-line
// UTF-8 text with them. Creation compiles one list per low character code and registers the list
// base and its glyph source with GLFonts. Drawing and measuring look both up again through the
// current context, so a font must have been created in that context first. Each line of text goes
// through CallGlyphs, which mixes list calls with directly emitted characters. Bitmap lines start
// from the raster position, outline lines from the modelview matrix.
constexpr double kExtrusion = 0.3;
constexpr int kBitmapPixels = 12;
constexpr int kOutlineEmPixels = 256;  // flattening resolution of outline curves
constexpr char32_t kBitmapCodes = 128;
constexpr char32_t kOutlineCodes = 255;  // the last reserved outline list stays empty
// CallGlyphs sends pure ASCII bytes to the lists without comparing them with its limit, so both
// limits must cover codes 0 to 127.
static_assert(kBitmapCodes >= 0x80 && kOutlineCodes >= 0x80, "every ASCII code has a list");

// The explicit length matters because a string_view need not end in a zero byte. toUcs4 joins
// surrogate pairs, so each entry is one whole character.
QList<uint> Characters(std::string_view utf8) {
    return QString::fromUtf8(QByteArrayView(utf8.data(), qsizetype(utf8.size()))).toUcs4();
}

// Where char is signed, a byte of 0x80 or more is negative and would pass the comparison without
// the cast.
bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Draws the characters: runs of those below `listed` through the lists at the current list base,
// every other one directly from its glyph source.
template <typename Glyphs>
void CallGlyphs(std::string_view text, char32_t listed, const Glyphs& glyphs) {
    // Plain ASCII, the usual label, needs no decoding: each byte is its own listed code.
    if (IsAscii(text)) {
        if (!text.empty()) glCallLists(GLsizei(text.size()), GL_UNSIGNED_BYTE, text.data());
        return;
    }
    // Codes gathered here are below `listed`, at most 254, so each fits a GLubyte. For "aé", é is
    // 233: the outline limit of 255 keeps both in one run, while the bitmap limit of 128 sends "a"
    // to its list and é to Emit.
    std::vector<GLubyte> run;
    const auto flush = [&run] {
        if (!run.empty()) glCallLists(GLsizei(run.size()), GL_UNSIGNED_BYTE, run.data());
        run.clear();
    };
    for (const uint code : Characters(text)) {
        if (code < listed) {
            run.push_back(GLubyte(code));
            continue;
        }
        // The pending run has to be drawn first, because each glyph starts where the one before it
        // ended.
        flush();
        glyphs.Emit(code);
    }
    flush();
}

// Moves the raster position down by whole lines: a blank one-pixel bitmap moved by, since Mesa
// records no empty bitmap in a list.
void LowerRaster(size_t lines, int lineSpacing) {
    static const GLubyte kBlank[4] = {0, 0, 0, 0};
    // Saves the caller's unpack settings; the ones set below describe the blank bitmap as a single
    // row padded to four bytes.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    // The move is in window pixels, whatever the matrices are: two lines at a spacing of 14 lower
    // the position by 28.
    glBitmap(1, 1, 0, 0, 0, -float(lines) * float(lineSpacing), kBlank);
    glPopClientAttrib();
}

void DrawAtRaster(float x, float y, float z, std::string_view text) {
    glRasterPos3f(x, y, z);
    if (text.empty()) return;
    const GLFonts* fonts = GLFonts::Find();
    const BitmapGlyphs* glyphs = fonts ? fonts->BitmapFont() : nullptr;
    if (!glyphs) return;
    glPushAttrib(GL_LIST_BIT);
    // Listed codes are offsets from this base; popping GL_LIST_BIT gives the caller's base back.
    glListBase(GLuint(fonts->gFontBase2D()));
    TextLines::ForEach(text, [&](size_t index, std::string_view line) {
        if (index > 0) {
            // The glyphs of the line before have moved the raster position, so each later line
            // starts again from the first line's origin and is lowered by its full index.
            glRasterPos3f(x, y, z);
            LowerRaster(index, glyphs->LineSpacing());
        }
        CallGlyphs(line, kBitmapCodes, *glyphs);
    });
    glPopAttrib();
}

// The longest line's advance and the number of lines, by the glyphs' own advance.
template <typename Glyphs>
std::pair<double, size_t> LinesExtent(const Glyphs& glyphs, std::string_view text) {
    double widest = 0;
    size_t lines = 0;
    TextLines::ForEach(text, [&](size_t, std::string_view line) {
        ++lines;
        widest = std::max(widest, double(glyphs.Advance(QString::fromUtf8(QByteArrayView(line.data(), qsizetype(line.size()))))));
    });
    return {widest, lines};
}

QFont BitmapFont() {
    QFont font(GLFonts::kFace);
    font.setPixelSize(kBitmapPixels);
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QFont OutlineFont(const QString& face, int32_t weight, bool italic) {
    QFont font(face);
    font.setPixelSize(kOutlineEmPixels);
    // Zero and negative weights become Normal, and larger ones are capped, so 1200 is taken as
    // 1000.
    font.setWeight(weight <= 0 ? QFont::Normal : QFont::Weight(std::min(weight, 1000)));
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

bool BuildOutlineLists(GLuint base, const OutlineGlyphs& glyphs) {
    bool built = true;
    for (char32_t code = 0; code < kOutlineCodes; ++code) {
        glNewList(base + code, GL_COMPILE);
        // Emit stands before `built` so that it still runs after an earlier failure; the other
        // order would short-circuit and leave the remaining lists empty.
        built = glyphs.Emit(code) && built;
        glEndList();
    }
    return built;
}

void ReportFontFailure() {
    Ui().MsgBox("Unable to create font", UserInterface::Critical, AppTitle::kText);
}

}  // namespace

namespace GlText {

void CreateBitmapFont(GLFonts& fonts) {
    const BitmapGlyphs glyphs(BitmapFont());
    const GLuint base = glGenLists(GLFonts::kBitmapLists);
    for (char32_t code = 0; base != 0 && code < kBitmapCodes; ++code) {
        glNewList(base + code, GL_COMPILE);
        glyphs.Emit(code);
        glEndList();
    }
    fonts.SetBitmapFont(int32_t(base), glyphs);
}

int32_t CreateOutlineFont(GLFonts& fonts, const QString& face, int32_t weight, bool italic, int32_t colour) {
    // Set before any list is opened, so the lists do not record it and glyphs take the colour
    // current when they are called.
    Colours::SetGLColor(colour);
    const GLuint base = glGenLists(GLFonts::kOutlineLists);
    if (base == 0) {
        ReportFontFailure();
        return 0;
    }
    const OutlineGlyphs glyphs(OutlineFont(face, weight, italic), kExtrusion);
    if (!BuildOutlineLists(base, glyphs)) {
        ReportFontFailure();
        // The whole reserved range is freed and the font is not registered.
        glDeleteLists(base, GLFonts::kOutlineLists);
        return 0;
    }
    fonts.AddOutlineFont(int32_t(base), glyphs);
    return int32_t(base);
}

void Draw3DText(int32_t listBase, std::string_view text, float x, float y, float z, float size,
                std::optional<int32_t> colour) {
    const GLFonts* fonts = GLFonts::Find();
    const OutlineGlyphs* glyphs = fonts ? fonts->OutlineFont(listBase) : nullptr;
    // The current colour is not among the saved groups, so a colour given here stays current after
    // the call.
    glPushAttrib(GL_POLYGON_BIT | GL_LIST_BIT | GL_ENABLE_BIT);
    glPushMatrix();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_NORMALIZE);  // the scale below would otherwise dim or brighten lit glyphs
    glListBase(GLuint(listBase));
    // Translating before scaling keeps x, y and z in the caller's units, untouched by size.
    glTranslatef(x, y, z);
    glScalef(size, 1.8f * size, size);
    if (colour) Colours::SetGLColor(*colour);
    if (glyphs) TextLines::ForEach(text, [&](size_t index, std::string_view line) {
        glPushMatrix();  // each glyph moves the origin on by its advance
        // The offset is in ems and is scaled with the glyphs: at index 2, a spacing of 1.2 and
        // size 10 lower the line by 2 x 1.2 x 1.8 x 10 = 43.2 units.
        glTranslated(0, -double(index) * glyphs->LineSpacing(), 0);
        CallGlyphs(line, kOutlineCodes, *glyphs);
        glPopMatrix();
    });
    glPopMatrix();
    glPopAttrib();
}

void DrawGLText(float x, float y, float z, std::string_view text, int32_t colour) {
    float red = 0, green = 0, blue = 0;
    Colours::SplitColor(colour, red, green, blue);
    // GL takes the raster colour over when the raster position is set, so the colour must come
    // first.
    glColor3f(red, green, blue);
    DrawAtRaster(x, y, z, text);
}

void DrawGLTextBlack(float x, float y, float z, std::string_view text) {
    glColor3f(0, 0, 0);
    DrawAtRaster(x, y, z, text);
}

OverlayExtent BitmapTextExtent(std::string_view text) {
    const GLFonts* fonts = GLFonts::Find();
    const BitmapGlyphs* glyphs = fonts ? fonts->BitmapFont() : nullptr;
    const CanvasState& canvas = Doc().canvas;
    const double deviceWidth = canvas.logicalWidth * canvas.devicePixelRatio;
    const double deviceHeight = canvas.logicalHeight * canvas.devicePixelRatio;
    // Written as negated comparisons, so a NaN size is rejected along with zero and negative ones
    // before the divisions below.
    if (!glyphs || !(deviceWidth > 0) || !(deviceHeight > 0)) return {};
    const auto [width, lines] = LinesExtent(*glyphs, text);
    // With three lines at a spacing of 14 on a canvas 700 device pixels high, the last base line
    // lies 2 x 14 / 700 x 100 = 4 percent below the first.
    return {float(width / deviceWidth * 100), float(glyphs->Ascent() / deviceHeight * 100),
            float(double(lines - 1) * glyphs->LineSpacing() / deviceHeight * 100)};
}

OverlayExtent OutlineTextExtent(int32_t listBase, std::string_view text, float size) {
    const GLFonts* fonts = GLFonts::Find();
    const OutlineGlyphs* glyphs = fonts ? fonts->OutlineFont(listBase) : nullptr;
    if (!glyphs) return {};
    const auto [width, lines] = LinesExtent(*glyphs, text);
    // The factors repeat the scale in Draw3DText, size across and 1.8 x size upwards, and must
    // change together with it.
    return {float(width * size), float(glyphs->Ascent() * 1.8 * size),
            float(double(lines - 1) * glyphs->LineSpacing() * 1.8 * size)};
}

}  // namespace GlText
