// The colouring animation dialog's swatches.
#include "window/ColoringDialog.h"

#include "animation/ColourBlend.h"
#include "common/UserInterface.h"

namespace {

void Choose(int32_t& swatch) {
    int32_t chosen = swatch;
    if (Ui().ChooseColor(chosen)) swatch = chosen;
}

}  // namespace

void ColoringDialog::Picture1_Click() { Choose(Picture1); }

void ColoringDialog::Picture2_Click() { Choose(Picture2); }

void ColoringDialog::ShowOwn(const CAnimation& animation) {
    Picture1 = ColourBlend::FromSingle(animation.RangeFrom1);
    Picture2 = ColourBlend::FromSingle(animation.RangeTo1);
}

void ColoringDialog::WriteOwn(CAnimation& animation, bool made) const {
    animation.RangeFrom1 = static_cast<float>(Picture1);
    animation.RangeTo1 = static_cast<float>(Picture2);
    if (!made && objects.empty()) animation.Note = "color animation";
}
