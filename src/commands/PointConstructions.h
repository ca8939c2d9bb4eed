// The point constructions of the Draw menu on the selection: the middle point, the five triangle
// centres and the vertical extension point of a polygon. Each refuses a selection that does not fit
// with its prompt and changes nothing then; otherwise it adds its points and records one undo
// snapshot. None redraws.
#pragma once

#include <cstdint>

namespace PointConstructions {

// Kinds of the triangle centres, as the points store them.
enum class TriangleCentre : int32_t { Circumcentre = 21, Incentre = 22, Orthocentre = 23, Barycentre = 24, Fermat = 25 };

void MiddlePoint();
void TriangleCentrePoint(TriangleCentre kind);
void VerticalExtensionPoint();

}  // namespace PointConstructions
