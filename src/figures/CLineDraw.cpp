// The line on the canvas: drawing with OpenGL, its box, and the hit tests against the pick ray and
// the selection rectangle.
#include "figures/CLine.h"

#include "document/DocumentContainer.h"
#include "figures/LineShape.h"
#include "figures/OutlineLook.h"
#include "kernel/PlanarGeometry.h"
#include "kernel/PlanesAndFeet.h"
#include "kernel/SpaceMeasures.h"
#include "scene/ColorHelpers.h"
#include "scene/VertexPieces.h"

#include <cmath>

namespace {

constexpr double kMargin = 0.12;
constexpr double kFar = 1000;
constexpr float kBeyond = 500;  // straight lines and rays are drawn this far past their points

void Vertex(const Position& p, VertexPieces& out) { out.Add(p.x, p.y, p.z); }

Position At(const std::array<float, 3>& p) {
    Position position;
    position.SetCoordinates(p[0], p[1], p[2]);
    return position;
}

// The dashes of a style; styles without their own dash in the pattern set last.
DrawState LinePen(float width, int32_t style) {
    switch (style) {
        case 1: return DrawState::Lines(width);
        case 2: return DrawState::Lines(width, 2, 0x3F3F);
        case 3: return DrawState::Lines(width, 1, 0x5555);
        case 4: return DrawState::Lines(width, 1, 0x27FF);
        default: return DrawState::Lines(width, DrawState::kPatternAsSet);
    }
}

void UseColour(int32_t colour, VertexPieces& out) {
    float red = 0, green = 0, blue = 0;
    Colours::SplitColor(colour, red, green, blue);
    out.Colour(red, green, blue);
}

// GLU's cone (gluCylinder with radii 0.1 and 0, 0.5 high, 16 slices and stacks, smooth normals)
// about the z axis from the origin, as lit triangles turned by the rotation and moved to base.
void EmitConeMesh(const double rotation[3][3], const double base[3], VertexPieces& out) {
    constexpr int kSlices = 16, kStacks = 16;
    constexpr float kBase = 0.1f, kHeight = 0.5f;
    const float length = std::sqrt(kBase * kBase + kHeight * kHeight);
    const float xyNormal = kHeight / length, zNormal = kBase / length;
    float sine[kSlices + 1], cosine[kSlices + 1];
    for (int i = 0; i < kSlices; ++i) {
        const float angle = 2 * 3.14159265358979f * float(i) / kSlices;
        sine[i] = std::sin(angle);
        cosine[i] = std::cos(angle);
    }
    sine[kSlices] = sine[0];
    cosine[kSlices] = cosine[0];
    const auto add = [&](float x, float y, float z, float nx, float ny, float nz) {
        double p[3], n[3];
        for (int k = 0; k < 3; ++k) {
            p[k] = base[k] + rotation[k][0] * x + rotation[k][1] * y + rotation[k][2] * z;
            n[k] = rotation[k][0] * nx + rotation[k][1] * ny + rotation[k][2] * nz;
        }
        out.Add(float(p[0]), float(p[1]), float(p[2]), float(n[0]), float(n[1]), float(n[2]));
    };
    for (int j = 0; j < kStacks; ++j) {
        const float zLow = j * kHeight / kStacks, zHigh = (j + 1) * kHeight / kStacks;
        const float rLow = kBase - kBase * (float(j) / kStacks), rHigh = kBase - kBase * (float(j + 1) / kStacks);
        for (int i = 0; i < kSlices; ++i) {
            // The quad of the strip between slices i and i + 1, as the two triangles GL makes of it.
            const auto low = [&](int k) { add(rLow * sine[k], rLow * cosine[k], zLow, xyNormal * sine[k], xyNormal * cosine[k], zNormal); };
            const auto high = [&](int k) { add(rHigh * sine[k], rHigh * cosine[k], zHigh, xyNormal * sine[k], xyNormal * cosine[k], zNormal); };
            low(i);
            high(i);
            low(i + 1);
            low(i + 1);
            high(i);
            high(i + 1);
        }
    }
}

// The matrix glRotated(degrees, x, y, z) multiplies by.
void Rotation(double degrees, double x, double y, double z, double m[3][3]) {
    const double length = std::sqrt(x * x + y * y + z * z);
    x /= length;
    y /= length;
    z /= length;
    const double a = degrees * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a), t = 1 - c;
    const double rows[3][3] = {{t * x * x + c, t * x * y - s * z, t * x * z + s * y},
                               {t * x * y + s * z, t * y * y + c, t * y * z - s * x},
                               {t * x * z - s * y, t * y * z + s * x, t * z * z + c}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = rows[i][j];
}

// Both ends of one axis of a segment's box, widened by the margin when asked.
void SegmentAxis(float a, float b, bool widen, float& low, float& high) {
    const double margin = widen ? kMargin : 0;
    low = static_cast<float>(Geometry::MinS(a, b) - margin);
    high = static_cast<float>(Geometry::MaxS(a, b) + margin);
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
    VertexPieces pieces;
    Emit(DrawingNow(), pieces);
    pieces.Draw();
}

CLine::Drawing CLine::DrawingNow() const {
    Drawing drawing;
    if (Hide) return drawing;
    const Position& b = Begin();
    const Position& e = End();
    drawing.shown = true;
    drawing.begin = {b.x, b.y, b.z};
    drawing.end = {e.x, e.y, e.z};
    drawing.lt = lt;
    ChooseLook(drawing.colour, drawing.style);
    drawing.width = GELineWidth();
    drawing.dimType = Doc().view.gDimType;
    return drawing;
}

// The colour is the line's for the head too.
void CLine::Emit(const Drawing& drawing, VertexPieces& out) {
    if (!drawing.shown) return;
    const Position b = At(drawing.begin);
    const Position e = At(drawing.end);
    out.Use(LinePen(drawing.width, drawing.style));
    UseColour(drawing.colour, out);
    EmitSegments(drawing, b, e, out);
    if (drawing.lt == LineShape::Vector) EmitArrowHead(drawing, b, e, out);
}

void CLine::ChooseLook(int32_t& colour, int32_t& style) const {
    OutlineLook::Choose(DrawMode, ForeColor, GELineStyle, colour, style);
}

void CLine::EmitSegments(const Drawing& drawing, const Position& b, const Position& e, VertexPieces& out) {
    switch (drawing.lt) {
        case LineShape::Segment:
        case LineShape::Vector:
            Vertex(b, out);
            Vertex(e, out);
            break;
        case LineShape::StraightLine:
            Vertex(*Geometry::PointAtDistance(b, e, kBeyond), out);
            Vertex(*Geometry::PointAtDistance(e, b, kBeyond), out);
            break;
        case LineShape::Ray:
            Vertex(b, out);
            Vertex(*Geometry::PointAtDistance(b, e, kBeyond), out);
            break;
        default: break;
    }
}

// A flat dart in a 2D document, a cone in a 3D one; never dashed.
void CLine::EmitArrowHead(const Drawing& drawing, const Position& b, const Position& e, VertexPieces& out) {
    if (drawing.dimType == 3) {
        EmitCone(b.x, b.y, b.z, e.x, e.y, e.z, out);
        return;
    }
    if (drawing.dimType != 1) return;
    float w1x = 0, w1y = 0, w2x = 0, w2y = 0, mx = 0, my = 0;
    bool ok = false;
    ArrowPoints(b.x, b.y, e.x, e.y, w1x, w1y, w2x, w2y, mx, my, ok);
    if (!ok) return;
    out.Use(DrawState::Faces(DrawState::Primitive::Triangles));
    out.Add(e.x, e.y, 0);
    out.Add(w1x, w1y, 0);
    out.Add(mx, my, 0);
    out.Add(e.x, e.y, 0);
    out.Add(mx, my, 0);
    out.Add(w2x, w2y, 0);
    out.Use(DrawState::Lines(1));
    Vertex(e, out);
    out.Add(w1x, w1y, 0);
    Vertex(e, out);
    out.Add(w2x, w2y, 0);
    out.Add(w1x, w1y, 0);
    out.Add(mx, my, 0);
    out.Add(w2x, w2y, 0);
    out.Add(mx, my, 0);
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
void CLine::EmitCone(float x1, float y1, float z1, float x2, float y2, float z2, VertexPieces& out) {
    const double dx = double(x2) - x1, dy = double(y2) - y1, dz = double(z2) - z1;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (length == 0) return;
    const double ux = dx / length, uy = dy / length, uz = dz / length;
    const double base[3] = {x2 - 0.5 * ux, y2 - 0.5 * uy, z2 - 0.5 * uz};
    double rotation[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const double axisLength = std::sqrt(uy * uy + ux * ux);
    if (axisLength > 0)
        Rotation(std::acos(uz) * 180 / 3.1416, -uy / axisLength, ux / axisLength, 0, rotation);
    else if (uz < 0)
        Rotation(180, 1, 0, 0, rotation);
    out.Use(DrawState::Faces(DrawState::Primitive::Triangles, true, true));
    EmitConeMesh(rotation, base, out);
}

void CLine::GetBox(BoundingBox& boxBox) const {
    const Position& b = Begin();
    const Position& e = End();
    switch (lt) {
        case LineShape::Segment:
        case LineShape::Vector: {
            const bool widen = b.x == e.x || b.y == e.y || b.z == e.z;
            SegmentAxis(b.x, e.x, widen, boxBox.MinX, boxBox.MaxX);
            SegmentAxis(b.y, e.y, widen, boxBox.MinY, boxBox.MaxY);
            SegmentAxis(b.z, e.z, widen, boxBox.MinZ, boxBox.MaxZ);
            break;
        }
        case LineShape::StraightLine:
            boxBox.MinX = boxBox.MinY = boxBox.MinZ = static_cast<float>(-kFar);
            boxBox.MaxX = boxBox.MaxY = boxBox.MaxZ = static_cast<float>(kFar);
            break;
        case LineShape::Ray:
            RayAxis(b.x, e.x, boxBox.MinX, boxBox.MaxX);
            RayAxis(b.y, e.y, boxBox.MinY, boxBox.MaxY);
            RayAxis(b.z, e.z, boxBox.MinZ, boxBox.MaxZ);
            break;
        default: break;
    }
}

bool CLine::Pick(const Position& posP, const Position& posB, const Position& posE) const {
    BoundingBox box;
    GetBox(box);
    if (!Geometry::InBox(box, posP)) return false;
    return Geometry::RayLineDist(Begin(), End(), posB, posE) <= 0.12f;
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
