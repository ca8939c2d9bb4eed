// The sector: drawing.
#include "derived/CFan.h"

void CFan::Draw() const {}
