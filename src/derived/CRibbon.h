// The ribbon; the class holds only what the document queries read so far.
#pragma once

#include <cstdint>
#include <string>

class CRibbon {
public:
    std::string ID;  // "RB" and four digits
    bool Hide = false;
    int32_t DrawMode = 0;
    int32_t ForeColor = 0;
    float Alpha = 0;
    std::string LKID, LKID2;  // the objects it is built on

    // Draws nothing yet.
    void Draw() const;
};
