// Bitmap glyphs of one font for raster text: each glyph is one glBitmap that draws at the raster
// position and moves it on by the glyph's advance.
#pragma once

#include <QFont>
#include <QFontMetrics>

class BitmapGlyphs {
public:
    explicit BitmapGlyphs(const QFont& font);

    // Emits the glyph of one character; a display list being compiled records it. Control
    // characters emit nothing and do not move the raster position.
    void Emit(char32_t code) const;

    const QFont& Font() const { return font_; }

    // How far the glyphs of the text move the raster position, the font's height above and depth
    // below the base line, and the distance from one base line to the next, in pixels.
    int Advance(const QString& text) const;
    int Ascent() const { return metrics_.ascent(); }
    int Descent() const { return metrics_.descent(); }
    int LineSpacing() const { return metrics_.lineSpacing(); }

private:
    QFont font_;
    QFontMetrics metrics_;
};
