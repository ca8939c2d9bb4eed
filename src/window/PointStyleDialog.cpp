// The point style dialog's logic.
#include "window/PointStyleDialog.h"

#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "window/SelectionStyle.h"

void PointStyleDialog::Command1_Click() const {
    DocumentContainer& doc = Doc();
    DialogFields::AsOneChange([&] {
        SelectionStyle::ForSelected(doc.gSelPoints, doc.gPoints, [&](Position& point) {
            point.ForeColor = SwatchColour;
            point.Size = static_cast<int16_t>(Combo2Index + 1);
            point.Symbol = Combo1Index + 1;
        });
    });
    doc.Ui().RequestRedraw();
}
