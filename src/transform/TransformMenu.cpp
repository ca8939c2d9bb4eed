// Openers of the four transformation dialogs.
#include "transform/TransformMenu.h"

#include "document/DocumentContainer.h"
#include "transform/TransformCodes.h"

namespace {

// Stores the animation kind in gAniType before the dialog is shown. AniType has no value for a
// reflection, so that command stores Translation.
void Open(AniType aniType, const char* form) {
    Doc().gAniType = static_cast<int32_t>(aniType);
    Ui().ShowDialog(form, false);
}

}  // namespace

namespace TransformMenu {

void Translation() { Open(AniType::Translation, kTranslateForm); }
void Rotation() { Open(AniType::Rotation, kRotateForm); }
void Scaling() { Open(AniType::Scaling, kScaleForm); }
void Reflection() { Open(AniType::Translation, kMirrorForm); }

}  // namespace TransformMenu
