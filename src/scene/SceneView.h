// The view objects of the canvas: camera, scene containers, light, axes style, the world rotation
// and the trackball, the view intervals and the transient drawing state of the tools. None of it
// is part of the document text or of undo. A fresh instance holds the values of start-up.
#pragma once

#include "figures/Position.h"
#include "scene/AxisStyle.h"
#include "scene/Camera.h"
#include "scene/Lighting.h"
#include "scene/SceneContents.h"
#include "scene/Trackball.h"

#include <cstdint>
#include <memory>

struct SceneView {
    SceneView();

    SceneContents gScene;      // world rotation angles and the graphs shown
    SceneContents gGraphList;  // graphs behind the graph list
    Camera gView;       // camera
    Lighting gLight;
    AxisStyle gAxis;

    // World rotation: from the scene's angles, or from the trackball once the view was turned
    // with the mouse.
    bool UseTrackball = false;
    Trackball::Vec4 CurQuat = {0, 0, 0, 1};
    Trackball::Vec4 LastQuat = {0, 0, 0, 1};
    Trackball::Matrix16 gRotMatrix = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    int32_t gRotType = 0;  // 0 none, 1 free trackball, 2/3/4 about the window's z, x, y axis
    bool rotating = false, scaling = false, moving = false;  // the view drag of the next left drag

    // View intervals that curves and surfaces sample within.
    float gMinX = -500, gMaxX = 500, gMinY = -500, gMaxY = 500, gMinZ = -500, gMaxZ = 500;
    float gScaleX = 1, gScaleY = 1, gScaleZ = 1;
    int32_t gScaleType = 1;
    float gScaleRatioX = 1, gScaleRatioY = 1, gScaleRatioZ = 1;
    bool gAxisDlgOK = false;

    // Coordinate lines of the picked point (3D), set by the selection tool.
    bool gShowPointCoord = false;
    std::shared_ptr<Position> gCoordPoint = std::make_shared<Position>();

    // Rubber band of a box selection: corners in logical pixels of the canvas, y down.
    bool gBoxSel = false;
    float gBoxX1 = 0, gBoxY1 = 0, gBoxX2 = 0, gBoxY2 = 0;

    // A new 2D or 3D document's view: scene angles, and in 3D the light and the axes style.
    void NewDocument2D();
    void NewDocument3D();
    // The isometric view: the scene's angles 111, -41, 60 and the trackball's rotation dropped.
    void IsoView();
    // One mouse move of a rotation drag, in logical canvas pixels from (x0, y0) to (x, y).
    void TurnByDrag(double x0, double y0, double x, double y, double width, double height);
    // One mouse move of a zoom drag or a move drag.
    void ZoomByDrag(double y0, double y, double height);
    void MoveByDrag(double x0, double y0, double x, double y, double width, double height);
    // Recomputes gRotMatrix (and, from the angles, CurQuat) as the scene list does.
    void UpdateRotation();
};
