// What is drawn selected, and what undo and redo leave unselected: a step restores objects, not a
// selection the user has dropped since the step was recorded.
#pragma once

#include "figures/DrawMode.h"

#include <string>
#include <unordered_set>

namespace DrawnSelection {

// Whether an object is drawn selected: a point, line, circle, arc, polygon, curve, surface or locus
// by its draw mode, which the selection tool sets; a text, note, button, player or animation by its
// flag. A figure's own flag is kept by nothing, so it does not count.
template <class Object>
bool Of(const Object& object) {
    if constexpr (requires { object.DrawMode; })
        return object.DrawMode == DrawMode::Selected;
    else
        return object.Selected;
}

// The IDs of the document's objects and animations that are neither held by the selection nor
// drawn selected.
std::unordered_set<std::string> UnselectedIDs();

// The document's objects and animations with these IDs are not drawn selected: a figure takes its
// resting look, any other object loses its flag. A reading calls it before it builds the selection
// from what is drawn selected.
void LeaveUnselected(const std::unordered_set<std::string>& ids);

}  // namespace DrawnSelection
