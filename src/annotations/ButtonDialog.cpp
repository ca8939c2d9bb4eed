// The "Button Properties" dialog's logic.
#include "annotations/ButtonDialog.h"

#include "annotations/ButtonKind.h"
#include "annotations/NewButton.h"
#include "common/TrimmedText.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/FileChooser.h"
#include "document/SelectionByID.h"

namespace {

constexpr const char* kDefaultLink = "https://www.example.org/";

}  // namespace

// The fields are copies, so the button itself stays untouched until Ok. Without a button to edit,
// everything is left as it was, including what PrepareNew filled in.
void ButtonDialog::Form_Load() {
    edited_ = NewButton::Edited();
    if (!edited_) return;
    const CButton& b = *edited_;
    caption = b.Label;
    switch (b.BTType) {
        case kShowHideButton: layout = Layout::ShowHide; break;
        case kLinkButton:
            layout = Layout::Link;
            pathCaption = "Link";
            path = b.Para1;
            break;
        case kSampleButton:
            pathCaption = "File Path";
            // Any path type other than kAbsolutePath counts as relative. The flag also picks the
            // box that receives the path, and Ok reads the target back by the same flag.
            relativePath = b.PathType != kAbsolutePath;
            layout = relativePath ? Layout::SampleRelative : Layout::SampleAbsolute;
            (relativePath ? setupPath : path) = b.Para1;
            break;
        default: break;
    }
    mintBTType = b.BTType;
}

// Fills the fields for a button still to be made; nothing is added to the document until Ok. An
// unknown kind is only remembered, and Ok then adds nothing for it.
void ButtonDialog::PrepareNew(int16_t kind) {
    mintBTType = kind;
    switch (kind) {
        case kShowHideButton:
            layout = Layout::ShowHide;
            caption = "SHOW/HIDE";
            break;
        case kLinkButton:
            layout = Layout::Link;
            pathCaption = "Link";
            caption = "LINK";
            path = kDefaultLink;
            break;
        case kSampleButton:
            layout = Layout::SampleRelative;
            relativePath = true;
            pathCaption = "File Path";
            caption = "TUTORIAL 1";
            break;
        default: break;
    }
}

// Fills only the absolute box, which Ok reads when relativePath is false.
void ButtonDialog::Browse() { path = FileChooser::Open("Open File", "(*.qzl)|*.qzl"); }

// The two paths live in separate boxes, so switching between the layouts loses neither text.
void ButtonDialog::ChooseAbsolutePath() {
    relativePath = false;
    layout = Layout::SampleAbsolute;
}

void ButtonDialog::ChooseRelativePath() {
    relativePath = true;
    layout = Layout::SampleRelative;
}

bool ButtonDialog::Ok() {
    const std::string label = TrimmedText::Blanks(caption);
    const int16_t pathType = relativePath ? kRelativePath : kAbsolutePath;
    const std::string target = TrimmedText::Blanks(relativePath ? setupPath : path);
    const int16_t kind = edited_ ? edited_->BTType : mintBTType;
    // This check precedes every change, so a refused dialog leaves the document alone. A show/hide
    // button needs no target and passes with an empty one.
    if ((kind == kLinkButton || kind == kSampleButton) && target.empty())
        return DialogFields::RefuseIllegalData(
            DialogFields::Empty(kind == kSampleButton && relativePath ? kSetupPathCaption : pathCaption));
    if (edited_) {
        // The edited button may have left the document while the dialog was open; then nothing is
        // written to it.
        if (!NewButton::StillThere(edited_)) {
            edited_.reset();
            return false;
        }
        // The kind, list, place and flags stay; a show/hide button's path is the empty box.
        NewButton::Change(edited_, [&](CButton& b) {
            b.Label = label;
            b.Para1 = target;
            b.PathType = pathType;
        });
        return true;
    }
    switch (mintBTType) {
        // The new button takes the objects selected at the moment of Ok, not those selected when
        // the dialog was prepared.
        case kShowHideButton: NewButton::Add(kShowHideButton, label, DocumentQueries::GetSelIDs()); break;
        case kLinkButton: NewButton::Add(kLinkButton, label, {}, kAbsolutePath, target); break;
        case kSampleButton: NewButton::Add(kSampleButton, label, {}, pathType, target); break;
        // With no kind to add, Ok just resets the edit mode and still reports success.
        default: Doc().gEditMode = 0; break;
    }
    return true;
}

// Only the dialog's hold on the button and the edit mode are reset; there is no change to take
// back.
void ButtonDialog::Cancel() {
    edited_.reset();
    Doc().gEditMode = 0;
}
