// The overlay's placement cursor kept clear of what stands there.
#include "document/OverlayPlacement.h"

#include "animation/PlayerWidget.h"
#include "annotations/OverlayBox.h"
#include "document/DocumentContainer.h"

namespace OverlayPlacement {

namespace {

// Whether the boxes [x, x + w] × [y, y + h] and [ox, ox + ow] × [oy, oy + oh] overlap.
bool Overlap(float x, float y, float w, float h, float ox, float oy, float ow, float oh) {
    return x < ox + ow && ox < x + w && y < oy + oh && oy < y + h;
}

}  // namespace

bool Taken(float x, float y, float width, float height) {
    const DocumentContainer& d = Doc();
    using OverlayBox::kHeight, OverlayBox::kWidth;
    for (const auto& note : d.gNotes)
        if (Overlap(x, y, width, height, note->PosX, note->PosY, kWidth, kHeight)) return true;
    for (const auto& text : d.gTexts) {
        const OverlayBox::Size box = text->Box();
        if (Overlap(x, y, width, height, text->PosX, text->PosY, box.width, box.height)) return true;
    }
    for (const auto& button : d.gButtons)
        if (Overlap(x, y, width, height, button->PosX, button->PosY, button->Width(), CButton::kHeight)) return true;
    for (const auto& player : d.gPlayers)
        if (PlayerWidget::Covers(*player, x, y, width, height)) return true;
    return false;
}

void LowerCursor(float width, float height, float step) {
    float& y = Doc().gNotePosY;
    while (Taken(Doc().gNotePosX, y, width, height)) {
        const float lower = y - step;
        if (!(lower < y)) return;  // too far off for the step to move it
        y = lower;
    }
}

}  // namespace OverlayPlacement
