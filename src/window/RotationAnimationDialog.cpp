// The rotation animation dialog's own fields.
#include "window/RotationAnimationDialog.h"

#include "common/ShownNumber.h"
#include "document/DocumentContainer.h"

void RotationAnimationDialog::Command5_Click() {
    const DocumentContainer& d = Doc();
    Text2.clear();
    if (d.gSelPoints.count() > 0) Text2 = " " + d.gSelPoints.Item(d.gSelPoints.count())->ID;
    else if (d.gSelLines.count() > 0) Text2 = " " + d.gSelLines.Item(d.gSelLines.count())->ID;
}

void RotationAnimationDialog::ShowOwn(const CAnimation& animation) {
    Text2 = animation.Para1;
    Text1 = ShownNumber::Format(static_cast<double>(animation.RangeTo1) * 180 / 3.1416);
}

bool RotationAnimationDialog::ReadOwn() { return ShownNumber::ReadSingle(Text1, degrees_); }

void RotationAnimationDialog::WriteOwn(CAnimation& animation, bool made) const {
    if (made) animation.RangeFrom1 = 0;
    animation.RangeTo1 = static_cast<float>(static_cast<double>(degrees_) / 360 * 2 * 3.1416);
    animation.Para1 = Trimmed(Text2);
}

std::string RotationAnimationDialog::Caption() const { return " rotate about " + Trimmed(Text2); }
