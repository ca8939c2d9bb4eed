// The View Setting dialog's logic.
#include "scene/ViewSettingDialog.h"

#include "common/ShownNumber.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "expr/ExpressionText.h"
#include "scene/SceneView.h"

namespace {

std::array<float*, 6> Intervals(SceneView& view) {
    return {&view.gMinX, &view.gMaxX, &view.gMinY, &view.gMaxY, &view.gMinZ, &view.gMaxZ};
}

}  // namespace

void ViewSettingDialog::Form_Load() {
    SceneView& view = *Doc().sceneView;
    const auto intervals = Intervals(view);
    for (size_t i = 0; i < Bounds.size(); ++i) Bounds[i] = ShownNumber::Format(*intervals[i]);
    Projection = view.gView.ProjectType == 1 || view.gView.ProjectType == 2 ? view.gView.ProjectType : 0;
}

bool ViewSettingDialog::Ok() {
    std::array<float, 6> values{};
    for (size_t i = 0; i < Bounds.size(); ++i) {
        std::string input = Bounds[i], cleaned;
        if (ExpressionText::CleanNumberText(input, cleaned) && ShownNumber::ReadSingle(cleaned, values[i])) {
            Bounds[i] = cleaned;
            continue;
        }
        // The cleaner refuses the "+" of an exponent the box itself shows ("1E+07").
        if (ShownNumber::ReadSingle(Bounds[i], values[i])) continue;
        return DialogFields::RefuseIllegalData();
    }
    SceneView& view = *Doc().sceneView;
    if (Projection == 1 || Projection == 2) view.gView.ProjectType = Projection;
    const auto intervals = Intervals(view);
    for (size_t i = 0; i < values.size(); ++i) *intervals[i] = values[i];
    return true;
}
