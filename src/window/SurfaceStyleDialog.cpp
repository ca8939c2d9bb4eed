// The region style dialog's logic.
#include "window/SurfaceStyleDialog.h"

#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "window/SelectionStyle.h"

// Applies one opacity, and for some kinds a colour too, to the document objects behind the
// selection. The fill lambda sets ForeColor and Alpha, while opacity sets only TransAlpha. All the
// walks run inside one AsOneChange call.
void SurfaceStyleDialog::Ok() const {
    DocumentContainer& doc = Doc();
    // Position 3 gives 0.3. The cast comes before the division, because 3 / 10 in integers would
    // be 0.
    const float alpha = static_cast<float>(AlphaIndex) / 10;
    auto fill = [&](auto& object) {
        object.ForeColor = SwatchColour;
        object.Alpha = alpha;
    };
    auto opacity = [&](auto& object) { object.TransAlpha = alpha; };
    DialogFields::AsOneChange([&] {
        using SelectionStyle::ForSelected;
        ForSelected(doc.gSelRegions, doc.gRegions, fill);
        // The filter reads the selected copy, not the document's object; graphs with another
        // GraphType are passed over.
        ForSelected(doc.gSelSurfaces, doc.gSurfaces, [](const CSurface& copy) { return copy.GraphType == 2; },
                    opacity);
        ForSelected(doc.gSelRotationSurfaces, doc.gRotationSurfaces, opacity);
        ForSelected(doc.gSelExtrudedSurfaces, doc.gExtrudedSurfaces, opacity);
        ForSelected(doc.gSelSectorSurfaces, doc.gSectorSurfaces, fill);
        ForSelected(doc.gSelRibbonSurfaces, doc.gRibbonSurfaces, fill);
        ForSelected(doc.gSelSpheres, doc.gSpheres, fill);
    });
    doc.Ui().RequestRedraw();
}
