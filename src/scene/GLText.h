// Text on the canvas: bitmap text at a raster position for labels, extruded outline text as geometry.
// Text is UTF-8. Characters that have a font list are drawn through it; the others are drawn
// directly from the font, so any character the font can show appears and none reaches a foreign list.
// A line break ("\r\n", "\r" or "\n") starts the next line at the start of the first, one line
// spacing of the font lower.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

class GLFonts;

namespace GlText {

// Builds the bitmap font of the current context: one list per code 0..127; the base goes to the
// fonts' gFontBase2D (0 when no lists could be reserved). Lists made before are released first.
void CreateBitmapFont(GLFonts& fonts);

// Builds an extruded outline font (depth 0.3, 1 unit per em) into 256 new lists, codes 0..254, and
// makes the colour current. Returns the list base, or 0 after "Unable to create font" was shown.
int32_t CreateOutlineFont(GLFonts& fonts, const QString& face, int32_t weight, bool italic, int32_t colour);

// Draws the text as extruded polygons at (x, y, z), scaled by (size, 1.8 x size, size), in the colour
// when one is given. A base that is not an outline font of the current context draws nothing.
void Draw3DText(int32_t listBase, std::string_view text, float x, float y, float z, float size,
                std::optional<int32_t> colour = std::nullopt);

// Draws the text with the bitmap font at the raster position (x, y, z) in the 24-bit colour (red in
// the low byte). The colour and the raster position are set even for an empty text.
void DrawGLText(float x, float y, float z, std::string_view text, int32_t colour);

// The same in black.
void DrawGLTextBlack(float x, float y, float z, std::string_view text);

// What a text covers in the 0..100 overlay of the canvas in Doc().canvas: its longest line's
// advance, its height above the first base line and how far its last base line lies below the
// first, in percent of the canvas. Zero without fonts in the current context.
struct OverlayExtent {
    float width = 0;
    float height = 0;
    float below = 0;
};
// Drawn by DrawGLText: the bitmap glyphs keep their size in device pixels.
OverlayExtent BitmapTextExtent(std::string_view text);
// Drawn by Draw3DText with the outline font at listBase and this size.
OverlayExtent OutlineTextExtent(int32_t listBase, std::string_view text, float size);

}  // namespace GlText
