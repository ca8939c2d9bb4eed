// The 2D function curve; the class holds only what the document queries read so far.
#pragma once

#include "figures/Position.h"

#include <cstdint>
#include <string>

class CFunCurve {
public:
    std::string ID;  // "C2" and four digits
    bool Hide = false;
    int32_t DrawMode = 0;
    // Read by the graph legend.
    int32_t GraphType = 0;
    std::string ExpressX, ExpressY;
    int32_t FunForm = 0;
    int32_t CoordType = 0;
    int32_t LineColor = 0;
    int32_t LineWidth = 1;  // set by the style dialog

    // Draws nothing yet.
    void Draw() const;
    // Hit test with the cursor point and the pick ray; nothing is hit yet.
    bool Pick(const Position& posP, const Position& posB, const Position& posE) const;
};
