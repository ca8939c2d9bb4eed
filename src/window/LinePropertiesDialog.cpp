// The line property dialog's logic.
#include "window/LinePropertiesDialog.h"

#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "window/EditedObject.h"

void LinePropertiesDialog::Form_Load() {
    Combo1Index = 0;
    Combo2Text = "2";
    if (!DialogFields::EditsExisting("LN")) return;
    const auto line = DocumentQueries::ElementWithID(Doc().gLines, Doc().gEditID);
    if (!line) return;
    Text1 = line->LLabel;
    Check1 = line->HideLabel;
    Check2 = line->Hide;
    Kind = line->lt;
    SwatchColour = line->ForeColor;
    Combo2Text = std::to_string(static_cast<int32_t>(line->GELineWidth()));
    Combo1Index = DialogFields::PositionOf(line->GELineStyle, DialogFields::LineStyles());
}

bool LinePropertiesDialog::Command1_Click() {
    int16_t width = 0;
    if (!DialogFields::ReadWidth(Combo2Text, width)) return DialogFields::RefuseIllegalData();
    if (!DialogFields::EditsKind("LN")) return true;
    EditedObject::WriteBack(Doc().gLines, Doc().gSelLines, [&](CLine& target) {
        target.LLabel = Text1;
        target.HideLabel = Check1;
        target.Hide = Check2;
        target.ForeColor = SwatchColour;
        target.SetGELineWidth(width);
        if (Combo1Index >= 0) target.GELineStyle = Combo1Index + 1;
        if (Kind >= 1 && Kind <= 4) target.lt = Kind;
    });
    return true;
}
