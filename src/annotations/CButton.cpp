// The canvas button: drawing.
#include "annotations/CButton.h"

void CButton::Draw() const {}
