// The canvas text: drawing.
#include "annotations/CText.h"

void CText::Draw() const {}
