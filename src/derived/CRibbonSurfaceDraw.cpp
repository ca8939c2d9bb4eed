// The ribbon on screen: its quadrilaterals as triangles, translucent, over whatever was drawn before.
#include "derived/CRibbonSurface.h"

#include "scene/VertexPieces.h"

// Takes the band as corner coordinates by value and emits triangles from that value alone, so a
// later move of an edge point does not alter a Drawing already taken. Draw takes, emits and draws
// in one go.
CRibbonSurface::Drawing CRibbonSurface::DrawingNow() const {
    Drawing drawing;
    if (Hide || QuadNum() < 1) return drawing;
    drawing.shown = true;
    drawing.colour = TranslucentLook::Colour(DrawMode, ForeColor);
    drawing.alpha = Alpha;
    // Two triangles of three corners for each quadrilateral: 10 quadrilaterals give 60 corners.
    drawing.corners.reserve(6 * size_t(QuadNum()));
    ForEachTriangle([&](const auto& a, const auto& b, const auto& c) {
        for (const Position* p : {a.get(), b.get(), c.get()}) drawing.corners.push_back({p->x, p->y, p->z});
        return false;
    });
    return drawing;
}

void CRibbonSurface::Emit(const Drawing& drawing, VertexPieces& out) {
    if (drawing.shown) TranslucentLook::EmitTriangles(drawing.corners, drawing.colour, drawing.alpha, out);
}

void CRibbonSurface::Draw() const {
    VertexPieces pieces;
    Emit(DrawingNow(), pieces);
    pieces.Draw();
}
