// The arc property dialog's logic.
#include "window/ArcPropertiesDialog.h"

#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "window/EditedObject.h"

// Fills the dialog's fields from the arc named by gEditID and, on OK, carries them back through
// EditedObject::WriteBack, which is handed both the document's and the selection's arcs. The
// defaults set first stay in place when no existing arc is edited or the ID finds none.
void ArcPropertiesDialog::Form_Load() {
    StyleIndex = 0;
    WidthText = "2";
    if (!DialogFields::EditsExisting("AR")) return;
    const auto arc = DocumentQueries::ElementWithID(Doc().gArcs, Doc().gEditID);
    if (!arc) return;
    Label = arc->Label;
    HideLabel = arc->HideLabel;
    Hide = arc->Hide;
    Kind = arc->AT;
    SwatchColour = arc->GEColor;
    WidthText = std::to_string(static_cast<int32_t>(arc->GELineWidth()));
    StyleIndex = DialogFields::PositionOf(arc->GELineStyle, DialogFields::LineStyles());
}

bool ArcPropertiesDialog::Ok() {
    int16_t width = 0;
    // The width is read before anything is written, so a refused entry leaves the arc untouched
    // and the dialog open.
    if (!DialogFields::ReadWidth("Width", WidthText, width)) return false;
    if (!DialogFields::EditsKind("AR")) return true;
    EditedObject::WriteBack(Doc().gArcs, Doc().gSelArcs, [&](CArc& target) {
        target.Label = Label;
        target.HideLabel = HideLabel;
        target.Hide = Hide;
        target.GEColor = SwatchColour;
        target.SetGELineWidth(width);
        // Stored styles count from 1 and list positions from 0, so position 2 is stored as 3; -1
        // keeps the arc's own style.
        if (StyleIndex >= 0) target.GELineStyle = StyleIndex + 1;
        if (Kind >= 1 && Kind <= 3) target.AT = Kind;
    });
    return true;
}
