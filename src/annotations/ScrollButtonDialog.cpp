// The "Scroll Button" dialog's logic.
#include "annotations/ScrollButtonDialog.h"

#include "annotations/ButtonKind.h"
#include "annotations/NewButton.h"
#include "common/TrimmedText.h"
#include "document/DocumentContainer.h"
#include "document/SelectionCounts.h"

namespace {

std::vector<std::string> TrimmedList(const std::vector<std::string>& list) {
    std::vector<std::string> trimmed;
    trimmed.reserve(list.size());
    for (const std::string& entry : list) trimmed.push_back(TrimmedText::Blanks(entry));
    return trimmed;
}

}  // namespace

void ScrollButtonDialog::Form_Load() {
    edited_ = NewButton::Edited();
    if (!edited_ || edited_->BTType != kScrollButton) {
        edited_.reset();
        return;
    }
    Text1 = edited_->Label;
    List1 = edited_->ObjIDs;
    listIndex = List1.empty() ? -1 : 0;
}

void ScrollButtonDialog::Command1_Click() {
    List1.push_back(DocumentQueries::FirstSelectedID());
}

bool ScrollButtonDialog::Command2_Click() {
    const std::string caption = TrimmedText::Blanks(Text1);
    if (edited_) {
        if (!NewButton::StillThere(edited_)) {
            edited_.reset();
            return false;
        }
        NewButton::Change(edited_, [&](CButton& b) {
            b.Label = caption;
            b.ObjIDs = TrimmedList(List1);
        });
        return true;
    }
    NewButton::Add(kScrollButton, caption, TrimmedList(List1));
    return true;
}

void ScrollButtonDialog::Command3_Click() {
    edited_.reset();
    Doc().gEditMode = 0;
}
