// The circle property dialog's logic.
#include "window/CirclePropertiesDialog.h"

#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "window/EditedObject.h"

// Loads the circle named by gEditID into the dialog's fields and, on OK, writes them back through
// EditedObject::WriteBack, which is handed both the document's and the selection's circles. If no
// existing circle is edited, or the ID finds none, the fields keep their defaults.
void CirclePropertiesDialog::Form_Load() {
    StyleIndex = 0;
    WidthText = "2";
    if (!DialogFields::EditsExisting("CR")) return;
    const auto circle = DocumentQueries::ElementWithID(Doc().gCircles, Doc().gEditID);
    if (!circle) return;
    Label = circle->CLabel;
    HideLabel = circle->HideLabel;
    Hide = circle->Hide;
    Filled = circle->Filled;
    SwatchColour = circle->ForeColor;
    WidthText = std::to_string(static_cast<int32_t>(circle->GELineWidth()));
    StyleIndex = DialogFields::PositionOf(circle->GELineStyle, DialogFields::LineStyles());
}

bool CirclePropertiesDialog::Ok() {
    int16_t width = 0;
    // Checking the width first means a bad entry returns before any field of the circle has
    // changed.
    if (!DialogFields::ReadWidth("Width", WidthText, width)) return false;
    if (!DialogFields::EditsKind("CR")) return true;
    EditedObject::WriteBack(Doc().gCircles, Doc().gSelCircles, [&](CCircle& target) {
        target.CLabel = Label;
        target.HideLabel = HideLabel;
        target.Hide = Hide;
        target.Filled = Filled;
        target.ForeColor = SwatchColour;
        target.SetGELineWidth(width);
        // The list position is one less than the stored style, so position 0 is stored as 1; a
        // negative position leaves the style alone.
        if (StyleIndex >= 0) target.GELineStyle = StyleIndex + 1;
    });
    return true;
}
