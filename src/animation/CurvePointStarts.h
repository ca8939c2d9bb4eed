// Where the points lying on function curves stood when a run left step 0, and putting them back
// there when the document stands at step 0 again.
#pragma once

namespace CurvePointStarts {

// Whether the document stands as its text holds it: every player at step 0 and no animation off it.
bool DocumentAtStepZero();

// Each point lying on a function curve keeps its place as its start.
void Keep();

// Each point lying on a function curve that kept a start stands there again; whether one moved.
// Whoever calls it then places the curves and what is built on them, which leaves a point standing
// on its curve where it is.
bool PutBack();

// The document stands at step 0 again: each point is put back and forgets its start, so that a
// writing while the document stays at step 0 never moves a point the user placed since.
void Arrive();

}  // namespace CurvePointStarts
