// The look of an outline (line, circle, arc) by draw mode: 1 the figure's own colour and style,
// 2 selected in red, 3 erased in the canvas's background colour, 4 hovered in green, all three
// solid; any other mode black with style 0 (stippling on, with whatever pattern was set last).
#pragma once

#include <cstdint>

namespace OutlineLook {

void Choose(int32_t drawMode, int32_t ownColour, int32_t ownStyle, int32_t& colour, int32_t& style);

}  // namespace OutlineLook
