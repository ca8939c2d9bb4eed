// Computing the notes' values and captions outside the drawing, so that every expression sees the
// values of the objects as they are now and the drawing only shows what was computed.
#pragma once

#include "annotations/CNote.h"

namespace NoteValues {

// Computes every note of the document in collection order (a computed note sees the values of the
// notes before it from this pass, of those after it from the last one). A hidden note keeps its value.
// A failed note keeps its value and is not drawn; its message is shown once, and again only after it
// changed or the note computed again in between. Callers run it after a change and before the scene
// is drawn; it changes nothing a record writes.
void UpdateAll();

// The value and caption of a measurement note (not a computed one) from the objects as they are now:
// the caption is empty and the value kept when an object is missing or gives no finite value; an
// angle over a pair it cannot measure shows nothing and returns its message.
std::string Measure(CNote& note);

}  // namespace NoteValues
