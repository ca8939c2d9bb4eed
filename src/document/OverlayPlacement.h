// Where a new note, button or player stands on the overlay: the placement cursor, lowered in its
// steps past the notes, buttons, texts and players already there, each taken as far as its drawing
// reaches.
#pragma once

namespace OverlayPlacement {

// What an overlay object covers from its place, in percent of the canvas: width to the right, below
// under its place and above over it.
struct Extent {
    float width = 0;
    float below = 0;
    float above = 0;
};

// A note's: its 15 × 3 box, reaching up and down as far as its caption's glyphs do at the scale the
// last frame drew with (the box alone before a frame drew with fonts).
Extent NoteExtent();
// A button's of that width: its body.
Extent ButtonExtent(float width);

// Whether an object of that extent placed at (x, y) would lie on a note, button, text or player
// (with its caption rows) of the document.
bool Taken(float x, float y, const Extent& extent);

// Lowers Doc().gNotePosY by step until an object of that extent at the cursor is clear of them (a
// reopened document starts the cursor at the top again); a cursor so far off that the step no
// longer moves it stays.
void LowerCursor(const Extent& extent, float step);

}  // namespace OverlayPlacement
