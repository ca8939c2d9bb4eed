// The File menu's document commands and the questions that guard unsaved changes. The window runs
// CanvasTools::Reset and updates its title after each of them.
#pragma once

#include <string>

namespace FileCommands {

// Asks "Save changes to file?" when the document has unsaved changes: true when the caller may go on
// (saved, or No), false for Cancel or a save that did not happen.
bool ConfirmDiscard();

// New: with objects in the document, asks to save; an empty document, Cancel or a failed save
// changes nothing. Otherwise the document is emptied, IDs, labels and the note cursor restart, and
// the empty document is the base of undo. True when the document was replaced.
bool New();

// Open: asks to save unsaved changes first; a cancelled question or dialog changes nothing.
bool Open();

// Opens the tutorial of the data folder in place of the document (after the save question). The
// tutorial is no file Save writes to.
bool Tutorial();

// The window title: the program's name, the document's file name and a mark for unsaved changes.
std::string WindowTitle();

}  // namespace FileCommands
