// Glyph images painted by Qt into one-bit images and handed to glBitmap.
#include "scene/BitmapGlyphs.h"

#include "scene/ControlCharacter.h"

#include <GL/gl.h>
#include <QImage>
#include <QPainter>

namespace {

// The glyph painted into a one-bit image covering the ink rectangle; bit 1 is ink.
QImage PaintGlyph(const QFont& font, const QString& text, const QRect& ink) {
    QImage image(ink.size(), QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    image.fill(0);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(-ink.left(), -ink.top(), text);
    return image;
}

// glBitmap with Qt's row layout: rows padded to four bytes, most significant bit first.
void DrawBitmap(const QImage& bottomUp, int originX, int originY, int advance) {
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    glBitmap(bottomUp.width(), bottomUp.height(), float(originX), float(originY), float(advance), 0,
             bottomUp.constBits());
    glPopClientAttrib();
}

}  // namespace

BitmapGlyphs::BitmapGlyphs(const QFont& font) : font_(font), metrics_(font) {}

int BitmapGlyphs::Advance(const QString& text) const {
    int advance = 0;
    for (const char32_t code : text.toUcs4())
        if (!IsControlCharacter(code)) advance += metrics_.horizontalAdvance(QString::fromUcs4(&code, 1));
    return advance;
}

void BitmapGlyphs::Emit(char32_t code) const {
    if (IsControlCharacter(code)) return;
    const QString text = QString::fromUcs4(&code, 1);
    // One pixel of margin: the metrics' ink rectangle may be a pixel short of what is painted. The
    // image is never empty, as Mesa refuses to record an empty bitmap in a list.
    const QRect ink = metrics_.tightBoundingRect(text).adjusted(-1, -1, 1, 1);
    const QImage image = PaintGlyph(font_, text, ink).mirrored();
    // The origin is the pen position on the baseline, measured from the bottom-left pixel.
    DrawBitmap(image, -ink.left(), ink.top() + ink.height(), metrics_.horizontalAdvance(text));
}
