// The ribbon: drawing.
#include "derived/CRibbon.h"

void CRibbon::Draw() const {}
