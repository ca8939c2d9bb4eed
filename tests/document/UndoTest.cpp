// Undo and redo: the base snapshot, one snapshot per change, the redo stack emptied by a change,
// the oldest snapshot dropped past the capacity, and Undo and Redo enabled as the stacks allow.
#include "annotations/MeasurementCommands.h"
#include "annotations/NoteKind.h"
#include "annotations/NoteValues.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentTestSupport.h"
#include "document/DocumentWriter.h"
#include "document/UndoStacks.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using DocumentIO::GetUndoVar;
using DocumentIO::PushUndo;
using DocumentIO::Redo;
using DocumentIO::Undo;

// Exercises undo and redo at two levels: through the document functions, which restore the global
// document and update the user interface, and through the bare stacks, which are given numbered
// texts. A change is made first and pushed afterwards, so the newest snapshot is the state now
// shown and Undo returns to the one beneath it. ResetUndo makes the current document the base,
// which is why the fixture adds its first point before calling it.
class UndoRedo : public testing::Test {
protected:
    void SetUp() override {
        DocumentTest::AddPoint("PT0001", 1, 1, 0, "start");
        // Set before ResetUndo so that the base snapshot carries it; a later test expects the
        // counter back at 1 after an Undo.
        Doc().gIDNum = 1;
        DocumentIO::ResetUndo();
    }

    // Takes a new ID, which advances the counter, adds the point and only then pushes, so the
    // snapshot already holds the point.
    static void Change(const std::string& label) {
        const std::string id = Doc().TakeNextID("PT");
        DocumentTest::AddPoint(id, 2, 3, 0, label);
        PushUndo();
    }

    // Every label is followed by a comma, so a document with one point gives "start," and an empty
    // one gives "".
    static std::string Labels() {
        std::string labels;
        for (const auto& point : Doc().gPoints) labels += point->PLabel + ",";
        return labels;
    }

    RecordingUserInterface ui_;
};

TEST_F(UndoRedo, TheBaseSnapshotIsTheStartDocument) {
    EXPECT_FALSE(Undo());
    Change("a");
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Labels(), "start,");  // not an empty document
    EXPECT_FALSE(Undo());
}

TEST_F(UndoRedo, UndoAndRedoRestoreEveryStateExactly) {
    // Clearing the points leaves the base snapshot alone, so the last Undo of this test still
    // arrives at "start,".
    Doc().gPoints.Clear();
    DocumentTest::BuildSample();
    PushUndo();
    const std::string sample = GetUndoVar();
    const auto moved = Doc().gPoints.Item("PT0002");
    moved->x = 99;
    Doc().changed.Mark(moved);
    PushUndo();
    const std::string afterMove = GetUndoVar();
    ASSERT_TRUE(Undo());
    EXPECT_EQ(GetUndoVar(), sample);
    ASSERT_TRUE(Redo());
    EXPECT_EQ(GetUndoVar(), afterMove);
    // The first Undo goes from the moved point to the sample, the second from the sample to the
    // base.
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Labels(), "start,");
    // Three Undos and one Redo succeeded above, and each has to ask for at least one redraw.
    EXPECT_GE(ui_.redraws, 4);
}

TEST_F(UndoRedo, ANewChangeEmptiesTheRedoStack) {
    Change("a");
    Change("b");
    ASSERT_TRUE(Undo());
    Change("c");
    EXPECT_FALSE(Redo());
    EXPECT_EQ(Labels(), "start,a,c,");
    // This Undo leads from "start,a,c," to "start,a,", so the undone "b" is in neither stack any
    // more.
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Labels(), "start,a,");
}

TEST_F(UndoRedo, TheCounterFollowsTheSnapshotAndLabelsAreNotGivenAgain) {
    Change("a");
    Doc().gLastLabel = "a";
    ASSERT_TRUE(Undo());
    // The counter returns to its value in the base, while the last label stays as it was set after
    // the push.
    EXPECT_EQ(Doc().gIDNum, 1);
    EXPECT_EQ(Doc().gLastLabel, "a");
}

TEST_F(UndoRedo, PastTheCapacityEveryUndoReversesExactlyOneChange) {
    // Looked up again on each use, because a restored snapshot brings the point back as a new
    // object.
    const auto point = [] { return Doc().gPoints.Item("PT0001"); };
    constexpr int kChanges = static_cast<int>(UndoStacks::kCapacity) + 3;
    for (int i = 1; i <= kChanges; ++i) {
        // The point starts at x = 1 and change i sets it to i + 1, so neighbouring snapshots
        // differ by exactly 1.
        point()->x = float(i + 1);
        Doc().changed.Mark(point());
        PushUndo();
    }
    int undone = 0;
    // x keeps the value from before the Undo in the loop's condition, so the body can compare the
    // two states.
    for (float x = point()->x; Undo(); x = point()->x) {
        ++undone;
        ASSERT_EQ(point()->x, x - 1) << "undo " << undone;
    }
    // One of the kept snapshots is the current state, which leaves one Undo fewer than the
    // capacity.
    EXPECT_EQ(undone, static_cast<int>(UndoStacks::kCapacity) - 1);
}

TEST_F(UndoRedo, UndoAndRedoAreEnabledAfterEveryPushUndoAndRedo) {
    struct Step {
        const char* action;
        bool undo, redo;
    };
    // Two pushes and two undos lead back to the base; the next push then empties the redo stack,
    // and the last undo and redo cross that single change.
    const Step steps[] = {{"push", true, false}, {"push", true, false}, {"undo", true, true}, {"undo", false, true},
                          {"push", true, false}, {"undo", false, true}, {"redo", true, false}};
    EXPECT_FALSE(ui_.undoEnabled);  // the base alone after SetUp
    int updates = ui_.undoRedoUpdates;
    for (const Step& step : steps) {
        const std::string action = step.action;
        if (action == "push") Change("x");
        if (action == "undo") {
            ASSERT_TRUE(Undo());
        }
        if (action == "redo") {
            ASSERT_TRUE(Redo());
        }
        // The expected count rises by one per step, so a missing update fails as much as a second
        // one.
        EXPECT_EQ(ui_.undoRedoUpdates, ++updates) << action;
        EXPECT_EQ(ui_.undoEnabled, step.undo) << action;
        EXPECT_EQ(ui_.redoEnabled, step.redo) << action;
    }
}

// Failing notes told once when they arose are not told again by an Undo or a Redo, which bring them
// back as new objects, nor by the redraws they ask for, which compute the notes as the window's do.
TEST(UndoRedoNotes, UndoAndRedoTellNoFailingNoteAgain) {
    // Computes the notes on every redraw, so a restored note that had lost the mark of being told
    // would add a message.
    struct RedrawingUi : RecordingUserInterface {
        void RequestRedraw() override {
            ++redraws;
            NoteValues::UpdateAll();
        }
    } ui;
    DocumentIO::ResetUndo();
    MeasurementCommands::AddNote(kComputedNote, "foo + 1", "", "Bad", "BAD");
    MeasurementCommands::AddNote(kComputedNote, "1 / 0", "", "Zero", "ZERO");
    PushUndo();
    ui.RequestRedraw();
    ASSERT_EQ(ui.messages.size(), 1u) << "the two failures in one box";
    DocumentTest::AddPoint(Doc().TakeNextID("PT"), 2, 3, 0, "later");
    PushUndo();
    // Both directions are taken, and an Undo once more after the Redo. The notes were pushed
    // before the later point, so they exist in both states.
    for (const bool redo : {false, true, false}) {
        ASSERT_TRUE(redo ? Redo() : Undo());
        ui.RequestRedraw();
        EXPECT_EQ(ui.messages.size(), 1u) << (redo ? "redo" : "undo") << ": " << ui.messages.back().prompt;
        EXPECT_EQ(Doc().gNotes.Item(2)->Caption, "Zero = undefined");
    }
}

// Past the capacity the oldest snapshot goes, the base first: every Undo and Redo still moves by
// exactly one snapshot, and the oldest kept becomes the state Undo stops at.
TEST(UndoStacks, PastTheCapacityTheOldestSnapshotIsDropped) {
    const auto text = [](size_t i) { return SnapshotText(std::to_string(i).c_str()); };
    constexpr size_t kPushes = UndoStacks::kCapacity + 5;
    UndoStacks stacks;
    stacks.Reset(text(0));
    for (size_t i = 1; i <= kPushes; ++i) stacks.Push(text(i));
    EXPECT_EQ(stacks.gUndoNum(), UndoStacks::kCapacity);
    size_t current = kPushes;
    while (stacks.CanUndo()) {
        ASSERT_EQ(*stacks.Undo(), text(current - 1));
        --current;
    }
    // With capacity N the texts 0 to N + 5 were pushed and the last N remain, so the oldest kept
    // is 6, which is kPushes + 1 - N.
    EXPECT_EQ(current, kPushes + 1 - UndoStacks::kCapacity);
    EXPECT_EQ(stacks.gRedoNum(), UndoStacks::kCapacity - 1);
    while (stacks.CanRedo()) {
        ASSERT_EQ(*stacks.Redo(), text(current + 1));
        ++current;
    }
    EXPECT_EQ(current, kPushes);
}

TEST(UndoStacks, StartUpHoldsTheEmptyDocumentAsTheBase) {
    // The count includes the current snapshot, so 1 means that there is nothing to undo.
    EXPECT_EQ(Doc().undo.gUndoNum(), 1u);
    EXPECT_EQ(Doc().undo.gRedoNum(), 0u);
    EXPECT_FALSE(Doc().undo.CanUndo());
}

TEST(UndoStacks, OpeningADocumentMakesItTheBase) {
    RecordingUserInterface ui;
    DocumentTest::AddPoint("PT0001", 1, 1, 0, "A");
    // Two pushes make sure that there is something to undo, so the reset below has an effect to
    // show.
    PushUndo();
    PushUndo();
    ASSERT_TRUE(Doc().undo.CanUndo());
    DocumentIO::ResetUndo();
    EXPECT_FALSE(Doc().undo.CanUndo());
    EXPECT_FALSE(ui.undoEnabled);
    EXPECT_EQ(Doc().undo.Current().Text(), GetUndoVar());
}

}  // namespace
