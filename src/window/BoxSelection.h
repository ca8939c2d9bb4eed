// The rubber band's selection: every visible point, line, circle, arc, polygon, surface and locus
// whose drawing lies in a window rectangle joins the selection (drawn as selected); the band only
// adds. A line or arc with an end point on the release's pick ray is left out, so the point is what
// a click takes.
#pragma once

#include "figures/Position.h"

namespace BoxSelection {

// The rectangle in window coordinates (device pixels, y up), corners in any order; the ray's far and
// near ends through the release position.
void Select(float x1, float y1, float x2, float y2, const Position& rayFar, const Position& rayNear);

}  // namespace BoxSelection
