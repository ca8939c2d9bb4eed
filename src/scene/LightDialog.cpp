// The Light Properties dialog's logic.
#include "scene/LightDialog.h"

#include "common/ShownNumber.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "scene/SceneView.h"

namespace {

std::array<float*, 16> Fields(Lighting& light) {
    std::array<float*, 16> fields{};
    for (size_t i = 0; i < 4; ++i) {
        fields[i] = &light.Position[i];
        fields[4 + i] = &light.Diffuse[i];
        fields[8 + i] = &light.Amission[i];
        fields[12 + i] = &light.Specular[i];
    }
    return fields;
}

}  // namespace

void LightDialog::Form_Load() {
    Lighting& light = Doc().sceneView->gLight;
    Check1 = light.Enabled;
    Check2 = light.TwoSides != 0;
    Check3 = light.GlobalAmbient != 0;
    const auto fields = Fields(light);
    for (size_t i = 0; i < Text.size(); ++i) Text[i] = ShownNumber::Format(*fields[i]);
}

bool LightDialog::Command1_Click() {
    std::array<float, 16> values{};
    for (size_t i = 0; i < Text.size(); ++i)
        if (!ShownNumber::ReadSingle(Text[i], values[i])) return DialogFields::RefuseIllegalData();
    Lighting& light = Doc().sceneView->gLight;
    light.Enabled = Check1;
    light.TwoSides = Check2 ? 1 : 0;
    light.GlobalAmbient = Check3 ? 1 : 0;
    const auto fields = Fields(light);
    for (size_t i = 0; i < values.size(); ++i) *fields[i] = values[i];
    return true;
}
