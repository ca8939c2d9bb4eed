// The spherical surface on screen: its quadrilaterals as triangles, translucent, over whatever was
// drawn before.
#include "derived/CSphere.h"

#include "scene/VertexPieces.h"

// Copies the visible state and grid into a Drawing, then turns that copy into triangles without
// reading the sphere again. Draw runs the two steps in a row. A hidden sphere or an empty grid
// leaves shown false, and Emit relies on that flag before it indexes the grid.
CSphere::Drawing CSphere::DrawingNow() const {
    Drawing drawing;
    if (Hide || grid_.empty()) return drawing;
    drawing.shown = true;
    drawing.colour = TranslucentLook::Colour(DrawMode, ForeColor);
    drawing.alpha = Alpha;
    drawing.grid.reserve(grid_.size());
    for (const Position& p : grid_) drawing.grid.push_back({p.x, p.y, p.z});
    return drawing;
}

void CSphere::Emit(const Drawing& drawing, VertexPieces& out) {
    if (!drawing.shown) return;
    constexpr size_t side = kSteps + 1;
    std::vector<TranslucentLook::Corner> corners;
    corners.reserve(6 * size_t(kSteps) * size_t(kSteps));
    // Corner (i, j) sits at i * (kSteps + 1) + j, so the grid needs kSteps + 1 points per row.
    const auto add = [&](size_t i, size_t j) { corners.push_back(drawing.grid[i * side + j]); };
    for (size_t i = 0; i < size_t(kSteps); ++i)
        for (size_t j = 0; j < size_t(kSteps); ++j) {
            // Both triangles share the diagonal from (i, j) to (i + 1, j + 1) and go round the
            // same way.
            add(i, j), add(i, j + 1), add(i + 1, j + 1);
            add(i, j), add(i + 1, j + 1), add(i + 1, j);
        }
    TranslucentLook::EmitTriangles(corners, drawing.colour, drawing.alpha, out);
}

void CSphere::Draw() const {
    VertexPieces pieces;
    Emit(DrawingNow(), pieces);
    pieces.Draw();
}
