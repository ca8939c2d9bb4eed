// The "Command Button" dialog's logic.
#include "annotations/CommandButtonDialog.h"

#include "annotations/ButtonKind.h"
#include "annotations/NewButton.h"
#include "common/TrimmedText.h"
#include "document/DocumentContainer.h"
#include "annotations/CommandTable.h"

#include <algorithm>

// Keeps the dialog's two lists and its move button in step and turns the result into a command
// button. Form_Load fills the left list and holds the button being edited in edited_, which stays
// empty for a new one. Selecting in a list sets moveCaption, and Move compares that text to choose
// between Add and Remove, so the caption is working state and not just a label. Ok then changes
// the held button or makes a new one.
void CommandButtonDialog::Form_Load() {
    allCommands.clear();
    for (const CommandTable::Row& row : CommandTable::Rows()) allCommands.emplace_back(row.name);
    SelectInAll(allCommands.empty() ? -1 : 0);
    edited_ = NewButton::Edited();
    if (!edited_ || edited_->BTType != kCommandButton) {
        edited_.reset();
        return;
    }
    caption = edited_->Label;
    chosenCommands = edited_->ObjIDs;
    if (!chosenCommands.empty()) SelectInChosen(0);
}

void CommandButtonDialog::SelectInAll(int32_t index) {
    allIndex = index;
    moveCaption = ">>";
}

void CommandButtonDialog::SelectInChosen(int32_t index) {
    chosenIndex = index;
    moveCaption = "<<";
}

void CommandButtonDialog::Move() {
    if (moveCaption == ">>")
        Add();
    else
        Remove();
}

// Ends with the command selected on the right, whether it was appended or already there, which
// turns the move button to removing. With A and B chosen, adding A again selects index 0 and
// leaves the list as it is.
void CommandButtonDialog::Add() {
    if (allCommands.empty() || allIndex < 0) return;
    // An index past the end counts as the last entry.
    const std::string& chosen = allCommands[size_t(std::min<int32_t>(allIndex, int32_t(allCommands.size()) - 1))];
    const auto found = std::find(chosenCommands.begin(), chosenCommands.end(), chosen);
    const bool isNew = found == chosenCommands.end();
    const auto at = isNew ? chosenCommands.size() : size_t(found - chosenCommands.begin());
    if (isNew) chosenCommands.push_back(chosen);
    SelectInChosen(int32_t(at));
}

void CommandButtonDialog::Remove() {
    if (chosenCommands.empty() || chosenIndex < 0) return;
    chosenCommands.erase(chosenCommands.begin() + std::min<int32_t>(chosenIndex, int32_t(chosenCommands.size()) - 1));
    // Selects the entry that moved into the gap, or the new last one: removing index 2 of three
    // entries leaves index 1 selected. An emptied list gives -1.
    chosenIndex = chosenCommands.empty() ? -1 : std::min<int32_t>(chosenIndex, int32_t(chosenCommands.size()) - 1);
    // The last name on the left is chosen, which turns the move button back to adding.
    SelectInAll(int32_t(allCommands.size()) - 1);
}

bool CommandButtonDialog::Ok() {
    const std::string label = TrimmedText::Blanks(caption);
    std::vector<std::string> list;
    for (const std::string& entry : chosenCommands) list.push_back(TrimmedText::Blanks(entry));
    if (edited_) {
        if (!NewButton::StillThere(edited_)) {
            edited_.reset();
            return false;
        }
        NewButton::Change(edited_, [&](CButton& b) {
            b.Label = label;
            b.ObjIDs = list;
        });
        return true;
    }
    NewButton::Add(kCommandButton, label, std::move(list));
    return true;
}

void CommandButtonDialog::Cancel() {
    edited_.reset();
    Doc().gEditMode = 0;
}
