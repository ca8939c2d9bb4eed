// The note showing a measured or computed value: drawing.
#include "annotations/CNote.h"

void CNote::Draw() const {}
