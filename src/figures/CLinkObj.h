// The link record a point keeps for every figure built on it.
#pragma once

#include <cstdint>
#include <string>

class CLinkObj {
public:
    std::string ID;      // ID of the figure built on the point
    int16_t GEType = 0;  // 2 line, 3 circle, 4 region, 5 arc
    int16_t Pos = 0;     // role of the point in the figure
    int32_t CType = 0;   // CircleKind of the circle when the link was made
    int32_t AType = 0;   // ArcKind of the arc when the link was made

    // The five fields, each followed by one blank; the ID bare.
    std::string Save() const;
};
