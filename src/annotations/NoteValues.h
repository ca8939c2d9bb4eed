// Computing the notes' values and captions outside the drawing, so that every expression sees the
// values of the objects as they are now and the drawing only shows what was computed.
#pragma once

#include "annotations/CNote.h"

class RederiveRun;

namespace NoteValues {

// Computes every note of the document in collection order (a computed note sees the values of the
// notes before it from this pass, of those after it from the last one), but for those the dependency
// order computed since the last pass, whose values and failures it takes as they are. A hidden note keeps its value.
// A note that gets no value holds CNote::kNoValue, as the same note read from its text does (never
// its last value, which no record holds, nor 0), and its caption says "undefined" in place of the
// number, so it stays seen and can be picked; a computed note naming a note without a value has none
// either and tells nothing (the note it names tells why). A failure's message (a computed note's names why) is
// shown once, and again only after it changed or the note computed again in between; the new
// failures of one pass go in one box, each after its note's name. A pass under QuietMessages tells
// nothing and counts what it met as told (undo and redo run one). Callers run it after a change and
// before the scene is drawn; it changes nothing a record writes.
void UpdateAll();

// The note's place in the dependency order (see DerivationOrder): its value and caption from the
// objects and the variables as the run has placed them, before what names it. Hidden notes compute
// too; nothing is told (the redraw's UpdateAll tells a failure). The run's variables are made once,
// by its first computed note, and each note placed writes its value there.
void Place(CNote& note, const RederiveRun& run);

// The value and caption of a measurement note (not a computed one) from the objects as they are now:
// when an object is missing or gives no finite value the value is CNote::kNoValue and the caption says
// "undefined" (after what the note measures, or its name when an object is missing); an angle over a
// pair it cannot measure returns its message.
std::string Measure(CNote& note);

}  // namespace NoteValues
