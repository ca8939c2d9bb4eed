// An axis-aligned bounding box that figures fill through their GetBox; a plain value holder.
#pragma once

struct CBox {
    float MinX = 0;
    float MinY = 0;
    float MaxX = 0;
    float MaxY = 0;
    float MinZ = 0;
    float MaxZ = 0;
};
