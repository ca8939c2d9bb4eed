// The "Scroll Button" dialog's logic.
#include "annotations/ScrollButtonDialog.h"

#include "annotations/ButtonKind.h"
#include "annotations/NewButton.h"
#include "common/TrimmedText.h"
#include "document/DocumentContainer.h"
#include "document/SelectionCounts.h"

namespace {

// Carries a button's caption and object list between a dialog and the document. Form_Load sets
// edited_ when there is a button to change, Select appends to the list, and Ok either changes that
// button or adds a new one, trimming the texts on the way.
std::vector<std::string> TrimmedList(const std::vector<std::string>& list) {
    std::vector<std::string> trimmed;
    trimmed.reserve(list.size());
    for (const std::string& entry : list) trimmed.push_back(TrimmedText::Blanks(entry));
    return trimmed;
}

}  // namespace

void ScrollButtonDialog::Form_Load() {
    edited_ = NewButton::Edited();
    // A button of another kind is dropped here, so Ok then adds a new one and leaves it untouched.
    if (!edited_ || edited_->BTType != kScrollButton) {
        edited_.reset();
        return;
    }
    caption = edited_->Label;
    objectIDs = edited_->ObjIDs;
    listIndex = objectIDs.empty() ? -1 : 0;
}

void ScrollButtonDialog::Select() {
    objectIDs.push_back(DocumentQueries::FirstSelectedID());
}

bool ScrollButtonDialog::Ok() {
    const std::string label = TrimmedText::Blanks(caption);
    if (edited_) {
        if (!NewButton::StillThere(edited_)) {
            // With edited_ cleared and the dialog's fields kept, a second Ok adds them as a new
            // button.
            edited_.reset();
            return false;
        }
        NewButton::Change(edited_, [&](CButton& b) {
            b.Label = label;
            b.ObjIDs = TrimmedList(objectIDs);
        });
        return true;
    }
    NewButton::Add(kScrollButton, label, TrimmedList(objectIDs));
    return true;
}

void ScrollButtonDialog::Cancel() {
    edited_.reset();
    Doc().gEditMode = 0;
}
