// The 2D axis dialog's logic.
#include "scene/Axis2DDialog.h"

#include "common/ShownNumber.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "scene/SceneView.h"

// Carries the 2D axis choices between the document and the dialog's fields. Form_Load copies the
// scene view's scales and axis style, with the document view's axis and legend flags, into the
// fields. Ok first reads the number texts into locals and writes to the document only once they
// have all passed, so a refused entry changes nothing there. Ok and Cancel leave their outcome in
// gAxisDlgOK.
void Axis2DDialog::Form_Load() {
    const DocumentContainer& doc = Doc();
    const SceneView& view = *doc.sceneView;
    const AxisStyle& axis = view.gAxis;
    ScaleType = view.gScaleType;
    if (ScaleType == 3) {
        RatioX = ShownNumber::Format(view.gScaleRatioX);
        RatioY = ShownNumber::Format(view.gScaleRatioY);
    }
    ShowAxis = doc.view.gShowAxis;  // the toolbar's axis button shows the same state
    AxisWidth = std::to_string(axis.AxisWidth);
    ShowPrimaryGrid = axis.ShowprimaryGrid;
    ShowSecondaryGrid = axis.ShowSecondaryGrid;
    ShowBackground = axis.ShowBackground;
    ShowSecondaryTicks = axis.ShowSecondaryLabel;
    UsePi = axis.ShowPI;
    ShowShadow = axis.ShowShadow;
    BetterFonts = axis.BetterFonts;
    ShowLegend = doc.view.gShowLegend;
    // Ok unpacks the colours by these same positions, so both orders have to change together.
    Colour = {axis.AxisColor, axis.PriGridColor, axis.SecGridColor, axis.BackColor, axis.BackColor2};
    SelStyle = axis.BackStyle;
}

bool Axis2DDialog::Ok() {
    int32_t width = 0;
    if (!DialogFields::ReadWhole("Width", AxisWidth, 1, 5, width)) return false;
    // The ratio texts are read only with custom scales, so a bad text left in the disabled boxes
    // cannot block OK.
    float ratioX = 0, ratioY = 0;
    if (ScaleType == 3 && !(DialogFields::ReadPositive("Ratio x", RatioX, ratioX) &&
                            DialogFields::ReadPositive("Ratio y", RatioY, ratioY)))
        return false;
    DocumentContainer& doc = Doc();
    SceneView& view = *doc.sceneView;
    AxisStyle& axis = view.gAxis;
    view.gAxisDlgOK = true;
    view.gScaleType = ScaleType;
    if (ScaleType == 3) {
        view.gScaleRatioX = ratioX;
        view.gScaleRatioY = ratioY;
    }
    axis.Show = doc.view.gShowAxis = ShowAxis;
    axis.AxisColor = Colour[0];
    axis.AxisWidth = width;
    axis.ShowprimaryGrid = ShowPrimaryGrid;
    axis.ShowSecondaryGrid = ShowSecondaryGrid;
    axis.ShowBackground = ShowBackground;
    axis.ShowSecondaryLabel = ShowSecondaryTicks;
    axis.ShowPI = UsePi;
    axis.ShowShadow = ShowShadow;
    axis.BetterFonts = BetterFonts;
    doc.view.gShowLegend = ShowLegend;
    // A style outside 1 to 19, such as 0 or 20, becomes 2 in the field too, before it is stored.
    if (SelStyle < 1 || SelStyle > kStyles) SelStyle = 2;
    axis.PriGridColor = Colour[1];
    axis.SecGridColor = Colour[2];
    axis.BackColor = Colour[3];
    axis.BackColor2 = Colour[4];
    axis.BackStyle = SelStyle;
    return true;
}

void Axis2DDialog::Cancel() { Doc().sceneView->gAxisDlgOK = false; }
