// Outline colour and style by draw mode.
#include "figures/OutlineLook.h"

#include "document/DocumentContainer.h"
#include "figures/DrawMode.h"

namespace OutlineLook {

// Colours are packed with red in the low byte, which is why 0x0000FF is red. Every branch writes
// both outputs, so a caller need not initialise them; the figure's own colour and style count only
// in DrawMode::Own.
void Choose(int32_t drawMode, int32_t ownColour, int32_t ownStyle, int32_t& colour, int32_t& style) {
    constexpr int32_t kRed = 0x0000FF;
    constexpr int32_t kGreen = 0x00FF00;
    switch (drawMode) {
        case DrawMode::Own: colour = ownColour; style = ownStyle; break;
        case DrawMode::Selected: colour = kRed; style = 1; break;
        case DrawMode::Erased: colour = Doc().canvas.gBackColor; style = 1; break;
        case DrawMode::Hover: colour = kGreen; style = 1; break;
        default: colour = 0; style = 0; break;
    }
}

}  // namespace OutlineLook
