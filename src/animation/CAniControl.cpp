// The animation player: drawing and its timer.
#include "animation/CAniControl.h"

void CAniControl::Draw(int32_t) const {}

void CAniControl::RemoveTimer() {}
