// The "Button Properties" dialog's logic.
#include "annotations/ButtonDialog.h"

#include "annotations/ButtonKind.h"
#include "annotations/NewButton.h"
#include "common/TrimmedText.h"
#include "document/DocumentContainer.h"
#include "document/FileChooser.h"
#include "document/SelectionByID.h"

namespace {

constexpr const char* kDefaultLink = "https://www.example.org/";

}  // namespace

void ButtonDialog::Form_Load() {
    edited_ = NewButton::Edited();
    if (!edited_) return;
    const CButton& b = *edited_;
    Text1 = b.Label;
    switch (b.BTType) {
        case kShowHideButton: layout = Layout::ShowHide; break;
        case kLinkButton:
            layout = Layout::Link;
            Label2 = "Link";
            Text2 = b.Para1;
            break;
        case kSampleButton:
            Label2 = "File Path";
            Option2 = b.PathType != kAbsolutePath;
            layout = Option2 ? Layout::SampleRelative : Layout::SampleAbsolute;
            (Option2 ? Text3 : Text2) = b.Para1;
            break;
        default: break;
    }
    mintBTType = b.BTType;
}

void ButtonDialog::PrepareNew(int16_t kind) {
    mintBTType = kind;
    switch (kind) {
        case kShowHideButton:
            layout = Layout::ShowHide;
            Text1 = "SHOW/HIDE";
            break;
        case kLinkButton:
            layout = Layout::Link;
            Label2 = "Link";
            Text1 = "LINK";
            Text2 = kDefaultLink;
            break;
        case kSampleButton:
            layout = Layout::SampleAbsolute;
            Label2 = "File Path";
            Text1 = "TUTORIAL 1";
            break;
        default: break;
    }
}

void ButtonDialog::Command1_Click() { Text2 = FileChooser::Open("Open File", "(*.qzl)|*.qzl"); }

void ButtonDialog::Option1_Click() {
    Option2 = false;
    layout = Layout::SampleAbsolute;
}

void ButtonDialog::Option2_Click() {
    Option2 = true;
    layout = Layout::SampleRelative;
}

bool ButtonDialog::Command2_Click() {
    const std::string caption = TrimmedText::Blanks(Text1);
    const int16_t pathType = Option2 ? kRelativePath : kAbsolutePath;
    const std::string path = TrimmedText::Blanks(Option2 ? Text3 : Text2);
    if (edited_) {
        if (!NewButton::StillThere(edited_)) {
            edited_.reset();
            return false;
        }
        // The kind, list, place and flags stay; a show/hide button's path is the empty box.
        NewButton::Change(edited_, [&](CButton& b) {
            b.Label = caption;
            b.Para1 = path;
            b.PathType = pathType;
        });
        return true;
    }
    switch (mintBTType) {
        case kShowHideButton: NewButton::Add(kShowHideButton, caption, DocumentQueries::GetSelIDs()); break;
        case kLinkButton: NewButton::Add(kLinkButton, caption, {}, kAbsolutePath, path); break;
        case kSampleButton: NewButton::Add(kSampleButton, caption, {}, pathType, path); break;
        default: Doc().gEditMode = 0; break;
    }
    return true;
}

void ButtonDialog::Command3_Click() {
    edited_.reset();
    Doc().gEditMode = 0;
}
