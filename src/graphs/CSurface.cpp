// The 3D function object, a space curve or a surface: drawing.
#include "graphs/CSurface.h"

void CSurface::Draw() const {}
