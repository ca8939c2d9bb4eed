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

    // The box of one point.
    static BoundingBox At(float x, float y, float z) { return {x, x, y, y, z, z}; }
    // Grows the box to take in the point.
    void Widen(float x, float y, float z) {
        MinX = std::min(MinX, x);
        MaxX = std::max(MaxX, x);
        MinY = std::min(MinY, y);
        MaxY = std::max(MaxY, y);
        MinZ = std::min(MinZ, z);
        MaxZ = std::max(MaxZ, z);
    }
    // Grows the box to take in another; an inverted box adds nothing.
    void Widen(const BoundingBox& b) {
        MinX = std::min(MinX, b.MinX);
        MaxX = std::max(MaxX, b.MaxX);
        MinY = std::min(MinY, b.MinY);
        MaxY = std::max(MaxY, b.MaxY);
        MinZ = std::min(MinZ, b.MinZ);
        MaxZ = std::max(MaxZ, b.MaxZ);
    }
};
