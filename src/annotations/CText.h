// The canvas text; the class holds only what the document queries read so far.
#pragma once

#include <cstdint>
#include <string>

class CText {
public:
    std::string ID;  // "TT" and four digits
    bool Hide = false;
    bool Selected = false;  // the text's own selected flag
    float PosX = 0, PosY = 0, PosZ = 0;
    int32_t TType = 0;
    std::string Content;
    int32_t FontSize = 0;
    int32_t ForeColor = 0;

    // Draws nothing yet.
    void Draw() const;
};
