// Settings the Draw menu and the selection tool give the creation tools, and the coordinate-lines
// point the tools move with the cursor. The main window owns one and hands it to its tools.
#pragma once

#include "figures/Position.h"

#include <cstdint>
#include <memory>
#include <string>

struct ToolSettings {
    int32_t gLT = 1;        // kind of the lines drawn: 1 segment, 2 straight line, 3 ray, 4 vector
    int32_t gPType = 1;     // kind of the points placed: 1 free, 8 following gFollowID
    std::string gFollowID;  // the leader of following points
    bool gShowPointCoord = false;
    std::shared_ptr<Position> gCoordPoint;  // made on first use
};
