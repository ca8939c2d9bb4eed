// An axis-aligned 3D box: what figures fill through their GetBox and what the bounding-box
// queries of the scene and its graphs return.
#pragma once

#include <algorithm>

struct BoundingBox {
    float MinX = 0;
    float MaxX = 0;
    float MinY = 0;
    float MaxY = 0;
    float MinZ = 0;
    float MaxZ = 0;

    // True when every minimum lies at or below its maximum.
    bool IsValid() const { return MinX <= MaxX && MinY <= MaxY && MinZ <= MaxZ; }
    // The largest of the three extents (negative for an inverted box).
    float LargestExtent() const { return std::max({MaxX - MinX, MaxY - MinY, MaxZ - MinZ}); }
};
