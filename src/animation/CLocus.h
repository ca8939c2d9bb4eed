// The locus; the class holds only what the document queries read so far.
#pragma once

#include "figures/Position.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CLocus {
public:
    std::string ID;  // "LO" and four digits
    bool Hide = false;
    int32_t DrawMode = 0;
    int32_t ForeColor = 0, ForeColor2 = 0;
    int32_t FillStyle = 0;
    std::string ColorName;
    std::string LKID, LKID2;
    // Trace points 1 to PTNum, shared with the selection copy; entry 0 unused.
    int32_t PTNum = 0;
    std::vector<std::shared_ptr<Position>> Points;

    // Draws nothing yet.
    void Draw() const;
};
