// The canvas button; the class holds only what the document queries read so far.
#pragma once

#include <cstdint>
#include <string>

class CButton {
public:
    std::string ID;  // "BT" and four digits
    bool Hide = false;
    bool Selected = false;  // the button's own selected flag

    // Draws nothing yet.
    void Draw() const;
};
