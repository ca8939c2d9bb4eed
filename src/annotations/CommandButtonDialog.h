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
    std::string Text1 = "COMMAND";
    std::vector<std::string> List1;  // every command name, in the fixed order
    std::vector<std::string> List2;  // the chosen commands, in the order they run
    int32_t list1Index = -1;
    int32_t list2Index = -1;
    std::string Command1 = ">>";  // the move button's caption: ">>" adds, "<<" removes

    // Fills the names (the first selected) and, for the command button the edit protocol names, its
    // caption and list (the first entry selected).
    void Form_Load();
    void List1_Click(int32_t index);
    void List2_Click(int32_t index);
    // The move button; a command already chosen is selected instead of added twice.
    void Command1_Click();
    // OK: makes the button (with one snapshot) or changes the edited one; true when the dialog
    // closes, false when the edited button was gone (the next OK makes a new one).
    bool Command2_Click();
    // Cancel: leaves the edit protocol.
    void Command3_Click();

private:
    void Add();
    void Remove();

    std::shared_ptr<CButton> edited_;
};
