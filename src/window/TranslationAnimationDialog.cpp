// The translation animation dialog's own fields.
#include "window/TranslationAnimationDialog.h"

#include "common/ShownNumber.h"
#include "document/DialogFields.h"

// Carries the three displacements between the text boxes, the parsed floats and the animation's
// RangeTo fields: ReadOwn fills the floats from the boxes, and WriteOwn stores those floats, so it
// needs a successful ReadOwn before it.
void TranslationAnimationDialog::ShowOwn(const CAnimation& animation) {
    dx = ShownNumber::Format(animation.RangeTo1);
    dy = ShownNumber::Format(animation.RangeTo2);
    dz = ShownNumber::Format(animation.RangeTo3);
}

bool TranslationAnimationDialog::ReadOwn() {
    // The first box that fails ends the chain, so the boxes after it are not read.
    return DialogFields::ReadNumber("Dx", dx, dx_) && DialogFields::ReadNumber("Dy", dy, dy_) &&
           DialogFields::ReadNumber("Dz", dz, dz_);
}

void TranslationAnimationDialog::WriteOwn(CAnimation& animation, bool made) const {
    // Without made, the start values the animation already has are kept.
    if (made) animation.RangeFrom1 = animation.RangeFrom2 = animation.RangeFrom3 = 0;
    animation.RangeTo1 = dx_;
    animation.RangeTo2 = dy_;
    animation.RangeTo3 = dz_;
}

std::string TranslationAnimationDialog::Caption() const {
    return " move x: " + Trimmed(dx) + " y: " + Trimmed(dy) + " z: " + Trimmed(dz);
}
