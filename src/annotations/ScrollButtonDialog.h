// The "Scroll Button" dialog's logic: a caption and a list of objects picked one by one from the
// canvas, revealed in that order. Modeless: the user selects on the canvas between presses of Select.
#pragma once

#include "annotations/CButton.h"

#include <memory>
#include <string>
#include <vector>

class ScrollButtonDialog {
public:
    std::string caption = "SHOW";
    std::vector<std::string> objectIDs;  // object IDs in the order of revealing
    int32_t listIndex = -1;              // the selected entry; -1 for none

    // Takes the scroll button the edit protocol names and shows its caption and list.
    void Form_Load();
    // Select: appends the first selected object's ID (empty with nothing selected).
    void Select();
    // OK: makes the button (with one snapshot) or changes the edited one; true when the dialog
    // closes, false when the edited button was gone (the next OK makes a new one).
    bool Ok();
    // Cancel, or the window closed: leaves the edit protocol.
    void Cancel();

private:
    std::shared_ptr<CButton> edited_;
};
