// The 3D function object, a space curve or a surface; the class holds only what the document queries read so far.
#pragma once

#include <cstdint>
#include <string>

class CSurface {
public:
    std::string ID;  // "C3" for a space curve, "SF" for a surface, and four digits
    bool Hide = false;
    int32_t DrawMode = 0;
    // Set by the style dialogs: a space curve's line, a surface's opacity.
    int32_t GraphType = 0;  // 1 space curve, 2 surface
    int32_t LineColor = 0;
    int32_t LineWidth = 1;
    float TransAlpha = 0;

    // Draws nothing yet.
    void Draw() const;
};
