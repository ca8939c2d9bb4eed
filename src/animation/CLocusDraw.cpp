// The locus on screen: its trace as thin smoothed segments.
#include "animation/CLocus.h"

#include "document/DocumentContainer.h"
#include "figures/DrawMode.h"
#include "scene/ColorHelpers.h"
#include "scene/VertexPieces.h"

namespace {

int32_t ColourOf(int32_t drawMode, int32_t own) {
    constexpr int32_t kBlue = 0xFF0000, kGreen = 0x00FF00;
    switch (drawMode) {
        case DrawMode::Own: return own;
        case DrawMode::Selected: return kBlue;
        case DrawMode::Erased: return Doc().canvas.gBackColor;
        case DrawMode::Hover: return kGreen;
        default: return 0;
    }
}

// The slot the segment from slot k ends on: the last segment closes on slot 0 once slot 0 is
// recorded, as if slot 0 stood in slot `steps`.
int32_t EndSlot(const CLocus& locus, int32_t k, int32_t steps) {
    return k + 1 == steps && locus.Recorded(0) ? 0 : k + 1;
}

}  // namespace

// A slot not yet recorded reads as the origin: no segment reaches into it.
bool CLocus::SegmentDrawn(int32_t k, int32_t steps) const {
    return Held(k) && Held(EndSlot(*this, k, steps));
}

Position CLocus::SegmentEnd(int32_t k, int32_t steps) const { return Slot(EndSlot(*this, k, steps)); }

CLocus::Drawing CLocus::DrawingNow() const {
    Drawing drawing;
    const int32_t steps = PlayerSteps();
    // A locus whose player is gone has nothing its trace could be measured by.
    if (Hide || steps < 0) return drawing;
    drawing.shown = true;
    drawing.colour = ColourOf(DrawMode, ForeColor);
    for (int32_t k = 0; k < steps; ++k) {
        if (!SegmentDrawn(k, steps)) continue;
        const Position from = Slot(k);
        const Position to = SegmentEnd(k, steps);
        drawing.segments.push_back({from.x, from.y, from.z, to.x, to.y, to.z});
    }
    return drawing;
}

void CLocus::Emit(const Drawing& drawing, VertexPieces& out) {
    if (!drawing.shown || drawing.segments.empty()) return;
    float red = 0, green = 0, blue = 0;
    Colours::SplitColor(drawing.colour, red, green, blue);
    out.Use(DrawState::Lines(1));
    out.Colour(red, green, blue);
    for (const auto& s : drawing.segments) {
        out.Add(s[0], s[1], s[2]);
        out.Add(s[3], s[4], s[5]);
    }
}

void CLocus::Draw() const {
    VertexPieces pieces;
    Emit(DrawingNow(), pieces);
    pieces.Draw();
}
