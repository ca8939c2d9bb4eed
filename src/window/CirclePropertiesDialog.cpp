// The circle property dialog's logic.
#include "window/CirclePropertiesDialog.h"

#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "window/EditedObject.h"

void CirclePropertiesDialog::Form_Load() {
    Combo1Index = 0;
    Combo2Text = "2";
    if (!DialogFields::EditsExisting("CR")) return;
    const auto circle = DocumentQueries::ElementWithID(Doc().gCircles, Doc().gEditID);
    if (!circle) return;
    Text1 = circle->CLabel;
    Check1 = circle->HideLabel;
    Check2 = circle->Hide;
    Check3 = circle->Filled;
    SwatchColour = circle->ForeColor;
    Combo2Text = std::to_string(static_cast<int32_t>(circle->GELineWidth()));
    Combo1Index = DialogFields::PositionOf(circle->GELineStyle, DialogFields::LineStyles());
}

bool CirclePropertiesDialog::Command1_Click() {
    int16_t width = 0;
    if (!DialogFields::ReadWidth(Combo2Text, width)) return DialogFields::RefuseIllegalData();
    if (!DialogFields::EditsKind("CR")) return true;
    EditedObject::WriteBack(Doc().gCircles, Doc().gSelCircles, [&](CCircle& target) {
        target.CLabel = Text1;
        target.HideLabel = Check1;
        target.Hide = Check2;
        target.Filled = Check3;
        target.ForeColor = SwatchColour;
        target.SetGELineWidth(width);
        if (Combo1Index >= 0) target.GELineStyle = Combo1Index + 1;
    });
    return true;
}
