// The drawing states a figure stores in its DrawMode field (the stored numbers). Every figure knows
// the first four; the last two are points' own.
#pragma once

#include <cstdint>

namespace DrawMode {

enum Code : int32_t {
    Own = 1,          // its own colour and style
    Selected = 2,     // blue points and polygons, red lines, circles and arcs
    Erased = 3,       // the canvas's background colour
    Hover = 4,        // green, under the cursor
    Constructed = 5,  // points: the colour of constructed points
    SnapMarker = 6,   // points: the grey marker of the snap point
};

}  // namespace DrawMode
