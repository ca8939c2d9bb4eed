// The "Command Button" dialog's logic.
#include "annotations/CommandButtonDialog.h"

#include "annotations/ButtonKind.h"
#include "annotations/NewButton.h"
#include "common/TrimmedText.h"
#include "document/DocumentContainer.h"
#include "annotations/CommandTable.h"

#include <algorithm>

void CommandButtonDialog::Form_Load() {
    List1.clear();
    for (const CommandTable::Row& row : CommandTable::Rows()) List1.emplace_back(row.name);
    List1_Click(List1.empty() ? -1 : 0);
    edited_ = NewButton::Edited();
    if (!edited_ || edited_->BTType != kCommandButton) {
        edited_.reset();
        return;
    }
    Text1 = edited_->Label;
    List2 = edited_->ObjIDs;
    if (!List2.empty()) List2_Click(0);
}

void CommandButtonDialog::List1_Click(int32_t index) {
    list1Index = index;
    Command1 = ">>";
}

void CommandButtonDialog::List2_Click(int32_t index) {
    list2Index = index;
    Command1 = "<<";
}

void CommandButtonDialog::Command1_Click() {
    if (Command1 == ">>")
        Add();
    else
        Remove();
}

void CommandButtonDialog::Add() {
    if (List1.empty() || list1Index < 0) return;
    const std::string& chosen = List1[size_t(std::min<int32_t>(list1Index, int32_t(List1.size()) - 1))];
    const auto found = std::find(List2.begin(), List2.end(), chosen);
    if (found == List2.end()) List2.push_back(chosen);
    List2_Click(int32_t(found == List2.end() ? List2.size() - 1 : found - List2.begin()));
}

void CommandButtonDialog::Remove() {
    if (List2.empty() || list2Index < 0) return;
    List2.erase(List2.begin() + std::min<int32_t>(list2Index, int32_t(List2.size()) - 1));
    list2Index = List2.empty() ? -1 : std::min<int32_t>(list2Index, int32_t(List2.size()) - 1);
    // The last name on the left is chosen, which turns the move button back to adding.
    List1_Click(int32_t(List1.size()) - 1);
}

bool CommandButtonDialog::Command2_Click() {
    const std::string caption = TrimmedText::Blanks(Text1);
    std::vector<std::string> list;
    for (const std::string& entry : List2) list.push_back(TrimmedText::Blanks(entry));
    if (edited_) {
        if (!NewButton::StillThere(edited_)) {
            edited_.reset();
            return false;
        }
        NewButton::Change(edited_, [&](CButton& b) {
            b.Label = caption;
            b.ObjIDs = list;
        });
        return true;
    }
    NewButton::Add(kCommandButton, caption, std::move(list));
    return true;
}

void CommandButtonDialog::Command3_Click() {
    edited_.reset();
    Doc().gEditMode = 0;
}
