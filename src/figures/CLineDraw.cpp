// The line on the canvas: drawing with OpenGL, its box, and the hit tests against the pick ray and
// the selection rectangle.
#include "figures/CLine.h"

#include "document/DocumentContainer.h"
#include "figures/OutlineLook.h"
#include "figures/OutlinePen.h"
#include "kernel/PlanarGeometry.h"
#include "kernel/PlanesAndFeet.h"
#include "kernel/SpaceMeasures.h"
#include "scene/ColorHelpers.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

namespace {

constexpr double kMargin = 0.12;
constexpr double kFar = 1000;
constexpr float kBeyond = 500;  // straight lines and rays are drawn this far past their points

void Vertex(const Position& p) { glVertex3f(p.x, p.y, p.z); }

void SetStipple(int32_t style) {
    switch (style) {
        case 2: glLineStipple(2, 0x3F3F); break;
        case 3: glLineStipple(1, 0x5555); break;
        case 4: glLineStipple(1, 0x27FF); break;
        default: break;  // the pattern last set stays
    }
}

// Both ends of one axis of a segment's box, widened by the margin when asked.
void SegmentAxis(float a, float b, bool widen, float& low, float& high) {
    const double margin = widen ? kMargin : 0;
    low = static_cast<float>(modInterDraw::MinS(a, b) - margin);
    high = static_cast<float>(modInterDraw::MaxS(a, b) + margin);
}

// One axis of a ray's box: from its start towards the side of its second point.
void RayAxis(float begin, float end, float& low, float& high) {
    if (begin == end) {
        low = static_cast<float>(begin - kMargin);
        high = static_cast<float>(begin + kMargin);
    } else if (begin < end) {
        low = begin;
        high = static_cast<float>(kFar);
    } else {
        low = static_cast<float>(-kFar);
        high = begin;
    }
}

}  // namespace

void CLine::Draw() const {
    if (Hide) return;
    OutlinePen pen;
    Draw(pen);
}

// The colour is set inside the primitive, so that a run of lines in one look joins into one draw.
void CLine::Draw(OutlinePen& pen) const {
    if (Hide) return;
    const Position& b = Begin();
    const Position& e = End();
    int32_t colour = 0;
    int32_t style = 0;
    ChooseLook(colour, style);
    pen.NoPolygonOffset();
    pen.LineWidth(GELineWidth());
    if (style != 1) SetStipple(style);
    pen.Stipple(style != 1);
    DrawSegments(b, e, colour);
    if (lt != 4) return;
    pen.Stipple(false);
    DrawArrowHead(b, e, pen);
}

void CLine::ChooseLook(int32_t& colour, int32_t& style) const {
    OutlineLook::Choose(DrawMode, ForeColor, GELineStyle, colour, style);
}

void CLine::DrawSegments(const Position& b, const Position& e, int32_t colour) const {
    glBegin(GL_LINES);
    Module1::SetGLColor(colour);
    switch (lt) {
        case 1:
        case 4:
            Vertex(b);
            Vertex(e);
            break;
        case 2:
            Vertex(*modInterDraw::PointAtDistance(b, e, kBeyond));
            Vertex(*modInterDraw::PointAtDistance(e, b, kBeyond));
            break;
        case 3:
            Vertex(b);
            Vertex(*modInterDraw::PointAtDistance(b, e, kBeyond));
            break;
        default: break;
    }
    glEnd();
}

// A flat dart in a 2D document, a cone in a 3D one; never stippled.
void CLine::DrawArrowHead(const Position& b, const Position& e, OutlinePen& pen) {
    const int32_t dimType = Doc().view.gDimType;
    if (dimType == 3) {
        DrawCone(b.x, b.y, b.z, e.x, e.y, e.z, pen);
        return;
    }
    if (dimType != 1) return;
    float w1x = 0, w1y = 0, w2x = 0, w2y = 0, mx = 0, my = 0;
    bool ok = false;
    ArrowPoints(b.x, b.y, e.x, e.y, w1x, w1y, w2x, w2y, mx, my, ok);
    if (!ok) return;
    pen.FillPolygons();
    glBegin(GL_TRIANGLES);
    glVertex3f(e.x, e.y, 0);
    glVertex3f(w1x, w1y, 0);
    glVertex3f(mx, my, 0);
    glVertex3f(e.x, e.y, 0);
    glVertex3f(mx, my, 0);
    glVertex3f(w2x, w2y, 0);
    glEnd();
    pen.LineWidth(1);
    glBegin(GL_LINES);
    Vertex(e);
    glVertex3f(w1x, w1y, 0);
    Vertex(e);
    glVertex3f(w2x, w2y, 0);
    glVertex3f(w1x, w1y, 0);
    glVertex3f(mx, my, 0);
    glVertex3f(w2x, w2y, 0);
    glVertex3f(mx, my, 0);
    glEnd();
}

void CLine::ArrowPoints(float x1, float y1, float x2, float y2, float& w1x, float& w1y, float& w2x, float& w2y,
                        float& mx, float& my, bool& ok) {
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    // The point the given distance back from the tip on the shaft, or the start of a short shaft.
    const auto back = [&](double distance, double& px, double& py) {
        px = x1;
        py = y1;
        if (length > distance) {
            px += (length - distance) * dx / length;
            py += (length - distance) * dy / length;
        }
    };
    double bx = 0, by = 0, notchX = 0, notchY = 0;
    back(0.45, bx, by);
    back(0.3, notchX, notchY);
    const double angle = 15.0 / 180.0 * 3.1416;
    // The base point turned about the tip.
    const auto turn = [&](double a, float& wx, float& wy) {
        const double c = std::cos(a), s = std::sin(a);
        wx = static_cast<float>(bx * c - by * s + (1 - c) * x2 + s * y2);
        wy = static_cast<float>(by * c + bx * s + (1 - c) * y2 - s * x2);
    };
    turn(angle, w1x, w1y);
    turn(-angle, w2x, w2y);
    mx = static_cast<float>(notchX);
    my = static_cast<float>(notchY);
    ok = true;
}

// A vector of zero length has no direction and gets no cone; one pointing straight down is turned
// half about x, since the turning axis of every other direction vanishes there.
void CLine::DrawCone(float x1, float y1, float z1, float x2, float y2, float z2, OutlinePen& pen) {
    const double dx = double(x2) - x1, dy = double(y2) - y1, dz = double(z2) - z1;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (length == 0) return;
    const double ux = dx / length, uy = dy / length, uz = dz / length;
    glEnable(GL_LIGHTING);
    pen.FillPolygons();
    glPushMatrix();
    glTranslated(x2 - 0.5 * ux, y2 - 0.5 * uy, z2 - 0.5 * uz);
    const double axisLength = std::sqrt(uy * uy + ux * ux);
    if (axisLength > 0)
        glRotated(std::acos(uz) * 180 / 3.1416, -uy / axisLength, ux / axisLength, 0);
    else if (uz < 0)
        glRotated(180, 1, 0, 0);
    if (GLUquadric* quadric = gluNewQuadric()) {
        gluCylinder(quadric, 0.1, 0, 0.5, 16, 16);
        gluDeleteQuadric(quadric);
    }
    glPopMatrix();
    glDisable(GL_LIGHTING);
}

void CLine::GetBox(CBox& boxBox) const {
    const Position& b = Begin();
    const Position& e = End();
    switch (lt) {
        case 1:
        case 4: {
            const bool widen = b.x == e.x || b.y == e.y || b.z == e.z;
            SegmentAxis(b.x, e.x, widen, boxBox.MinX, boxBox.MaxX);
            SegmentAxis(b.y, e.y, widen, boxBox.MinY, boxBox.MaxY);
            SegmentAxis(b.z, e.z, widen, boxBox.MinZ, boxBox.MaxZ);
            break;
        }
        case 2:
            boxBox.MinX = boxBox.MinY = boxBox.MinZ = static_cast<float>(-kFar);
            boxBox.MaxX = boxBox.MaxY = boxBox.MaxZ = static_cast<float>(kFar);
            break;
        case 3:
            RayAxis(b.x, e.x, boxBox.MinX, boxBox.MaxX);
            RayAxis(b.y, e.y, boxBox.MinY, boxBox.MaxY);
            RayAxis(b.z, e.z, boxBox.MinZ, boxBox.MaxZ);
            break;
        default: break;
    }
}

bool CLine::Pick(const Position& posP, const Position& posB, const Position& posE) const {
    CBox box;
    GetBox(box);
    if (!modInterDraw::InBox(box, posP)) return false;
    return modInterDraw::RayLineDist(Begin(), End(), posB, posE) <= 0.12f;
}

bool CLine::BoxSel(float x1, float y1, float x2, float y2) const {
    const Position& b = Begin();
    const Position& e = End();
    const float stepX = (e.x - b.x) / 40.0f, stepY = (e.y - b.y) / 40.0f, stepZ = (e.z - b.z) / 40.0f;
    Position sample;
    for (int k = 1; k <= 40; ++k) {
        sample.x = b.x + float(k) * stepX;
        sample.y = b.y + float(k) * stepY;
        sample.z = b.z + float(k) * stepZ;
        if (sample.BoxSel(x1, y1, x2, y2)) return true;
    }
    return false;
}
