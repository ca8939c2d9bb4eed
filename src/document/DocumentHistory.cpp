// Pushing, undoing and redoing snapshots of the document text.
#include "document/DocumentHistory.h"

#include "animation/AnimationSweep.h"
#include "animation/LocusStart.h"
#include "annotations/NoteValues.h"
#include "common/VbError.h"
#include "document/DerivationOrder.h"
#include "document/DocumentContainer.h"
#include "document/DocumentOpener.h"
#include "document/DocumentWriter.h"
#include "document/DrawnSelection.h"
#include "expr/QuietMessages.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <unordered_set>

namespace DocumentIO {

namespace {

// Restores a snapshot, the reading moving the stacks (move) as its last step: a document restored has
// its stacks moved and marked modified, one left as it was has them as they were, whatever ends the
// restore. A step back or forth tells nothing else: what the reading and the notes' failures would
// say was told when they arose.
bool Restore(const SnapshotText& snapshot, const char* step, const std::function<void()>& move) {
    // A step restores objects, not a selection the user has dropped since.
    const std::unordered_set<std::string> unselected = DrawnSelection::UnselectedIDs();
    std::string failure;
    bool moved = false;
    try {
        const std::string text = snapshot.Text();
        QuietMessages quiet;
        OpenUnRe(text, &failure, &unselected, [&] {
            move();
            Doc().files.modified = true;
            moved = true;
        });
        if (moved) {
            try {
                NoteValues::UpdateAll();  // what it meets counts as told
            } catch (const VbError&) {
                // the redraw computes them again and tells what stopped this pass
            }
        }
    } catch (const std::bad_alloc&) {
        failure = "there is not enough memory";  // for the whole text, or for the notes once it was read
    }
    if (!moved) {
        Ui().MsgBox(std::string(step) + " cannot be completed: " + failure + ". The document is left as it was.",
                    UserInterface::Exclamation, "Note");
        return false;
    }
    Doc().snapshotWriter.ForgetObjects();
    Ui().RequestRedraw();
    return true;
}

// Restores the snapshot a step leads to (target) and moves the stacks by the step with it.
bool StepAndRestore(const SnapshotText* (UndoStacks::*target)() const, const SnapshotText* (UndoStacks::*step)(),
                    const char* name) {
    UndoStacks& undo = Doc().undo;
    const SnapshotText* snapshot = (undo.*target)();
    if (!snapshot) return false;
    const bool restored = Restore(*snapshot, name, [&] { (undo.*step)(); });
    ShowUndoState();
    return restored;
}

#ifndef NDEBUG
// The record of text around offset at.
std::string RecordAt(const std::string& text, size_t at) {
    const size_t end = text.find(";;", at);
    const size_t begin = at < 2 ? 0 : text.rfind(";;", at - 2);
    const size_t from = begin == std::string::npos || at < 2 ? 0 : begin + 2;
    return text.substr(from, end == std::string::npos ? std::string::npos : end + 2 - from);
}

// A snapshot that differs from the whole text means a change whose object was not marked: stop at
// once and name the first record that differs, whatever catches exceptions above the push.
void CheckAgainstWholeText(const SnapshotText& snapshot) {
    const std::string whole = GetUndoVar();
    if (snapshot == whole) return;
    const std::string kept = snapshot.Text();
    size_t at = 0;
    while (at < kept.size() && at < whole.size() && kept[at] == whole[at]) ++at;
    std::fprintf(stderr,
                 "Undo snapshot differs from the document text: an object was changed without "
                 "Doc().changed.Mark.\nThe snapshot holds:\n%s\nThe document writes:\n%s\n",
                 RecordAt(kept, at).c_str(), RecordAt(whole, at).c_str());
    std::abort();
}
#endif

// Drops every step (which frees their memory first) and makes the document the base; false when
// memory ran out for the base too, which leaves the stacks empty.
bool RebaseUndo() {
    DocumentContainer& doc = Doc();
    doc.snapshotWriter.ForgetObjects();
    doc.undo.Clear();
    try {
        doc.undo.Reset(GetUndoSnapshot());
        return true;
    } catch (const std::bad_alloc&) {
        doc.snapshotWriter.ForgetObjects();  // the next push becomes the base
        return false;
    }
}

// Memory ran out while a change was recorded: the change stays, but the steps kept no longer lead to
// the document, so they are dropped and the document becomes the base; the user is told.
void RecordingFailed() {
    RebaseUndo();
    Ui().MsgBox("There is not enough memory to record this change for Undo. The change is kept, but the steps "
                "before it can no longer be undone.",
                UserInterface::Exclamation, "Note");
}

}  // namespace

void ShowUndoState() {
    const UndoStacks& undo = Doc().undo;
    Ui().EnableUndoRedo(undo.CanUndo(), undo.CanRedo());
}

void RecordStep() {
    // What is built on the changed objects is derived again before it is written.
    DerivationOrder::OfDocument().RederiveChanged(Doc().changed);
    AnimationSweep::CollectAsRead();
    LocusStart::FromStepZero();
    SnapshotText snapshot = GetUndoSnapshot();
#ifndef NDEBUG
    CheckAgainstWholeText(snapshot);
#endif
    Doc().undo.Push(std::move(snapshot));  // the last step that may fail
    Doc().files.modified = true;
}

void RecordBase() {
    DocumentContainer& doc = Doc();
    doc.snapshotWriter.ForgetObjects();
    doc.undo.Reset(GetUndoSnapshot());
}

void PushUndo() {
    try {
        RecordStep();
    } catch (const std::bad_alloc&) {
        RecordingFailed();
    }
    Doc().files.modified = true;
    ShowUndoState();
}

void ResetUndo() {
    if (!RebaseUndo())
        Ui().MsgBox("There is not enough memory to record the document for Undo: its next change cannot be "
                    "undone.",
                    UserInterface::Exclamation, "Note");
    ShowUndoState();
}

bool Undo() { return StepAndRestore(&UndoStacks::ToUndo, &UndoStacks::Undo, "Undo"); }

bool Redo() { return StepAndRestore(&UndoStacks::ToRedo, &UndoStacks::Redo, "Redo"); }

}  // namespace DocumentIO
