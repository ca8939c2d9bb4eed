// The Intersection Point command: the points where the first two selected figures meet (two lines, a
// line with a polygon, a circle or an arc, a circle with an arc, two arcs, two circles), each a point
// of kind 4 that names its two parents and, where the pair has two solutions, which one it is. A
// solution that does not exist now is made hidden, for a drag to show it later. Pairs with a
// function curve make nothing yet; nor does a line with a surface. One undo snapshot when a point
// was made.
#pragma once

namespace IntersectionCommand {

void IntersectionPoint();

}  // namespace IntersectionCommand
