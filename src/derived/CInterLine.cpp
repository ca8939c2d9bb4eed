// The intersecting line of two objects: drawing.
#include "derived/CInterLine.h"

void CInterLine::Draw() const {}
