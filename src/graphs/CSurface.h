// The 3D function object, a space curve or a surface; the class holds only what the document queries read so far.
#pragma once

#include <cstdint>
#include <string>

class CSurface {
public:
    std::string ID;  // "C3" for a space curve, "SF" for a surface, and four digits
    bool Hide = false;
    int32_t DrawMode = 0;

    // Draws nothing yet.
    void Draw() const;
};
