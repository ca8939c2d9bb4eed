// Glyph outlines from Qt painter paths, tessellated by GLU into front and back faces and extruded.
#include "scene/OutlineGlyphs.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <QFontMetricsF>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <vector>

namespace {

using Vertex = std::array<GLdouble, 3>;
using Contour = std::vector<Vertex>;

bool IsControl(char32_t code) { return QChar::category(code) == QChar::Other_Control; }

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

// Tessellator state of one face: vertices made at crossings and whether GLU reported an error.
struct Tessellation {
    std::deque<Vertex> combined;
    bool failed = false;
};

void OnBegin(GLenum type) { glBegin(type); }
void OnVertex(void* vertex) { glVertex3dv(static_cast<const GLdouble*>(vertex)); }
void OnEnd() { glEnd(); }
// Asking for edge flags makes GLU emit independent triangles only; Mesa's feedback replay of lists
// holding the tessellator's fans and strips crashes.
void OnEdgeFlag(GLboolean) {}
void OnError(GLenum, void* data) { static_cast<Tessellation*>(data)->failed = true; }
void OnCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* data) {
    auto& combined = static_cast<Tessellation*>(data)->combined;
    combined.push_back({coords[0], coords[1], coords[2]});
    *out = combined.back().data();
}

template <typename Function>
_GLUfuncptr Callback(Function* function) {
    return reinterpret_cast<_GLUfuncptr>(function);
}

struct TessDeleter {
    void operator()(GLUtesselator* tess) const { gluDeleteTess(tess); }
};

// One filled face of the glyph, facing along +z or -z, with non-zero winding as fonts are filled.
bool Face(std::vector<Contour>& contours, double facing) {
    std::unique_ptr<GLUtesselator, TessDeleter> tess(gluNewTess());
    if (!tess) return false;
    Tessellation state;
    gluTessCallback(tess.get(), GLU_TESS_BEGIN, Callback(&OnBegin));
    gluTessCallback(tess.get(), GLU_TESS_VERTEX, Callback(&OnVertex));
    gluTessCallback(tess.get(), GLU_TESS_END, Callback(&OnEnd));
    gluTessCallback(tess.get(), GLU_TESS_EDGE_FLAG, Callback(&OnEdgeFlag));
    gluTessCallback(tess.get(), GLU_TESS_ERROR_DATA, Callback(&OnError));
    gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, Callback(&OnCombine));
    gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    gluTessNormal(tess.get(), 0, 0, facing);
    glNormal3d(0, 0, facing);
    gluTessBeginPolygon(tess.get(), &state);
    for (Contour& contour : contours) {
        gluTessBeginContour(tess.get());
        for (Vertex& vertex : contour) gluTessVertex(tess.get(), vertex.data(), vertex.data());
        gluTessEndContour(tess.get());
    }
    gluTessEndPolygon(tess.get());
    return !state.failed;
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

bool OutlineGlyphs::Emit(char32_t code) const {
    if (IsControl(code)) return true;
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
