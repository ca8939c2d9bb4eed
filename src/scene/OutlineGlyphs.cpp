// Glyph outlines from Qt painter paths, tessellated by GLU into front and back faces and extruded.
#include "scene/OutlineGlyphs.h"

#include "scene/ControlCharacter.h"

#include "scene/FaceTessellation.h"

#include <GL/gl.h>
#include <QFontMetricsF>
#include <QPainterPath>

#include <cmath>
#include <vector>

namespace {

using FaceTessellation::Contour;
using FaceTessellation::Vertex;

// Closed contours of the glyph in em units, y up, at z; the repeated closing point is dropped.
std::vector<Contour> Contours(const QPainterPath& path, double em, double z) {
    std::vector<Contour> contours;
    for (const QPolygonF& polygon : path.toSubpathPolygons()) {
        Contour contour;
        for (const QPointF& point : polygon) contour.push_back({point.x() / em, -point.y() / em, z});
        if (contour.size() > 1 && contour.front() == contour.back()) contour.pop_back();
        if (contour.size() >= 3) contours.push_back(std::move(contour));
    }
    return contours;
}

// Twice the signed area of all contours; positive when the filled side lies left of the outline.
double SignedArea(const std::vector<Contour>& contours) {
    double area = 0;
    for (const Contour& contour : contours) {
        for (size_t i = 0; i < contour.size(); ++i) {
            const Vertex& a = contour[i];
            const Vertex& b = contour[(i + 1) % contour.size()];
            area += a[0] * b[1] - b[0] * a[1];
        }
    }
    return area;
}

// One filled face of the glyph, facing along +z or -z, with non-zero winding as fonts are filled.
bool Face(std::vector<Contour>& contours, double facing) {
    glNormal3d(0, 0, facing);
    return FaceTessellation::Fill(contours, FaceTessellation::Winding::NonZero, 0, 0, facing);
}

// The walls between the faces, one quad per outline edge, counter-clockwise seen from outside.
void Walls(const std::vector<Contour>& contours, double depth, bool filledLeft) {
    glBegin(GL_QUADS);
    for (const Contour& contour : contours) {
        for (size_t i = 0; i < contour.size(); ++i) {
            const Vertex& a = contour[i];
            const Vertex& b = contour[(i + 1) % contour.size()];
            const double dx = b[0] - a[0];
            const double dy = b[1] - a[1];
            const double length = std::hypot(dx, dy);
            if (length == 0) continue;
            const double side = filledLeft ? 1 : -1;
            glNormal3d(side * dy / length, -side * dx / length, 0);
            const Vertex& first = filledLeft ? a : b;
            const Vertex& second = filledLeft ? b : a;
            glVertex3d(first[0], first[1], 0);
            glVertex3d(first[0], first[1], -depth);
            glVertex3d(second[0], second[1], -depth);
            glVertex3d(second[0], second[1], 0);
        }
    }
    glEnd();
}

}  // namespace

OutlineGlyphs::OutlineGlyphs(const QFont& font, double depth) : font_(font), depth_(depth) {}

double OutlineGlyphs::Advance(const QString& text) const {
    const QFontMetricsF metrics(font_);
    double advance = 0;
    for (const char32_t code : text.toUcs4())
        if (!IsControlCharacter(code)) advance += metrics.horizontalAdvance(QString::fromUcs4(&code, 1));
    return advance / font_.pixelSize();
}

double OutlineGlyphs::Ascent() const { return QFontMetricsF(font_).ascent() / font_.pixelSize(); }

double OutlineGlyphs::LineSpacing() const { return QFontMetricsF(font_).lineSpacing() / font_.pixelSize(); }

bool OutlineGlyphs::Emit(char32_t code) const {
    if (IsControlCharacter(code)) return true;
    const QString text = QString::fromUcs4(&code, 1);
    const double em = font_.pixelSize();
    QPainterPath path;
    path.addText(0, 0, font_, text);
    std::vector<Contour> front = Contours(path, em, 0);
    std::vector<Contour> back = Contours(path, em, -depth_);
    bool tessellated = true;
    if (!front.empty()) {
        tessellated = Face(front, 1) && Face(back, -1);
        Walls(front, depth_, SignedArea(front) > 0);
    }
    glTranslated(QFontMetricsF(font_).horizontalAdvance(text) / em, 0, 0);
    return tessellated;
}
