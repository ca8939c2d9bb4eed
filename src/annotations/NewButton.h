// Making a canvas button from a dialog's OK: the next ID, the overlay cursor's place clear of what
// stands there, the cursor lowered for the next one, one undo snapshot and a redraw.
#pragma once

#include "annotations/CButton.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace NewButton {

inline constexpr float kCursorStep = 7;  // the overlay cursor moves down this far per button

std::shared_ptr<CButton> Add(int16_t kind, const std::string& label, std::vector<std::string> list,
                             int16_t pathType = 1, const std::string& para1 = {});

// The button a dialog opened on: the one the edit protocol names when it is a button the document
// holds; otherwise none, and the edit protocol is left (a stale one must not edit another object).
std::shared_ptr<CButton> Edited();

// Whether the document still holds this very button; when not, the user is told and the edit
// protocol is left.
bool StillThere(const std::shared_ptr<CButton>& button);

// Writes change on the button and on its copy in the selection as one change, leaves the edit
// protocol and redraws.
void Change(const std::shared_ptr<CButton>& button, const std::function<void(CButton&)>& change);

}  // namespace NewButton
