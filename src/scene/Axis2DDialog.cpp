// The 2D axis dialog's logic.
#include "scene/Axis2DDialog.h"

#include "common/ShownNumber.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "scene/SceneView.h"

namespace {

bool ReadRatio(const std::string& text, float& ratio) { return ShownNumber::ReadSingle(text, ratio) && ratio > 0; }

}  // namespace

void Axis2DDialog::Form_Load() {
    const DocumentContainer& doc = Doc();
    const SceneView& view = *doc.sceneView;
    const AxisStyle& axis = view.gAxis;
    ScaleType = view.gScaleType;
    if (ScaleType == 3) {
        Text1 = ShownNumber::Format(view.gScaleRatioX);
        Text2 = ShownNumber::Format(view.gScaleRatioY);
    }
    Check1 = axis.Show;
    Combo1Text = std::to_string(axis.AxisWidth);
    Check2 = axis.ShowprimaryGrid;
    Check3 = axis.ShowSecondaryGrid;
    Check4 = axis.ShowBackground;
    Check5 = axis.ShowSecondaryLabel;
    Check6 = axis.ShowPI;
    Check7 = axis.ShowShadow;
    Check8 = axis.BetterFonts;
    Check9 = doc.view.gShowLegend;
    Colour = {axis.AxisColor, axis.PriGridColor, axis.SecGridColor, axis.BackColor, axis.BackColor2};
    SelStyle = axis.BackStyle;
}

bool Axis2DDialog::Command1_Click() {
    int32_t width = 0;
    if (!ShownNumber::ReadWhole(Combo1Text, 1, 5, width)) return DialogFields::RefuseIllegalData();
    float ratioX = 0, ratioY = 0;
    if (ScaleType == 3 && !(ReadRatio(Text1, ratioX) && ReadRatio(Text2, ratioY)))
        return DialogFields::RefuseIllegalData();
    DocumentContainer& doc = Doc();
    SceneView& view = *doc.sceneView;
    AxisStyle& axis = view.gAxis;
    view.gAxisDlgOK = true;
    view.gScaleType = ScaleType;
    if (ScaleType == 3) {
        view.gScaleRatioX = ratioX;
        view.gScaleRatioY = ratioY;
    }
    axis.Show = Check1;
    axis.AxisColor = Colour[0];
    axis.AxisWidth = width;
    axis.ShowprimaryGrid = Check2;
    axis.ShowSecondaryGrid = Check3;
    axis.ShowBackground = Check4;
    axis.ShowSecondaryLabel = Check5;
    axis.ShowPI = Check6;
    axis.ShowShadow = Check7;
    axis.BetterFonts = Check8;
    doc.view.gShowLegend = Check9;
    if (SelStyle < 1 || SelStyle > kStyles) SelStyle = 2;
    axis.PriGridColor = Colour[1];
    axis.SecGridColor = Colour[2];
    axis.BackColor = Colour[3];
    axis.BackColor2 = Colour[4];
    axis.BackStyle = SelStyle;
    return true;
}

void Axis2DDialog::Command2_Click() { Doc().sceneView->gAxisDlgOK = false; }
