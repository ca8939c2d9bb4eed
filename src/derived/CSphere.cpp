// The spherical surface: drawing.
#include "derived/CSphere.h"

void CSphere::Draw() const {}
