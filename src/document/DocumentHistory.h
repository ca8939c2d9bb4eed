// Undo and redo of whole-document snapshots. A change pushes one snapshot once it is complete (a
// command's end, a dialog's OK, a drag's release, a tool click that made something); nothing pushes
// when a dialog opens, on Cancel, or for a command that changed nothing.
#pragma once

namespace DocumentIO {

// Records the document after a completed change: the redo stack empties, the document counts as
// modified, and Undo and Redo are enabled as the stacks allow. Memory that runs out meanwhile is
// told: the change stays, and the document becomes the base (the earlier steps are dropped).
void PushUndo();

// Makes the current document the base snapshot (start-up, a new document); memory that runs out is
// told, and leaves no step to undo.
void ResetUndo();

// For a reading that changes the document and its history in one step: as ResetUndo (the document
// becomes the base) and as PushUndo (one step recorded, the document marked modified), but memory that
// runs out throws std::bad_alloc and leaves the stacks as they were, so that the reading can put the
// old document back; nothing is told, and the Undo and Redo items wait for ShowUndoState.
void RecordBase();
void RecordStep();
// Enables Undo and Redo as the stacks allow.
void ShowUndoState();

// Restores the snapshot before the current one; false with nothing to undo, or when the snapshot
// could not be read: then the user is told, and the document and the stacks are as they were. The
// stacks move in the step that restores the document: whatever ends it, they agree.
// An object that stays comes back unselected when the user left it unselected; one brought back
// comes back selected as it was recorded.
bool Undo();
// Restores the snapshot undone last; false with nothing to redo, or as Undo.
bool Redo();

}  // namespace DocumentIO
