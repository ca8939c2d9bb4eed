// The polygon property dialog's logic.
#include "window/PolygonPropertiesDialog.h"

#include "common/ShownNumber.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "window/EditedObject.h"

// Carries a polygon's label, visibility, colour and opacity between the dialog's fields and the
// document. Form_Load fills the fields only when the edit protocol names a polygon that still
// exists. Ok checks the opacity text before it writes anything, so a refused entry leaves the
// polygon as it was.
void PolygonPropertiesDialog::Form_Load() {
    AlphaText = "0.3";
    if (!DialogFields::EditsExisting("RG")) return;
    const auto region = DocumentQueries::ElementWithID(Doc().gRegions, Doc().gEditID);
    if (!region) return;
    Label = region->Label;
    HideLabel = region->HideLabel;
    Hide = region->Hide;
    SwatchColour = region->ForeColor;
    AlphaText = ShownNumber::Format(region->Alpha);
}

bool PolygonPropertiesDialog::Ok() {
    float alpha = 0;
    if (!DialogFields::ReadNumber("Alpha", AlphaText, alpha)) return false;
    // 0 and 1 themselves pass; 1.5 is refused.
    if (alpha < 0 || alpha > 1) return DialogFields::RefuseIllegalData(DialogFields::MustBe("Alpha", "from 0 to 1"));
    // Without an edited polygon there is nothing to write, and OK just closes the dialog.
    if (!DialogFields::EditsKind("RG")) return true;
    EditedObject::WriteBack(Doc().gRegions, Doc().gSelRegions, [&](CRegion& target) {
        target.Label = Label;
        target.HideLabel = HideLabel;
        target.Hide = Hide;
        target.ForeColor = SwatchColour;
        target.Alpha = alpha;
    });
    return true;
}
