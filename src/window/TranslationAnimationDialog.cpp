// The translation animation dialog's own fields.
#include "window/TranslationAnimationDialog.h"

#include "common/ShownNumber.h"

void TranslationAnimationDialog::ShowOwn(const CAnimation& animation) {
    Text1 = ShownNumber::Format(animation.RangeTo1);
    Text2 = ShownNumber::Format(animation.RangeTo2);
    Text3 = ShownNumber::Format(animation.RangeTo3);
}

bool TranslationAnimationDialog::ReadOwn() {
    return ShownNumber::ReadSingle(Text1, dx_) && ShownNumber::ReadSingle(Text2, dy_) &&
           ShownNumber::ReadSingle(Text3, dz_);
}

void TranslationAnimationDialog::WriteOwn(CAnimation& animation, bool made) const {
    if (made) animation.RangeFrom1 = animation.RangeFrom2 = animation.RangeFrom3 = 0;
    animation.RangeTo1 = dx_;
    animation.RangeTo2 = dy_;
    animation.RangeTo3 = dz_;
}

std::string TranslationAnimationDialog::Caption() const {
    return " move x: " + Trimmed(Text1) + " y: " + Trimmed(Text2) + " z: " + Trimmed(Text3);
}
