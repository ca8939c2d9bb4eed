// The colour legend of a 3D graph: a bar shaded as the graph's faces are, with value ticks and labels,
// in the 0..100 coordinates of the current projection.
#pragma once

#include "common/BoundingBox.h"

class CSurface;

class SurfaceLegend {
public:
    // Draws the legend of a surface whose extent is the box: the values along x, y or z by its fill
    // style (x, z, y, and z for the colour map), nothing for a single colour, a space curve or a range
    // that is not positive. Leaves the shade model smooth.
    static void Draw(const CSurface& graph, const BoundingBox& box);
};
