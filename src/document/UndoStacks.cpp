// The undo and redo stacks of whole-document snapshots.
#include "document/UndoStacks.h"

#include <utility>

void UndoStacks::Reset(SnapshotText base) {
    std::deque<SnapshotText> undo;
    undo.push_back(std::move(base));
    std::deque<SnapshotText> redo;
    gUndoVars_.swap(undo);
    gRedoVars_.swap(redo);
}

void UndoStacks::Clear() {
    gUndoVars_.clear();
    gRedoVars_.clear();
}

// A deque's push_back either adds or, when memory runs out, changes nothing; what follows it cannot fail.
void UndoStacks::Push(SnapshotText snapshot) {
    gUndoVars_.push_back(std::move(snapshot));
    if (gUndoVars_.size() > kCapacity) gUndoVars_.pop_front();
    gRedoVars_.clear();
}

const SnapshotText* UndoStacks::Undo() {
    if (!CanUndo()) return nullptr;
    gRedoVars_.push_back(std::move(gUndoVars_.back()));
    gUndoVars_.pop_back();
    return &gUndoVars_.back();
}

const SnapshotText* UndoStacks::Redo() {
    if (!CanRedo()) return nullptr;
    gUndoVars_.push_back(std::move(gRedoVars_.back()));
    gRedoVars_.pop_back();
    return &gUndoVars_.back();
}
