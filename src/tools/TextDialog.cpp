// The Text dialog's logic.
#include "tools/TextDialog.h"

#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentWriter.h"
#include "document/FieldCursor.h"

#include <algorithm>
#include <cstdint>

namespace {

// Loads, publishes and cancels the values of the Text dialog. Form_Load fills the controls, Ok
// turns them into the published values and, while the edit protocol names a text, writes them into
// it too; Cancel clears them. Both ways out reset gEditMode, which ends the editing.
const char* const kGone = "The selected object is not exist.";

}  // namespace

bool TextDialog::Editing() const {
    const DocumentContainer& doc = Doc();
    return doc.gEditMode != 0 && doc.gEditID.rfind("TT", 0) == 0;
}

void TextDialog::Form_Load() {
    FontSizes.clear();
    for (int size = 1; size <= 10; ++size) FontSizes.push_back(std::to_string(size));
    FontSizeIndex = 2;
    keptSize_ = 3;
    Content.clear();
    SwatchColour = 0;
    const DocumentContainer& doc = Doc();
    if (!Editing() || !doc.gTexts.Contains(doc.gEditID)) return;
    const auto text = doc.gTexts.Item(doc.gEditID);
    Content = text->Content;
    keptSize_ = text->FontSize;
    // The list starts at size 1, so size 3 is entry 2; size 12 has no entry, and keptSize_ carries
    // it through to OK.
    FontSizeIndex = text->FontSize >= 1 && text->FontSize <= 10 ? text->FontSize - 1 : -1;
    SwatchColour = text->ForeColor;
}

int32_t TextDialog::ChosenSize() const {
    const bool chosen = FontSizeIndex >= 0 && FontSizeIndex < static_cast<int32_t>(FontSizes.size());
    return chosen ? FontSizeIndex + 1 : keptSize_;
}

bool TextDialog::Ok() {
    TextContent = std::string(FieldCursor::Trim(Content));
    const int32_t size = ChosenSize();
    // Only the published 16-bit size is clamped; the edited text gets the full value.
    TextSize = static_cast<int16_t>(std::clamp<int32_t>(size, INT16_MIN, INT16_MAX));
    TextColor = SwatchColour;
    if (!Editing()) return true;
    DocumentContainer& doc = Doc();
    if (!doc.gTexts.Contains(doc.gEditID)) {
        doc.Ui().MsgBox(kGone, UserInterface::OkOnly, "");
        doc.gEditMode = 0;
        return false;
    }
    // Taken before the write, so that comparing it with the state afterwards shows whether an undo
    // step is due.
    const std::string before = DocumentIO::GetUndoVar();
    auto write = [this, size](CText& text) {
        text.Content = TextContent;
        text.FontSize = size;
        text.ForeColor = TextColor;
    };
    const auto edited = doc.gTexts.Item(doc.gEditID);
    write(*edited);
    doc.changed.Mark(edited);
    // The selection holds its own copy of the text, which would keep the old values unless written
    // as well.
    for (const auto& copy : doc.gSelTexts)
        if (copy->ID == doc.gEditID) {
            write(*copy);
            break;
        }
    doc.gEditMode = 0;
    if (DocumentIO::GetUndoVar() != before) DocumentIO::PushUndo();
    return true;
}

void TextDialog::Cancel() {
    Doc().gEditMode = 0;
    TextContent.clear();
    TextSize = 0;
    TextColor = 0;
}
