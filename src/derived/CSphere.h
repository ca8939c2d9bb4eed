// The spherical surface; the class holds only what the document queries read so far.
#pragma once

#include <cstdint>
#include <string>

class CSphere {
public:
    std::string ID;  // "SP" and four digits
    bool Hide = false;
    int32_t DrawMode = 0;

    // Draws nothing yet.
    void Draw() const;
};
