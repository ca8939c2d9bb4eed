// Setting a player's step by hand, as a drag of its knob does.
#pragma once

#include <cstdint>

class CPlayer;

namespace PlayerSeek {

// Walks the player and its animations to the step (held in 0..Steps) one step at a time, each
// animation applied at every step as a tick applies it, forward or back, so that the bound objects
// and everything built on them stand where that step puts them (step 0 at the start the points were
// collected from, as a tick puts them); then the curves, surfaces and
// intersecting lines follow as after a tick. A player outside 0..Steps first goes back to step 0.
// Nothing is redrawn and no undo snapshot is taken; the timer is left as it is.
void Seek(CPlayer& player, int32_t step);

}  // namespace PlayerSeek
