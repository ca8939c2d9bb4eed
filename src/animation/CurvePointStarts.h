// Where the points lying on function curves stood when a run left step 0, and putting them back
// there when the document stands at step 0 again. An edit made off step 0 moves that place. A point an
// animation drives along a path is left to that animation, which starts it at step 0.
#pragma once

namespace CurvePointStarts {

// Whether the document stands as its text holds it: every player at step 0 and no animation off it.
bool DocumentAtStepZero();

// Whether a point lying on a function curve stands elsewhere than the start it kept: a step left it
// there, even one of a player without animations, as placing the curves again may move it.
bool AnyAwayFromStart();

// Each point lying on a function curve keeps its place as its start.
void Keep();

// What a tick or a seek does first: at step 0 each point keeps its place as its start (Keep); off it,
// the edits made since the last step are taken (TakeEdits), so that a drag while a player plays, its
// moves and its release with ticks between them, is the point's start as a drag while it stands paused.
void BeforeStep();

// A tick or a seek left the document off step 0: each point lying on a function curve keeps where the
// step left it, so that a place found elsewhere later was given by an edit.
void Left();

// Every edit made off step 0 reaches the document's text through here (the push, a dialog's
// comparison): each point lying on a function curve found elsewhere than the run left it, or made
// since, starts from where it stands. Nothing at step 0 with no start kept.
void TakeEdits();

// Each point driven along a path that lies on a function curve stands at its animation's start where
// the animation stands at step 0; whether one moved.
bool PutDrivenAtStart();

// Each point lying on a function curve that kept a start stands there again, and one driven along a
// path stands at its animation's start at step 0 (PutDrivenAtStart); whether one moved.
// Whoever calls it then places the curves and what is built on them, which leaves a point standing
// on its curve where it is.
bool PutBack();

// The document stands at step 0 again: each point is put back and forgets its start, so that a
// writing while the document stays at step 0 never moves a point the user placed since.
void Arrive();

}  // namespace CurvePointStarts
