// Placing a flexible or vertical-extension point anew from its construction, after its base point
// (the point whose LKID4 names it) moved: the drag and the point dialog both place it so.
#pragma once

#include "figures/Position.h"

namespace DependantPlacement {

// Puts q, and its helper point LKID3, where the construction now says: a flexible point at its
// angle and distance from its base points LKID and LKID2 (in their horizontal plane: its z and the
// helper's stay), a vertical-extension point on the normal of its polygon LKID2 through LKID. False,
// changing nothing, for any other kind, a missing point or polygon, or base points of a flexible
// point at two heights; that last is told the user once while reported is false, which it then sets.
bool Place(Position& q, bool& reported);

}  // namespace DependantPlacement
