// The "Command Button" dialog's logic: all command names of the main window, and the ordered list of
// those the button runs. The move button adds the command chosen on the left or removes the entry
// chosen on the right, following the list clicked last.
#pragma once

#include "annotations/CButton.h"

#include <memory>
#include <string>
#include <vector>

class CommandButtonDialog {
public:
    std::string caption = "COMMAND";
    std::vector<std::string> allCommands;     // every command name, in the fixed order
    std::vector<std::string> chosenCommands;  // the chosen commands, in the order they run
    int32_t allIndex = -1;                    // the entry chosen on the left; -1 for none
    int32_t chosenIndex = -1;                 // the entry chosen on the right; -1 for none
    std::string moveCaption = ">>";  // the move button's caption: ">>" adds, "<<" removes

    // Fills the names (the first selected) and, for the command button the edit protocol names, its
    // caption and list (the first entry selected).
    void Form_Load();
    // A click on an entry of the left (all) or the right (chosen) list; it turns the move button.
    void SelectInAll(int32_t index);
    void SelectInChosen(int32_t index);
    // The move button; a command already chosen is selected instead of added twice.
    void Move();
    // OK: makes the button (with one snapshot) or changes the edited one; true when the dialog
    // closes, false when the edited button was gone (the next OK makes a new one).
    bool Ok();
    // Cancel: leaves the edit protocol.
    void Cancel();

private:
    void Add();
    void Remove();

    std::shared_ptr<CButton> edited_;
};
