// The 2D function curve: drawing and picking.
#include "graphs/CFunCurve.h"

void CFunCurve::Draw() const {}
bool CFunCurve::Pick(const Position&, const Position&, const Position&) const { return false; }
