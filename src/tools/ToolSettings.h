// Settings the Draw menu and the selection tool give the creation tools. The main window owns one and
// hands it to its tools. (The coordinate-lines point the tools move is the scene's:
// Doc().sceneView->gCoordPoint, drawn while gShowPointCoord.)
#pragma once

#include "figures/LineShape.h"
#include "figures/Position.h"
#include "scene/SceneView.h"

#include <cstdint>
#include <memory>
#include <string>

struct ToolSettings {
    int32_t gLT = LineShape::Segment;  // the LineShape of the lines drawn
    int32_t gPType = 1;     // kind of the points placed: 1 free, 8 following gFollowID
    std::string gFollowID;  // the leader of following points
};
