// The sector on screen: its triangles, translucent, over whatever was drawn before.
#include "derived/CSectorSurface.h"

#include "scene/VertexPieces.h"

// Takes the fan as corner coordinates by value, and Emit makes translucent triangles from that
// value. The apex is looked up once for each Drawing and not at all for a hidden sector, so hidden
// and without an apex give the same empty result.
CSectorSurface::Drawing CSectorSurface::DrawingNow() const {
    Drawing drawing;
    const auto apex = Hide ? nullptr : Apex();
    if (!apex) return drawing;
    drawing.shown = true;
    drawing.colour = TranslucentLook::Colour(DrawMode, ForeColor);
    drawing.alpha = Alpha;
    // Three corners a triangle: 50 steps give 150. Without an outline the Drawing is shown but has
    // no corners.
    drawing.corners.reserve(3 * size_t(pointsNum_));
    for (int32_t i = 0; i < pointsNum_; ++i) {
        const Position &p = OutlinePoint(i), &q = OutlinePoint(i + 1);
        drawing.corners.push_back({apex->x, apex->y, apex->z});
        drawing.corners.push_back({p.x, p.y, p.z});
        drawing.corners.push_back({q.x, q.y, q.z});
    }
    return drawing;
}

void CSectorSurface::Emit(const Drawing& drawing, VertexPieces& out) {
    if (drawing.shown) TranslucentLook::EmitTriangles(drawing.corners, drawing.colour, drawing.alpha, out);
}

void CSectorSurface::Draw() const {
    VertexPieces pieces;
    Emit(DrawingNow(), pieces);
    pieces.Draw();
}
