// Extruded outline glyphs of one font, one unit per em: the front face lies at z = 0, the back face at
// z = -depth, joined by side walls; each glyph then moves the modelview origin on by its advance.
#pragma once

#include <QFont>

class OutlineGlyphs {
public:
    // The font's pixel size sets how finely curves are flattened; coordinates are divided by it.
    OutlineGlyphs(const QFont& font, double depth);

    // Emits the polygons of one character and the translation by its advance; a display list being
    // compiled records them. False when the outline could not be tessellated. Control characters
    // emit nothing.
    bool Emit(char32_t code) const;

    const QFont& Font() const { return font_; }

    // How far the glyphs of the text move the origin, the font's height above the base line and the
    // distance from one base line to the next, in ems.
    double Advance(const QString& text) const;
    double Ascent() const;
    double LineSpacing() const;

private:
    QFont font_;
    double depth_;
};
