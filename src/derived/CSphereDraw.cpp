// The spherical surface on screen: its quadrilaterals as triangles, translucent, over whatever was
// drawn before.
#include "derived/CSphere.h"

#include "scene/VertexPieces.h"

CSphere::Drawing CSphere::DrawingNow() const {
    Drawing drawing;
    if (Hide || grid_.empty()) return drawing;
    drawing.shown = true;
    drawing.colour = TranslucentLook::Colour(DrawMode, ForeColor);
    drawing.alpha = Alpha;
    drawing.corners.reserve(6 * size_t(numA_) * size_t(numB_));
    const auto add = [&](int32_t i, int32_t j) {
        const Position& p = SpherePos(i, j);
        drawing.corners.push_back({p.x, p.y, p.z});
    };
    for (int32_t i = 0; i < numA_; ++i)
        for (int32_t j = 0; j < numB_; ++j) {
            add(i, j), add(i, j + 1), add(i + 1, j + 1);
            add(i, j), add(i + 1, j + 1), add(i + 1, j);
        }
    return drawing;
}

void CSphere::Emit(const Drawing& drawing, VertexPieces& out) {
    if (drawing.shown) TranslucentLook::EmitTriangles(drawing.corners, drawing.colour, drawing.alpha, out);
}

void CSphere::Draw() const {
    VertexPieces pieces;
    Emit(DrawingNow(), pieces);
    pieces.Draw();
}
