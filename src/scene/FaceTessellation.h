// Flat faces tessellated by GLU, straight into the current GL context or into a list of triangles.
#pragma once

#include <array>
#include <vector>

namespace FaceTessellation {

using Vertex = std::array<double, 3>;
using Contour = std::vector<Vertex>;

enum class Winding { Odd, NonZero };

// Fills the contours by the winding rule as independent triangles (display lists replay them
// safely). The normal goes to GLU; (0, 0, 0) lets GLU find it. False when there is no tessellator,
// GLU reported an error, or a vertex or the normal is not finite (then GLU is never called).
bool Fill(std::vector<Contour>& contours, Winding winding, double nx = 0, double ny = 0, double nz = 0);

// The same triangles as vertices, three per triangle, appended to the list instead of drawn.
bool Triangulate(std::vector<Contour>& contours, Winding winding, std::vector<Vertex>& triangles);

}  // namespace FaceTessellation
