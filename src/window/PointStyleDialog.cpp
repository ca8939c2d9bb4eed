// The point style dialog's logic.
#include "window/PointStyleDialog.h"

#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "window/SelectionStyle.h"

// Gives the document object behind each selected point the chosen colour, size and symbol inside
// one AsOneChange call, then requests a redraw.
void PointStyleDialog::Ok() const {
    DocumentContainer& doc = Doc();
    DialogFields::AsOneChange([&] {
        SelectionStyle::ForSelected(doc.gSelPoints, doc.gPoints, [&](Position& point) {
            point.ForeColor = SwatchColour;
            // The list counts from 0 and sizes count from 1, so position 1 stores size 2.
            point.Size = static_cast<int16_t>(SizeIndex + 1);
            point.Symbol = SymbolIndex + 1;
        });
    });
    doc.Ui().RequestRedraw();
}
