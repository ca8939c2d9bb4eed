// Snapshot stacks of undo and redo: whole document texts, newest last. The undo stack holds the base
// snapshot (the start-up, opened or new document) below the changes; past the capacity the oldest
// snapshot is dropped and the next one becomes the base, so every Undo still reverses one change.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "document/SnapshotText.h"

class UndoStacks {
public:
    static constexpr size_t kCapacity = 999;

    // Number of snapshots: undo counts the base, so it is 1 or more but while cleared.
    size_t gUndoNum() const { return gUndoVars_.size(); }
    size_t gRedoNum() const { return gRedoVars_.size(); }
    bool CanUndo() const { return gUndoVars_.size() > 1; }
    bool CanRedo() const { return !gRedoVars_.empty(); }

    // Each change below happens whole or, when memory runs out (std::bad_alloc), not at all, so that a
    // reading can move the stacks as its last step that may fail.
    // Starts again from this document, with nothing to undo or redo.
    void Reset(SnapshotText base);
    // Drops every snapshot, the base too (when memory ran out for it): nothing to undo or redo, and
    // the next snapshot pushed is the base.
    void Clear();
    // Records the document after a completed change; the redo stack is emptied.
    void Push(SnapshotText snapshot);
    // Moves the current snapshot to redo and returns the one to restore, or null with nothing to undo.
    const SnapshotText* Undo();
    // Moves the newest redo snapshot back and returns it, or null with nothing to redo.
    const SnapshotText* Redo();
    // The snapshot Undo or Redo would restore, without moving the stacks; null with none.
    const SnapshotText* ToUndo() const { return CanUndo() ? &gUndoVars_[gUndoVars_.size() - 2] : nullptr; }
    const SnapshotText* ToRedo() const { return CanRedo() ? &gRedoVars_.back() : nullptr; }
    // The snapshot of the current state (none while cleared).
    const SnapshotText& Current() const { return gUndoVars_.back(); }

private:
    std::deque<SnapshotText> gUndoVars_{SnapshotText()};
    std::deque<SnapshotText> gRedoVars_;
};
