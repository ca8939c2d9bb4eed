// The canvas tool the main window has chosen, as Doc().gCommandType holds it.
#pragma once

#include <cstdint>

namespace ToolMode {

enum Code : int32_t {
    Point = 1,
    Line = 2,
    Circle = 4,
    Text = 6,
    Selection = 11,
};

// The tools that make a point, a line or a circle, which show the snap marker.
constexpr bool MakesPoints(int32_t mode) { return mode == Point || mode == Line || mode == Circle; }

}  // namespace ToolMode
