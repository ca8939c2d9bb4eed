// The spherical surface; the class holds only what the document queries read so far.
#pragma once

#include <cstdint>
#include <string>

class CSphere {
public:
    std::string ID;  // "SP" and four digits
    bool Hide = false;
    int32_t DrawMode = 0;
    int32_t ForeColor = 0;  // set by the style dialog
    float Alpha = 0;
    std::string LKID;   // the centre point
    std::string LKID2;  // the point whose distance gives the radius

    // Places the surface on its points again; nothing to place yet.
    void InitPos() {}

    // Draws nothing yet.
    void Draw() const;
};
