// The positions the selection tool is handed for a mouse event at (x, y) of a 2D view: the point
// under the cursor (where the event began and where it is) and the two ends of the viewing ray.
#pragma once

#include "figures/Position.h"

struct DragCursor {
    Position posP0, posP, far, near;
    explicit DragCursor(float x, float y) {
        posP.SetCoordinates(x, y, 0);
        posP0 = posP;
        far.SetCoordinates(x, y, -1000);
        near.SetCoordinates(x, y, 1000);
    }
};
