// The locus: drawing.
#include "animation/CLocus.h"

void CLocus::Draw() const {}
