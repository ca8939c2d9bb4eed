// The scaling dialog's factor.
#include "transform/ScaleDialog.h"

#include "common/ShownNumber.h"
#include "document/DialogFields.h"

// Reads the factor straight into para1 and sets no element, since scaling is about the origin.
bool ScaleDialog::ReadParameters(Transformation& transformation) {
    transformation.kind = TransType::Scaling;
    if (!DialogFields::ReadNumber("Scale", scale, transformation.para1)) return false;
    return true;
}
