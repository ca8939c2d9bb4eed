// Settings the Draw menu and the selection tool give the creation tools. The main window owns one and
// hands it to its tools. (The coordinate-lines point the tools move is the scene's:
// Doc().sceneView->gCoordPoint, drawn while gShowPointCoord.)
#pragma once

#include "figures/Position.h"
#include "scene/SceneView.h"

#include <cstdint>
#include <memory>
#include <string>

struct ToolSettings {
    int32_t gLT = 1;        // kind of the lines drawn: 1 segment, 2 straight line, 3 ray, 4 vector
    int32_t gPType = 1;     // kind of the points placed: 1 free, 8 following gFollowID
    std::string gFollowID;  // the leader of following points
};
