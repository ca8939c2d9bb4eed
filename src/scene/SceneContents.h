// The scene container: the world rotation of the view in degrees, the graphs shown with their
// bounding box, and settings nothing reads.
#pragma once

#include "common/BoundingBox.h"
#include "common/KeyedCollection.h"
#include "scene/AxisStyle.h"
#include "scene/SceneGraph.h"

#include <cstdint>

class SceneContents {
public:
    KeyedCollection<SceneGraph> Graphs;  // keyed by the graph's ID
    bool DrawAxis = true;
    AxisStyle Axis;
    float RotRoll = 0;   // about z, applied first
    float RotPitch = 0;  // about x, applied second
    float RotYaw = 0;    // about y, applied last
    float TransX = 0, TransY = 0, TransZ = 0;
    float scaleX = 1, scaleY = 1, ScaleZ = 1;

    bool Animation() const { return false; }

    // The box around every graph: an animated graph gives its box at the step, the others their
    // box as drawn. With no graphs the box is inverted (minima 9999999, maxima -9999999). An error
    // of a graph reaches the caller. Sets the view scales gScaleX, gScaleY, gScaleZ to 1.
    BoundingBox GetBox(int32_t step) const;

    // Removes every graph, last first.
    void ClearGraphs();

    std::string Save() const { return {}; }
};
