// The extruded surface or volume: drawing.
#include "derived/CStretch.h"

void CStretch::Draw() const {}
