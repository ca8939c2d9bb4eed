// The note: drawing what its last computation left.
#include "annotations/CNote.h"

#include "annotations/OverlayBox.h"
#include "scene/GLText.h"

namespace {

constexpr float kTextDepth = 0.1f;
constexpr int32_t kBlack = 0;

}  // namespace

void CNote::Draw() const {
    if (Hide) return;
    if (!Caption.empty()) GlText::DrawGLText(PosX, PosY, kTextDepth, Caption, kBlack);
    if (Selected) OverlayBox::DrawFrame(PosX, PosY);
}
