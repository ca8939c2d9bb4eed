// Openers of the style, view and calculator dialogs.
#include "window/DialogOpeners.h"

#include "document/DocumentContainer.h"
#include "kernel/SelectionByID.h"
#include "kernel/SelectionCounts.h"

#include <string_view>

namespace {

bool ShowModal(const char* form) { return Doc().Ui().ShowDialog(form, true); }

bool TagIn(std::string_view tag, std::initializer_list<std::string_view> tags) {
    for (std::string_view candidate : tags)
        if (candidate == tag) return true;
    return false;
}

}  // namespace

namespace DialogOpeners {

void EditPoint() {
    if (modInterDraw::SelPointCount() > 0) ShowModal("frmPointEdit");
}

void EditLine() {
    if (modInterDraw::SelLineCount() > 0) ShowModal("frmLineEdit");
}

void EditRegion() {
    if (modInterDraw::SelRegionCount() > 0) ShowModal("frmRegionEdit");
}

void EditProperties() {
    if (modInterDraw::SelCount() < 1 || modInterDraw::IsMixedSelection()) return;
    const auto ids = modInterDraw::GetSelIDs();
    if (ids.empty()) return;
    const std::string& first = ids.front();
    const std::string_view tag = std::string_view(first).substr(0, 2);
    if (tag == "PT") ShowModal("frmPointEdit");
    else if (TagIn(tag, {"LN", "CR", "AR", "C2", "C3", "IL", "LO"})) ShowModal("frmLineEdit");
    else if (TagIn(tag, {"RG", "SF", "SR", "SS", "FA", "RB", "SP"})) ShowModal("frmRegionEdit");
    else if (tag == "AC") {
        Doc().gEditMode = 1;
        Doc().gEditID = first;
        ShowModal("frmAniSetting");
    }
}

void ViewSetting() {
    if (ShowModal("frmF14")) Doc().Ui().RequestRedraw();
}

void Light() {
    if (ShowModal("frmF8")) Doc().Ui().RequestRedraw();
}

void AxisProperties() {
    ShowModal(Doc().view.gDimType == 1 ? "frmF20" : "frmF3");
    SceneView& view = Doc().sceneView;
    if (!view.gAxisDlgOK) return;
    Doc().Ui().RequestRedraw();
    view.gAxisDlgOK = false;
}

void ExpressionCalculator() { ShowModal("frmFunCal"); }

}  // namespace DialogOpeners
