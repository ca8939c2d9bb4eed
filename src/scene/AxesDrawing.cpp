// Drawing the style's background and grids, the unit grid, the 3D panels, the axes and the coordinate lines.
#include "scene/AxesDrawing.h"

#include "common/ShownNumber.h"
#include "document/DocumentContainer.h"
#include "figures/CLine.h"
#include "figures/DrawMode.h"
#include "figures/LineShape.h"
#include "scene/ColorHelpers.h"
#include "scene/GLText.h"
#include "scene/SceneView.h"
#include "scene/VertexPieces.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numbers>
#include <string>

namespace AxesDrawing {
namespace {

constexpr double kPi = std::numbers::pi;
// The unit ticks of x run -9..9 in both dimensions.
constexpr int kUnitTicksReach = 9;
// The box the 3D panels stand on: x and y -10..10, z -6..6.
constexpr float kBoxReach = 10;
constexpr float kBoxHeight = 6;
// How far a panel's grid lies in front of the panel.
constexpr float kPanelGridLift = 0.02f;
constexpr int32_t kWidestAxis = 10;
constexpr int32_t kLastMaterial = 13;
// gScaleType of equal scales.
constexpr int32_t kEqualScales = 2;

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

// A vector from begin to end in the style's colour and width, drawn as the line object draws it
// (its pen leaves lighting on).
void AxisLine(const AxisStyle& style, float x1, float y1, float z1, float x2, float y2, float z2) {
    auto begin = std::make_shared<Position>();
    auto end = std::make_shared<Position>();
    begin->SetCoordinates(x1, y1, z1);
    end->SetCoordinates(x2, y2, z2);
    const auto line = CLine::Line1(begin, end);
    line->GELineStyle = 1;
    line->SetGELineWidth(static_cast<float>(std::clamp(style.AxisWidth, 1, kWidestAxis)));
    line->ForeColor = style.AxisColor;
    line->lt = LineShape::Vector;
    line->SetDrawMode(DrawMode::Own);
    line->Draw();
}

void Tick(int32_t colour, float x1, float y1, float z1, float x2, float y2, float z2) {
    Colours::SetGLColor(colour);
    Segment(x1, y1, z1, x2, y2, z2);
}

void Number(int i, float x, float y, float z) {
    if (i != 0) GlText::DrawGLTextBlack(x, y, z, std::to_string(i));
}

// "π", "-2π": the multiple of pi a tick stands at.
std::string PiMultiple(int multiple) {
    const std::string pi = "\xCF\x80";
    if (multiple == 1) return pi;
    if (multiple == -1) return "-" + pi;
    return std::to_string(multiple) + pi;
}

// The 2D x ticks at halves of pi within the unit ticks' reach, numbered at whole multiples.
void PiTicks(int32_t colour) {
    const int halves = static_cast<int>(kUnitTicksReach / (kPi / 2));
    for (int i = -halves; i <= halves; ++i) {
        const auto x = static_cast<float>(i * kPi / 2);
        Tick(colour, x, 0, 0, x, 0.2f, 0);
        if (i != 0 && i % 2 == 0) GlText::DrawGLTextBlack(x - 0.2f, -0.4f, 0, PiMultiple(i / 2));
    }
}

void UnitTicks(int32_t colour) {
    for (int i = -kUnitTicksReach; i <= kUnitTicksReach; ++i) {
        Tick(colour, float(i), 0, 0, float(i), 0.2f, 0);
        Number(i, float(i - 0.1), -0.4f, 0);
    }
}

bool PanelBox(const AxisStyle& style) {
    return style.AxisStyle == AxisStyle::kPanelStyle && (style.ShowXYPanel || style.ShowXZPanel || style.ShowYZPanel);
}

// Each axis numbered at the ends of its label intervals, and named by its title.
void LabelledAxes(const AxisStyle& style) {
    const int32_t colour = style.AxisColor;
    for (const float x : LabelPositions(style.LabelNumX, kBoxReach)) {
        Tick(colour, x, 0, 0, x, 0.2f, 0);
        if (x != 0) GlText::DrawGLTextBlack(x - 0.1f, -0.4f, 0, ShownNumber::Format(x));
    }
    for (const float y : LabelPositions(style.LabelNumY, kBoxReach)) {
        Tick(colour, 0, y, 0, 0.2f, y, 0);
        if (y != 0) GlText::DrawGLTextBlack(-0.5f, y - 0.1f, 0, ShownNumber::Format(y));
    }
    for (const float z : LabelPositions(style.LabelNumZ, kBoxHeight)) {
        Tick(colour, 0, 0, z, 0.2f, 0, z);
        if (z != 0) GlText::DrawGLTextBlack(-0.3f, 0, z - 0.1f, ShownNumber::Format(z));
    }
    GlText::DrawGLTextBlack(-0.3f, -0.4f, 0, "O");
    GlText::DrawGLTextBlack(kBoxReach + 0.6f, -0.4f, 0, style.TitleX);
    GlText::DrawGLTextBlack(-0.4f, kBoxReach + 0.8f, 0, style.TitleY);
    GlText::DrawGLTextBlack(-0.3f, 0, kBoxHeight + 0.8f, style.TitleZ);
}

// The side of the box (-1 or 1) along a world axis that lies away from the eye, as the world is
// turned: the camera's view direction taken back through the world rotation.
std::array<float, 3> FarSides() {
    const SceneView& view = *Doc().sceneView;
    const Position& eye = view.gView.EyePos;
    const Position& ref = view.gView.RefPos;
    const double toEye[3] = {eye.x - ref.x, eye.y - ref.y, eye.z - ref.z};
    const auto& m = view.gRotMatrix;  // column-major
    std::array<float, 3> sides{};
    for (size_t c = 0; c < 3; ++c) {
        const double along = m[c * 4] * toEye[0] + m[c * 4 + 1] * toEye[1] + m[c * 4 + 2] * toEye[2];
        sides[c] = along > 0 ? -1.f : 1.f;
    }
    return sides;
}

// One panel: a square of the box's side in the plane where the fixed axis stands at its far side,
// its normal towards the box, and its grid lines just in front of it. Axis a runs along the panel's
// first direction, b along its second; fixed is the third.
struct Panel {
    bool shown;
    int32_t colour, gridColour, material;
    bool gridA, gridB;  // grid lines at the label positions of a, of b
    size_t a, b, fixed;
    int32_t countA, countB;
};

float Reach(size_t axis) { return axis == 2 ? kBoxHeight : kBoxReach; }

void EmitPanel(const Panel& panel, const std::array<float, 3>& sides, VertexPieces& faces, VertexPieces& lines) {
    const float at = sides[panel.fixed] * Reach(panel.fixed);
    const float inward = -sides[panel.fixed];
    const auto point = [&](float a, float b, float fixedAt) {
        std::array<float, 3> p{};
        p[panel.a] = a;
        p[panel.b] = b;
        p[panel.fixed] = fixedAt;
        return p;
    };
    std::array<float, 3> normal{};
    normal[panel.fixed] = inward;
    const float ra = Reach(panel.a), rb = Reach(panel.b);
    DrawState state = DrawState::Faces(DrawState::Primitive::Quads, true, true);
    state.material = static_cast<int8_t>(std::clamp(panel.material, 0, kLastMaterial));
    faces.Use(state);
    float red = 0, green = 0, blue = 0;
    Colours::SplitColor(panel.colour, red, green, blue);
    faces.Colour(red, green, blue);
    for (const auto& p : {point(-ra, -rb, at), point(ra, -rb, at), point(ra, rb, at), point(-ra, rb, at)})
        faces.Add(p[0], p[1], p[2], normal[0], normal[1], normal[2]);
    lines.Use(DrawState::Lines(1));
    Colours::SplitColor(panel.gridColour, red, green, blue);
    lines.Colour(red, green, blue);
    const float lifted = at + inward * kPanelGridLift;
    const auto add = [&](const std::array<float, 3>& p) { lines.Add(p[0], p[1], p[2]); };
    if (panel.gridA)
        for (const float a : LabelPositions(panel.countA, ra)) {
            add(point(a, -rb, lifted));
            add(point(a, rb, lifted));
        }
    if (panel.gridB)
        for (const float b : LabelPositions(panel.countB, rb)) {
            add(point(-ra, b, lifted));
            add(point(ra, b, lifted));
        }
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

std::vector<float> LabelPositions(int32_t count, float reach) {
    const int32_t intervals = std::clamp(count, 1, kMostLabelIntervals);
    std::vector<float> positions;
    positions.reserve(size_t(intervals) + 1);
    for (int32_t i = 0; i <= intervals; ++i) positions.push_back(-reach + 2 * reach * float(i) / float(intervals));
    return positions;
}

void DrawAxes() {
    const auto& view = Doc().view;
    if (!view.gShowAxis) return;
    const AxisStyle& style = Doc().sceneView->gAxis;
    const int32_t colour = style.AxisColor;
    const bool solid = view.gDimType == 3;
    const bool box = solid && PanelBox(style);
    const int reach = solid ? 9 : 5;
    const auto top = float(reach + 1);
    AxisLine(style, 0, -top, 0, 0, top, 0);
    AxisLine(style, -10, 0, 0, 10, 0, 0);
    glDisable(GL_LIGHTING);
    glLineWidth(1);
    if (box) {
        AxisLine(style, 0, 0, -kBoxHeight, 0, 0, kBoxHeight);
        glDisable(GL_LIGHTING);
        glLineWidth(1);
        LabelledAxes(style);
        return;
    }
    for (int i = -reach; i <= 0; ++i) {
        Tick(colour, 0, float(i), 0, 0.2f, float(i), 0);
        Number(i, -0.5f, float(i - 0.1), 0);
    }
    for (int i = 0; i <= reach; ++i) {
        Tick(colour, 0, float(i), 0, 0.2f, float(i), 0);
        Number(i, -0.4f, float(i - 0.1), 0);
    }
    if (!solid && style.ShowPI)
        PiTicks(colour);
    else
        UnitTicks(colour);
    GlText::DrawGLTextBlack(-0.3f, -0.4f, 0, "O");
    GlText::DrawGLTextBlack(-0.4f, float(reach + 0.8), 0, "y");
    GlText::DrawGLTextBlack(9.8f, -0.4f, 0, "x");
    if (!solid) {
        glEnable(GL_LIGHTING);
        return;
    }
    AxisLine(style, 0, 0, -6, 0, 0, 6);
    glDisable(GL_LIGHTING);
    glLineWidth(1);
    for (int i = -5; i <= 0; ++i) {
        Tick(colour, 0, 0, float(i), 0.2f, 0, float(i));
        Number(i, -0.3f, 0, float(i - 0.1));
    }
    for (int i = 0; i <= 5; ++i) {
        Tick(colour, 0, 0, float(i), 0.2f, 0, float(i));
        Number(i, -0.3f, 0, float(i - 0.1));
    }
    GlText::DrawGLTextBlack(-0.3f, 0, 5.8f, "z");
}

void DrawStyleBackground() {
    if (Doc().view.gDimType != 1) return;
    VertexPieces pieces;
    Doc().sceneView->gAxis.DrawBackground(pieces);
    if (pieces.Pieces().empty()) return;
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    pieces.Draw();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

void DrawStyleGrid() {
    if (Doc().view.gDimType != 1) return;
    const SceneView& view = *Doc().sceneView;
    const Camera& camera = view.gView;
    const float halfWidth = camera.VolWidth / 2, halfHeight = camera.VolHeight / 2;
    VertexPieces pieces;
    view.gAxis.Draw2DGrid(camera.RefPos.x - halfWidth, camera.RefPos.x + halfWidth, camera.RefPos.y - halfHeight,
                          camera.RefPos.y + halfHeight, view.gScaleType == kEqualScales, pieces);
    if (!pieces.Pieces().empty()) pieces.Draw();
}

void DrawPanels() {
    if (Doc().view.gDimType != 3 || !Doc().view.gShowAxis) return;
    const AxisStyle& s = Doc().sceneView->gAxis;
    if (!PanelBox(s)) return;
    const std::array<float, 3> sides = FarSides();
    const Panel panels[] = {
        {s.ShowXYPanel, s.XYPanelColor, s.XYGridColor, s.XYPanelMaterial, s.ShowXYXGrid, s.ShowXYYGrid, 0, 1, 2,
         s.LabelNumX, s.LabelNumY},
        {s.ShowXZPanel, s.XZPanelColor, s.XZGridColor, s.XZPanelMaterial, s.ShowXZXGrid, s.ShowXZZGrid, 0, 2, 1,
         s.LabelNumX, s.LabelNumZ},
        {s.ShowYZPanel, s.YZPanelColor, s.YZGridColor, s.YZPanelMaterial, s.ShowYZYGrid, s.ShowYZZGrid, 1, 2, 0,
         s.LabelNumY, s.LabelNumZ},
    };
    VertexPieces faces, lines;
    for (const Panel& panel : panels)
        if (panel.shown) EmitPanel(panel, sides, faces, lines);
    faces.Draw();
    lines.Draw();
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
