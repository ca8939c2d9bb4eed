// A player's panel on the canvas overlay: the play or pause button, the progress bar with its knob,
// the caption rows of its animations, and the hit tests of the panel's parts. Positions are percent
// of the canvas; the hit tests take y from the top, as the mouse handlers give it.
#pragma once

#include <cstdint>

class CPlayer;
class CAnimation;

namespace PlayerWidget {

inline constexpr float kWidth = 15, kHeight = 3;  // the panel
inline constexpr float kRowHeight = 2;             // a caption row
inline constexpr float kRowSpacing = 3;            // caption row i stands 3 × i under the panel

// The knob centre's x: 2.3 + Step × 12 / Steps from the panel's left edge, Steps below 1 counting as 1.
float KnobX(const CPlayer& player);
// The step whose knob centre lies nearest to x, in 0..Steps (Steps below 1 counting as 1).
int32_t StepAt(const CPlayer& player, float x);
// The lower edge of animation i's caption row.
float RowY(const CPlayer& player, int i);

// Whether a box of that width and height from (x, y) up would lie on the player's panel or on its
// caption rows; by default the box of a panel.
bool Covers(const CPlayer& player, float x, float y, float width = kWidth, float height = kHeight);

// On the play button: PosX + 0.5 < x < PosX + 1.6, over the panel's height.
bool PickStart(const CPlayer& player, float x, float y);
// On the knob: closer than 1 to its centre.
bool PickJD(const CPlayer& player, float x, float y);
// On the panel, off the button and the knob.
bool Pick(const CPlayer& player, float x, float y);

// Draws the panel at depth 1 and the caption rows of its animations, nothing when the player is
// hidden; the knob is round on the canvas whose size Doc().canvas holds. GL state is left as found
// but for the colour and the line width.
void Draw(const CPlayer& player);

}  // namespace PlayerWidget
