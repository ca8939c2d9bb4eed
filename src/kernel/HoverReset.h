// Taking the hover mark off the objects that carry it.
#pragma once

namespace modInterDraw {

// Every point, line, circle, arc, function curve, surface, surface of rotation, extruded surface,
// locus, sector, ribbon, intersecting line and sphere in the hover draw mode 4 returns to the
// selected mode 2 when it is selected, else to its own mode: 1, or for points of the derived kinds
// 5. Regions and every other mode are left alone.
void ClearHover();

}  // namespace modInterDraw
