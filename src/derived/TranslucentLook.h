// The look the translucent derived surfaces (sectors, ribbons, spherical surfaces) share: the colour
// by draw mode, and their faces as triangles drawn over whatever is there, both sides, unlit.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class VertexPieces;

namespace TranslucentLook {

// 1 the own colour, 2 blue, 3 the canvas background (erasing), 4 green, anything else black.
int32_t Colour(int32_t drawMode, int32_t ownColour);

using Corner = std::array<float, 3>;

// Triangles, three corners each, in the colour at the opacity, with the depth test off.
void EmitTriangles(const std::vector<Corner>& corners, int32_t colour, float alpha, VertexPieces& out);

}  // namespace TranslucentLook
