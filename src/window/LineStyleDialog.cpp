// The line style dialog's logic.
#include "window/LineStyleDialog.h"

#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "window/SelectionStyle.h"

// Gives the selected line-like objects one look as a single change, then asks for a redraw. Lines,
// circles and arcs share the outline helper for style and width and differ only in the field that
// holds their colour. Curves take colour and width, while intersection lines and loci take the
// colour alone.
void LineStyleDialog::Ok() const {
    DocumentContainer& doc = Doc();
    // List positions count from 0 but the stored values from 1, so the defaults 0 and 1 give style
    // 1 and width 2.
    const int32_t style = StyleIndex + 1;
    const int32_t width = WidthIndex + 1;
    auto outline = [&](auto& figure) {
        figure.SetGELineWidth(static_cast<float>(width));
        figure.GELineStyle = style;
    };
    DialogFields::AsOneChange([&] {
        using SelectionStyle::ForSelected;
        ForSelected(doc.gSelLines, doc.gLines, [&](CLine& line) {
            line.ForeColor = SwatchColour;
            outline(line);
        });
        ForSelected(doc.gSelCircles, doc.gCircles, [&](CCircle& circle) {
            circle.ForeColor = SwatchColour;
            outline(circle);
        });
        ForSelected(doc.gSelArcs, doc.gArcs, [&](CArc& arc) {
            arc.GEColor = SwatchColour;
            outline(arc);
        });
        // A curve takes the style on its own line.
        ForSelected(doc.gSelFunCurves, doc.gFunCurves, [&](CFunCurve& curve) {
            curve.LineColor = SwatchColour;
            curve.LineWidth = width;
        });
        // The extra test limits this to selected surfaces of GraphType 1; other selected surfaces
        // keep their colour and width.
        ForSelected(doc.gSelSurfaces, doc.gSurfaces, [](const CSurface& copy) { return copy.GraphType == 1; },
                    [&](CSurface& curve) {
                        curve.LineColor = SwatchColour;
                        curve.LineWidth = width;
                    });
        ForSelected(doc.gSelIntersectionLines, doc.gIntersectionLines, [&](CIntersectionLine& line) { line.ForeColor = SwatchColour; });
        ForSelected(doc.gSelLoci, doc.gLoci, [&](CLocus& locus) { locus.ForeColor = SwatchColour; });
    });
    doc.Ui().RequestRedraw();
}
