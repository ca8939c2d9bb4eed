// The undo and redo stacks of whole-document snapshots.
#include "document/UndoStacks.h"

#include <utility>

void UndoStacks::Reset(SnapshotText base) {
    gUndoVars_.clear();
    gUndoVars_.push_back(std::move(base));
    gRedoVars_.clear();
}

void UndoStacks::Clear() {
    gUndoVars_.clear();
    gRedoVars_.clear();
}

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
