// The surface or volume of rotation: drawing.
#include "derived/CSurRot.h"

void CSurRot::Draw() const {}
