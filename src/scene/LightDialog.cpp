// The Light Properties dialog's logic.
#include "scene/LightDialog.h"

#include "common/ShownNumber.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "scene/SceneView.h"

namespace {

// Moves the scene's light into the dialog's text boxes and back. Both directions go through
// Fields, whose pointers into the light fix the order of the sixteen values, so loading and
// applying cannot disagree. Ok parses into a local array first and writes to the light after the
// last box has passed.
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
    Enabled = light.Enabled;
    TwoSides = light.TwoSides != 0;
    GlobalAmbient = light.GlobalAmbient != 0;
    const auto fields = Fields(light);
    for (size_t i = 0; i < Values.size(); ++i) Values[i] = ShownNumber::Format(*fields[i]);
}

bool LightDialog::Ok() {
    std::array<float, 16> numbers{};
    const char* frames[] = {"Light Position", "Diffuse light color", "Ambient light color", "Specular light color"};
    const char* positions[] = {"X", "Y", "Z", "W"};
    const char* colours[] = {"R", "G", "B", "A"};
    for (size_t i = 0; i < Values.size(); ++i) {
        // i / 4 picks the group and i % 4 the component: box 6 gives "Diffuse light color B".
        const std::string caption = std::string(frames[i / 4]) + " " + (i < 4 ? positions : colours)[i % 4];
        // Leaving here is harmless to the scene, as the light has not been touched yet.
        if (!DialogFields::ReadNumber(caption, Values[i], numbers[i])) return false;
    }
    Lighting& light = Doc().sceneView->gLight;
    light.Enabled = Enabled;
    light.TwoSides = TwoSides ? 1 : 0;
    light.GlobalAmbient = GlobalAmbient ? 1 : 0;
    const auto fields = Fields(light);
    for (size_t i = 0; i < numbers.size(); ++i) *fields[i] = numbers[i];
    return true;
}
