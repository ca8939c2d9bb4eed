// Where a new note, button or player stands on the overlay: the placement cursor, lowered in its
// steps past the notes, buttons, texts and players already there.
#pragma once

namespace OverlayPlacement {

// Whether a box of width by height percent from (x, y) up would lie on a note, button, text or
// player (with its caption rows) of the document.
bool Taken(float x, float y, float width, float height);

// Lowers Doc().gNotePosY by step until a box of width by height percent at the cursor is clear of
// them (a reopened document starts the cursor at the top again); a cursor so far off that the step
// no longer moves it stays.
void LowerCursor(float width, float height, float step);

}  // namespace OverlayPlacement
