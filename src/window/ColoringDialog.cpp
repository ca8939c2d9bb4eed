// The colouring animation dialog's swatches.
#include "window/ColoringDialog.h"

#include "animation/ColourBlend.h"
#include "common/UserInterface.h"

namespace {

// Lets the user pick the two swatch colours and carries them between the dialog and an animation,
// which stores them as floats.
void Choose(int32_t& swatch) {
    int32_t chosen = swatch;
    if (Ui().ChooseColor(chosen)) swatch = chosen;
}

}  // namespace

void ColoringDialog::ChooseFromColour() { Choose(FromColour); }

void ColoringDialog::ChooseToColour() { Choose(ToColour); }

void ColoringDialog::ShowOwn(const CAnimation& animation) {
    FromColour = ColourBlend::FromSingle(animation.RangeFrom1);
    ToColour = ColourBlend::FromSingle(animation.RangeTo1);
}

void ColoringDialog::WriteOwn(CAnimation& animation, bool made) const {
    // Colours up to &HFFFFFF (16777215) stay below 2^24, so the float holds them exactly.
    animation.RangeFrom1 = static_cast<float>(FromColour);
    animation.RangeTo1 = static_cast<float>(ToColour);
    if (!made && objects.empty()) animation.Note = "color animation";
}
