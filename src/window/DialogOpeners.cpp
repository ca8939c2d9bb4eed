// Openers of the style, view and calculator dialogs.
#include "window/DialogOpeners.h"

#include "document/DocumentContainer.h"
#include "document/SelectionByID.h"
#include "document/SelectionCounts.h"
#include "scene/SceneView.h"

#include <string_view>

namespace {

// Turns menu commands into modal dialogs. The openers first look at the selection or the
// document's dimension where that decides the form, then pass its name to ShowModal. Dialogs that
// edit or create an object learn which from gEditMode and gEditID, so those are set before the
// dialog is shown.
bool ShowModal(const char* form) { return Ui().ShowDialog(form, true); }

bool TagIn(std::string_view tag, std::initializer_list<std::string_view> tags) {
    for (std::string_view candidate : tags)
        if (candidate == tag) return true;
    return false;
}

}  // namespace

namespace DialogOpeners {

void EditPoint() {
    if (DocumentQueries::SelPointCount() > 0) ShowModal("PointStyleDialog");
}

void EditLine() {
    if (DocumentQueries::SelLineCount() > 0) ShowModal("LineStyleDialog");
}

void EditRegion() {
    if (DocumentQueries::SelRegionCount() > 0) ShowModal("SurfaceStyleDialog");
}

void EditProperties() {
    if (DocumentQueries::SelCount() < 1 || DocumentQueries::IsMixedSelection()) return;
    const auto ids = DocumentQueries::GetSelIDs();
    if (ids.empty()) return;
    const std::string& first = ids.front();
    // The mixed-selection test above lets the first ID's two-letter prefix stand for the whole
    // selection. The view points into ids, which outlives it.
    const std::string_view tag = std::string_view(first).substr(0, 2);
    if (tag == "PT") ShowModal("PointStyleDialog");
    else if (TagIn(tag, {"LN", "CR", "AR", "C2", "C3", "IL", "LO"})) ShowModal("LineStyleDialog");
    else if (TagIn(tag, {"RG", "SF", "SR", "SS", "FA", "RB", "SP"})) ShowModal("SurfaceStyleDialog");
    else if (tag == "AC") {
        Doc().gEditMode = 1;
        Doc().gEditID = first;
        ShowModal("PlayerSettingsDialog");
    }
}

void ViewSetting() {
    if (ShowModal("ViewSettingDialog")) Ui().RequestRedraw();
}

void Light() {
    if (ShowModal("LightDialog")) Ui().RequestRedraw();
}

void NewCurve() {
    // Mode 0 makes the dialog's Form_Load ignore whatever gEditID still holds.
    Doc().gEditMode = 0;
    ShowModal("FunctionCurveDialog");
}

void AxisProperties() {
    ShowModal(Doc().view.gDimType == 1 ? "Axis2DDialog" : "Axis3DDialog");
    SceneView& view = *Doc().sceneView;
    if (!view.gAxisDlgOK) return;
    Ui().RequestRedraw();
    // Lowered once used, so that a later Cancel does not redraw on an old OK.
    view.gAxisDlgOK = false;
}

void ExpressionCalculator() { ShowModal("CalculatorDialog"); }

}  // namespace DialogOpeners
