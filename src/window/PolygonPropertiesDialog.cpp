// The polygon property dialog's logic.
#include "window/PolygonPropertiesDialog.h"

#include "common/ShownNumber.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "window/EditedObject.h"

void PolygonPropertiesDialog::Form_Load() {
    Combo1Text = "0.3";
    if (!DialogFields::EditsExisting("RG")) return;
    const auto region = DocumentQueries::ElementWithID(Doc().gRegions, Doc().gEditID);
    if (!region) return;
    Text1 = region->Label;
    Check1 = region->HideLabel;
    Check2 = region->Hide;
    SwatchColour = region->ForeColor;
    Combo1Text = ShownNumber::Format(region->Alpha);
}

bool PolygonPropertiesDialog::Command1_Click() {
    float alpha = 0;
    if (!ShownNumber::ReadSingle(Combo1Text, alpha) || alpha < 0 || alpha > 1)
        return DialogFields::RefuseIllegalData();
    if (!DialogFields::EditsKind("RG")) return true;
    EditedObject::WriteBack(Doc().gRegions, Doc().gSelRegions, [&](CRegion& target) {
        target.Label = Text1;
        target.HideLabel = Check1;
        target.Hide = Check2;
        target.ForeColor = SwatchColour;
        target.Alpha = alpha;
    });
    return true;
}
