// The intersecting line of two objects; the class holds only what the document queries read so far.
#pragma once

#include <cstdint>
#include <string>

class CInterLine {
public:
    std::string ID;  // "IL" and four digits
    bool Hide = false;
    int32_t DrawMode = 0;
    int32_t ForeColor = 0;
    std::string LKID, LKID2;  // the objects that intersect

    // Draws nothing yet.
    void Draw() const;
};
