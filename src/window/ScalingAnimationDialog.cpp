// The scaling animation dialog's own field.
#include "window/ScalingAnimationDialog.h"

#include "common/ShownNumber.h"
#include "document/DialogFields.h"

// Moves the scale between the dialog's text and the animation's RangeTo1: ReadOwn parses the text
// into scale_, which WriteOwn then stores, so ReadOwn has to succeed first.
void ScalingAnimationDialog::ShowOwn(const CAnimation& animation) { scale = ShownNumber::Format(animation.RangeTo1); }

bool ScalingAnimationDialog::ReadOwn() { return DialogFields::ReadNumber("Scale", scale, scale_); }

void ScalingAnimationDialog::WriteOwn(CAnimation& animation, bool made) const {
    // An edited animation keeps the start factor it already has.
    if (made) animation.RangeFrom1 = 1;
    animation.RangeTo1 = scale_;
}

std::string ScalingAnimationDialog::Caption() const { return " zoom in(out) " + Trimmed(scale); }
