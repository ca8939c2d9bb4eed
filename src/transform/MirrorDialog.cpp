// The mirror dialog's element.
#include "transform/MirrorDialog.h"

// Sets up a reflection and its element, trimmed because the picked text starts with a blank.
bool MirrorDialog::ReadParameters(Transformation& transformation) {
    transformation.kind = TransType::Reflection;
    transformation.element = Trimmed(centreOrAxis);
    return true;
}
