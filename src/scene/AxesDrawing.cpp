// Drawing the grid, the axes and the coordinate lines.
#include "scene/AxesDrawing.h"

#include "document/DocumentContainer.h"
#include "figures/CLine.h"
#include "figures/DrawMode.h"
#include "figures/LineShape.h"
#include "scene/ColorHelpers.h"
#include "scene/GLText.h"
#include "scene/SceneView.h"

#include <GL/gl.h>

#include <memory>
#include <string>

namespace AxesDrawing {
namespace {

void SmoothLines() {
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
}

// How far the grid is pushed back: by the depth of this many pixels along the plane's slope (the
// half widths of wide lines crossing it, and their smoothing), and this many steps of the buffer.
constexpr float kGridOffsetSlopes = 3;
constexpr float kGridOffsetSteps = 2;

// A grid line drawn as the one visible edge of a strip of the plane beside it: a polygon's edge, so
// that the polygon offset applies to it, with the plane's own slope.
void EmitGridLine(const GridLine& line) {
    const float besideX = line.x1 == line.x2 ? 0.5f : 0, besideY = line.x1 == line.x2 ? 0 : 0.5f;
    glEdgeFlag(GL_TRUE);
    glVertex3f(line.x1, line.y1, 0);
    glEdgeFlag(GL_FALSE);
    glVertex3f(line.x2, line.y2, 0);
    glVertex3f(line.x2 + besideX, line.y2 + besideY, 0);
    glVertex3f(line.x1 + besideX, line.y1 + besideY, 0);
}

void Segment(float x1, float y1, float z1, float x2, float y2, float z2) {
    glBegin(GL_LINES);
    glVertex3f(x1, y1, z1);
    glVertex3f(x2, y2, z2);
    glEnd();
}

// A black vector from begin to end, drawn as the line object draws it (its pen leaves lighting on).
void AxisLine(float x1, float y1, float z1, float x2, float y2, float z2) {
    auto begin = std::make_shared<Position>();
    auto end = std::make_shared<Position>();
    begin->SetCoordinates(x1, y1, z1);
    end->SetCoordinates(x2, y2, z2);
    const auto line = CLine::Line1(begin, end);
    line->GELineStyle = 1;
    line->SetGELineWidth(1.0f);
    line->ForeColor = 0;
    line->lt = LineShape::Vector;
    line->SetDrawMode(DrawMode::Own);
    line->Draw();
}

void Tick(float x1, float y1, float z1, float x2, float y2, float z2) {
    glColor3f(0, 0, 0);
    Segment(x1, y1, z1, x2, y2, z2);
}

void Number(int i, float x, float y, float z) {
    if (i != 0) GlText::DrawGLTextBlack(x, y, z, std::to_string(i));
}

}  // namespace

std::vector<GridLine> GridLines(bool flat) {
    const int reach = flat ? 40 : 10;
    std::vector<GridLine> lines;
    for (int x = -10; x <= 10; ++x) lines.push_back({float(x), float(-reach), float(x), float(reach)});
    for (int y = -reach; y <= reach; ++y) lines.push_back({-10, float(y), 10, float(y)});
    return lines;
}

void DrawGrid() {
    const auto& view = Doc().view;
    if (!view.gShowGrid) return;
    const bool flat = view.gDimType == 1;
    const std::vector<GridLine> lines = GridLines(flat);
    glDisable(GL_LIGHTING);
    if (!flat) SmoothLines();
    Colours::SetGLColor(kGridColor);
    glLineWidth(1);
    glPushAttrib(GL_POLYGON_BIT);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glDisable(GL_CULL_FACE);
    glPolygonOffset(kGridOffsetSlopes, kGridOffsetSteps);
    glEnable(GL_POLYGON_OFFSET_LINE);
    glBegin(GL_QUADS);
    for (const GridLine& line : lines) EmitGridLine(line);
    glEnd();
    glEdgeFlag(GL_TRUE);
    glPopAttrib();
    glEnable(GL_LIGHTING);
    if (!flat) {
        glDisable(GL_LINE_SMOOTH);
        glDisable(GL_BLEND);
    }
}

void DrawAxes() {
    const auto& view = Doc().view;
    if (!view.gShowAxis) return;
    const bool solid = view.gDimType == 3;
    const int reach = solid ? 9 : 5;
    const auto top = float(reach + 1);
    AxisLine(0, -top, 0, 0, top, 0);
    AxisLine(-10, 0, 0, 10, 0, 0);
    glDisable(GL_LIGHTING);
    glLineWidth(1);
    for (int i = -reach; i <= 0; ++i) {
        Tick(0, float(i), 0, 0.2f, float(i), 0);
        Number(i, -0.5f, float(i - 0.1), 0);
    }
    for (int i = 0; i <= reach; ++i) {
        Tick(0, float(i), 0, 0.2f, float(i), 0);
        Number(i, -0.4f, float(i - 0.1), 0);
    }
    for (int i = -9; i <= 9; ++i) {
        Tick(float(i), 0, 0, float(i), 0.2f, 0);
        Number(i, float(i - 0.1), -0.4f, 0);
    }
    GlText::DrawGLTextBlack(-0.3f, -0.4f, 0, "O");
    GlText::DrawGLTextBlack(-0.4f, float(reach + 0.8), 0, "y");
    GlText::DrawGLTextBlack(9.8f, -0.4f, 0, "x");
    if (!solid) {
        glEnable(GL_LIGHTING);
        return;
    }
    AxisLine(0, 0, -6, 0, 0, 6);
    glDisable(GL_LIGHTING);
    glLineWidth(1);
    for (int i = -5; i <= 0; ++i) {
        Tick(0, 0, float(i), 0.2f, 0, float(i));
        Number(i, -0.3f, 0, float(i - 0.1));
    }
    for (int i = 0; i <= 5; ++i) {
        Tick(0, 0, float(i), 0.2f, 0, float(i));
        Number(i, -0.3f, 0, float(i - 0.1));
    }
    GlText::DrawGLTextBlack(-0.3f, 0, 5.8f, "z");
}

void DrawCoordLines() {
    const auto& scene = *Doc().sceneView;
    const Position& p = *scene.gCoordPoint;
    if (Doc().view.gDimType != 3 || !scene.gShowPointCoord) return;
    const float x = p.x, y = p.y, z = p.z;
    glDisable(GL_LIGHTING);
    SmoothLines();
    glColor3f(0, 0, 0);
    glLineWidth(1);
    glLineStipple(1, 0x5555);
    glEnable(GL_LINE_STIPPLE);
    Segment(x, y, z, x, y, 0);
    Segment(x, 0, 0, x, y, 0);
    Segment(0, y, 0, x, y, 0);
    Segment(x, y, z, x, 0, z);
    Segment(0, 0, z, x, 0, z);
    Segment(x, 0, 0, x, 0, z);
    Segment(x, y, z, 0, y, z);
    Segment(0, 0, z, 0, y, z);
    Segment(0, y, 0, 0, y, z);
    glDisable(GL_LINE_STIPPLE);
    glEnable(GL_LIGHTING);
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_BLEND);
}

}  // namespace AxesDrawing
