// The overlay's placement cursor kept clear of what stands there.
#include "document/OverlayPlacement.h"

#include "animation/PlayerWidget.h"
#include "annotations/CButton.h"
#include "annotations/OverlayBox.h"
#include "document/DocumentContainer.h"

#include <algorithm>

namespace OverlayPlacement {

namespace {

// Whether the boxes [x, x + w] × [y, y + h] and [ox, ox + ow] × [oy, oy + oh] overlap.
bool Overlap(float x, float y, float w, float h, float ox, float oy, float ow, float oh) {
    return x < ox + ow && ox < x + w && y < oy + oh && oy < y + h;
}

// Device pixels of the canvas as percent of its height; 0 for a canvas without a size.
float HeightPercent(int32_t pixels) {
    const CanvasState& canvas = Doc().canvas;
    const double height = canvas.logicalHeight * canvas.devicePixelRatio;
    return height > 0 ? float(pixels / height * 100) : 0;
}

}  // namespace

Extent NoteExtent() {
    const CanvasState& canvas = Doc().canvas;
    return {OverlayBox::kWidth, HeightPercent(canvas.textDescent),
            std::max(OverlayBox::kHeight, HeightPercent(canvas.textAscent))};
}

Extent ButtonExtent(float width) { return {width, 0, CButton::kHeight}; }

bool Taken(float x, float y, const Extent& extent) {
    const DocumentContainer& d = Doc();
    const float bottom = y - extent.below, height = extent.below + extent.above;
    const auto on = [&](float ox, float oy, const Extent& other) {
        return Overlap(x, bottom, extent.width, height, ox, oy - other.below, other.width, other.below + other.above);
    };
    const Extent note = NoteExtent();
    for (const auto& n : d.gNotes)
        if (on(n->PosX, n->PosY, note)) return true;
    for (const auto& text : d.gTexts) {
        const OverlayBox::Size box = text->Box();
        if (on(text->PosX, text->PosY, {box.width, box.below, box.height})) return true;
    }
    for (const auto& button : d.gButtons)
        if (on(button->PosX, button->PosY, ButtonExtent(button->Width()))) return true;
    for (const auto& player : d.gPlayers)
        if (PlayerWidget::Covers(*player, x, bottom, extent.width, height)) return true;
    return false;
}

void LowerCursor(const Extent& extent, float step) {
    float& y = Doc().gNotePosY;
    while (Taken(Doc().gNotePosX, y, extent)) {
        const float lower = y - step;
        if (!(lower < y)) return;  // too far off for the step to move it
        y = lower;
    }
}

}  // namespace OverlayPlacement
