// The line property dialog's logic.
#include "window/LinePropertiesDialog.h"

#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "window/EditedObject.h"

// Carries one line's properties between the document and the dialog's fields. Form_Load fills the
// fields when an existing line is edited and otherwise sets only the default style and width. Ok
// checks the width before it writes anything, then hands the changes to WriteBack with both the
// line list and the selection list.
void LinePropertiesDialog::Form_Load() {
    StyleIndex = 0;
    WidthText = "2";
    if (!DialogFields::EditsExisting("LN")) return;
    const auto line = DocumentQueries::ElementWithID(Doc().gLines, Doc().gEditID);
    if (!line) return;
    Label = line->LLabel;
    HideLabel = line->HideLabel;
    Hide = line->Hide;
    Kind = line->lt;
    SwatchColour = line->ForeColor;
    // The cast drops a fraction, so a width of 2.5 would show as 2.
    WidthText = std::to_string(static_cast<int32_t>(line->GELineWidth()));
    StyleIndex = DialogFields::PositionOf(line->GELineStyle, DialogFields::LineStyles());
}

bool LinePropertiesDialog::Ok() {
    int16_t width = 0;
    if (!DialogFields::ReadWidth("Width", WidthText, width)) return false;
    if (!DialogFields::EditsKind("LN")) return true;
    EditedObject::WriteBack(Doc().gLines, Doc().gSelLines, [&](CLine& target) {
        target.LLabel = Label;
        target.HideLabel = HideLabel;
        target.Hide = Hide;
        target.ForeColor = SwatchColour;
        target.SetGELineWidth(width);
        // Position 0 is stored as style 1. At -1, a style the list lacks, the line keeps the style
        // it has.
        if (StyleIndex >= 0) target.GELineStyle = StyleIndex + 1;
        if (Kind >= 1 && Kind <= 4) target.lt = Kind;
    });
    return true;
}
