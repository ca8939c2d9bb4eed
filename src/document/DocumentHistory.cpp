// Pushing, undoing and redoing snapshots of the document text.
#include "document/DocumentHistory.h"

#include "document/DocumentContainer.h"
#include "document/DocumentOpener.h"
#include "document/DocumentWriter.h"

namespace DocumentIO {

namespace {

void ShowUndoRedoState() {
    const UndoStacks& undo = Doc().undo;
    Doc().Ui().EnableUndoRedo(undo.CanUndo(), undo.CanRedo());
}

// Restores a snapshot; the snapshot stays where the stacks keep it while it is read.
bool Restore(const std::string* snapshot) {
    if (!snapshot) return false;
    OpenUnRe(*snapshot);
    Doc().files.modified = true;
    ShowUndoRedoState();
    return true;
}

}  // namespace

void PushUndo() {
    Doc().undo.Push(GetUndoVar());
    Doc().files.modified = true;
    ShowUndoRedoState();
}

void ResetUndo() {
    Doc().undo.Reset(GetUndoVar());
    ShowUndoRedoState();
}

bool Undo() { return Restore(Doc().undo.Undo()); }
bool Redo() { return Restore(Doc().undo.Redo()); }

}  // namespace DocumentIO
