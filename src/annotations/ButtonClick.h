// What a click on a canvas button's body does: show or hide its objects, open a link or a sample
// document (ButtonTargets decides what may be opened), reveal objects one more per click, or run its
// commands.
#pragma once

#include "annotations/CButton.h"

#include <functional>
#include <string>

namespace ButtonClick {

enum class Effect {
    None,      // the document is as it was
    Changed,   // objects were shown or hidden: one snapshot was pushed
    Replaced,  // a sample document or a command replaced or cleared the document: the caller's pass
               // over the buttons ends
};

// Runs the button's action on the document. A show/hide or scroll button with objects pushes one
// snapshot; a link pushes none; an opened sample document is the new base of undo; a command list
// runs a copy of its names through runCommand (each command pushes its own) and stops being this
// button's once a command took the button out of the document.
Effect Click(CButton& button, const std::function<void(const std::string&)>& runCommand);

}  // namespace ButtonClick
