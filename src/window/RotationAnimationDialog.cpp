// The rotation animation dialog's own fields.
#include "window/RotationAnimationDialog.h"

#include "common/ShownNumber.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"

// Keeps the rotation's angle in degrees and its centre as an ID, and moves both to and from an
// animation that stores radians. ReadOwn parses the angle text into degrees_, which WriteOwn then
// converts, so ReadOwn has to succeed first. CheckOwn tests the centre and the object list.
void RotationAnimationDialog::BindCentre() {
    const DocumentContainer& d = Doc();
    centre.clear();
    if (d.gSelPoints.count() > 0) centre = " " + d.gSelPoints.Item(d.gSelPoints.count())->ID;
    else if (d.gSelLines.count() > 0) centre = " " + d.gSelLines.Item(d.gSelLines.count())->ID;
}

void RotationAnimationDialog::ShowOwn(const CAnimation& animation) {
    centre = animation.Para1;
    // Uses the same 3.1416 as WriteOwn, so that 360 degrees, stored as 6.2832, come back as 360.
    angle = ShownNumber::Format(static_cast<double>(animation.RangeTo1) * 180 / 3.1416);
}

bool RotationAnimationDialog::ReadOwn() { return DialogFields::ReadNumber("Angle", angle, degrees_); }

void RotationAnimationDialog::WriteOwn(CAnimation& animation, bool made) const {
    // An edited animation keeps the start angle it already has.
    if (made) animation.RangeFrom1 = 0;
    // 90 degrees become 90 / 360 × 6.2832 = 1.5708.
    animation.RangeTo1 = static_cast<float>(static_cast<double>(degrees_) / 360 * 2 * 3.1416);
    animation.Para1 = Trimmed(centre);
}

std::string RotationAnimationDialog::Caption() const { return " rotate about " + Trimmed(centre); }

bool RotationAnimationDialog::CheckOwn() const {
    const DocumentContainer& d = Doc();
    const std::string id = Trimmed(centre);
    // The prefix chooses the collection to search; an empty centre or another prefix fails without
    // a search.
    const bool turnsAbout = id.rfind("LN", 0) == 0 ? d.gLines.Contains(id)
                                                    : id.rfind("PT", 0) == 0 && d.gPoints.Contains(id);
    if (!turnsAbout) return DialogFields::RefuseIllegalData(kNoCentre);
    if (objects.empty()) return DialogFields::RefuseIllegalData(kNoObjects);
    return true;
}
