// The arc property dialog's logic.
#include "window/ArcPropertiesDialog.h"

#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "window/EditedObject.h"

void ArcPropertiesDialog::Form_Load() {
    Combo1Index = 0;
    Combo2Text = "2";
    if (!DialogFields::EditsExisting("AR")) return;
    const auto arc = DocumentQueries::ElementWithID(Doc().gArcs, Doc().gEditID);
    if (!arc) return;
    Text1 = arc->Label;
    Check1 = arc->HideLabel;
    Check2 = arc->Hide;
    Kind = arc->AT;
    SwatchColour = arc->GEColor;
    Combo2Text = std::to_string(static_cast<int32_t>(arc->GELineWidth()));
    Combo1Index = DialogFields::PositionOf(arc->GELineStyle, DialogFields::LineStyles());
}

bool ArcPropertiesDialog::Command1_Click() {
    int16_t width = 0;
    if (!DialogFields::ReadWidth(Combo2Text, width)) return DialogFields::RefuseIllegalData();
    if (!DialogFields::EditsKind("AR")) return true;
    EditedObject::WriteBack(Doc().gArcs, Doc().gSelArcs, [&](CArc& target) {
        target.Label = Text1;
        target.HideLabel = Check1;
        target.Hide = Check2;
        target.GEColor = SwatchColour;
        target.SetGELineWidth(width);
        if (Combo1Index >= 0) target.GELineStyle = Combo1Index + 1;
        if (Kind >= 1 && Kind <= 3) target.AT = Kind;
    });
    return true;
}
