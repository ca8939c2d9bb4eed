// The note: drawing what its last computation left.
#include "annotations/CNote.h"

#include "annotations/OverlayBox.h"
#include "scene/GLText.h"

namespace {

constexpr float kCaptionDepth = 0.1f;
constexpr int32_t kCaptionColour = 0;  // black

}  // namespace

void CNote::Draw() const {
    if (Hide) return;
    if (!Caption.empty()) GlText::DrawGLText(PosX, PosY, kCaptionDepth, Caption, kCaptionColour);
    if (Selected) OverlayBox::DrawFrame(PosX, PosY);
}
