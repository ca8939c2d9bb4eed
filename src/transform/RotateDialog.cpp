// The rotation dialog's parameters.
#include "transform/RotateDialog.h"

#include "common/ShownNumber.h"
#include "document/DialogFields.h"

// Turns the angle text into radians in para1 and trims the picked centre or axis, stopping at an
// unreadable angle.
bool RotateDialog::ReadParameters(Transformation& transformation) {
    float degrees = 0;
    if (!DialogFields::ReadNumber("Angle", angle, degrees)) return false;
    transformation.kind = TransType::Rotation;
    // 90 degrees become 90 * 6.2832 / 360 = 1.5708.
    transformation.para1 = static_cast<float>(double(degrees) * 6.2832 / 360);
    transformation.element = Trimmed(centreOrAxis);
    return true;
}
