// The View Setting dialog's logic.
#include "scene/ViewSettingDialog.h"

#include "common/ShownNumber.h"
#include "document/DerivationOrder.h"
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
    const char* captions[] = {"Min x", "Max x", "Min y", "Max y", "Min z", "Max z"};
    for (size_t i = 0; i < Bounds.size(); ++i)
        if (!DialogFields::ReadCleaned(captions[i], ExpressionText::CleanNumberText, Bounds[i], values[i])) return false;
    // Sampling keeps only what lies within each interval: an empty one would hide every curve.
    for (size_t i = 0; i < values.size(); i += 2)
        if (!(values[i] < values[i + 1]))
            return DialogFields::RefuseIllegalData(
                DialogFields::MustBe(captions[i], std::string("less than \"") + captions[i + 1] + '"'));
    SceneView& view = *Doc().sceneView;
    if (Projection == 1 || Projection == 2) view.gView.ProjectType = Projection;
    const auto intervals = Intervals(view);
    bool moved = false;
    for (size_t i = 0; i < values.size(); ++i) {
        moved = moved || *intervals[i] != values[i];
        *intervals[i] = values[i];
    }
    // What is shown is sampled within the intervals that hold, as opening the document samples it.
    if (moved) DerivationOrder::OfDocument().ResampleUnwritten();
    return true;
}
