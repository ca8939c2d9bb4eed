// Loci over a player's run: which loci a step records into and which slots it fills, the trace drawn
// from the slots (nothing for a hidden locus or one whose player is gone, no slot written by drawing),
// and the document written at step 0 leaving the loci as they were.
#include "animation/AnimationTestSupport.h"
#include "animation/CPlayer.h"
#include "animation/CAnimation.h"
#include "animation/CLocus.h"
#include "animation/PlayerSeek.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "document/SelectAll.h"
#include "document/DocumentWriter.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"
#include "support/RecordingUserInterface.h"
#include "window/ClipboardRecords.h"
#include "window/DeleteCommands.h"
#include "window/VisibilityCommands.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using Slots = std::vector<std::array<float, 3>>;

using AnimationTest::AddFreePoint;

std::shared_ptr<CPlayer> AddPlayer(const std::string& id, RunMode mode, int16_t steps) {
    auto player = Doc().gPlayers.Add(id, PlayerStatus::Stopped, 5, 80, static_cast<int32_t>(mode), 0, {}, id);
    player->Steps = steps;
    player->RunTimes = 4000;
    return player;
}

std::shared_ptr<CAnimation> Translate(CPlayer& player, const std::string& point, float dx) {
    auto a = std::make_shared<CAnimation>();
    a->ID = "AN0" + std::to_string(201 + player.AniNum);
    a->ACID = player.ID;
    a->AniType = static_cast<int32_t>(AnimationKind::Translation);
    a->TimeFrom = 0;
    a->TimeTo = 1;
    a->RangeTo1 = dx;
    a->Steps = player.Steps;
    if (!point.empty()) a->Para2 = {point};
    a->Init();
    player.AppendAnimation(a);
    return a;
}

std::shared_ptr<CLocus> AddLocus(const std::string& id, const std::string& player, const std::string& point) {
    auto locus = Doc().gLoci.Add(id, 0, 0, {}, point, player, 0, 0, "", id);
    locus->ACID = player;
    return locus;
}

Slots SlotsOf(const CLocus& locus, int32_t last) {
    Slots taken;
    for (int32_t k = 0; k <= last; ++k) {
        const Position p = locus.Slot(k);
        taken.push_back({p.x, p.y, p.z});
    }
    return taken;
}

class LocusRecording : public testing::Test {
protected:
    void TearDown() override { Doc().Reset(); }
};

// P moves by 1 per step from (1, 2) over 4 steps of a one-shot run.
TEST_F(LocusRecording, AStepRecordsOnlyTheLociOfItsPlayerStillRecording) {
    AddFreePoint("PT0001", 1, 2);
    const auto player = AddPlayer("AC0010", RunMode::Normal, 4);
    Translate(*player, "PT0001", 4);
    AddPlayer("AC0011", RunMode::Normal, 4);
    const auto traced = AddLocus("LO0020", "AC0010", "PT0001");
    const auto frozen = AddLocus("LO0021", "AC0010", "PT0001");
    frozen->Created = true;
    frozen->Record(1, 7, 7, 7);
    const auto other = AddLocus("LO0022", "AC0011", "PT0001");
    const auto lost = AddLocus("LO0023", "AC0010", "PT0099");  // its point is gone
    for (int i = 0; i < 4; ++i) player->Step1();

    EXPECT_EQ(traced->PTNum, 4);
    // Step 0 is not among the run's steps from a stopped player: slot 0 is where the point stands at
    // step 0, as a reading of the document's text gives it.
    EXPECT_EQ(SlotsOf(*traced, 4), (Slots{{1, 2, 0}, {2, 2, 0}, {3, 2, 0}, {4, 2, 0}, {5, 2, 0}}));
    EXPECT_EQ(SlotsOf(*frozen, 2), (Slots{{0, 0, 0}, {7, 7, 7}, {0, 0, 0}})) << "a frozen trace stays";
    EXPECT_EQ(frozen->PTNum, 0);
    EXPECT_EQ(other->PTNum, 0) << "another player's locus is never written";
    EXPECT_TRUE(other->Points.empty());
    EXPECT_EQ(lost->PTNum, 4) << "a locus without its point gets the step";
    EXPECT_TRUE(lost->Points.empty()) << "and no point";
}

TEST_F(LocusRecording, AStepPastTheRunSetsTheStepButRecordsNoPoint) {
    AddFreePoint("PT0001", 1, 2);
    const auto player = AddPlayer("AC0010", RunMode::Normal, 4);
    const auto animation = Translate(*player, "PT0001", 4);
    const auto locus = AddLocus("LO0020", "AC0010", "PT0001");
    animation->Step = 6;
    animation->Update(1);
    EXPECT_EQ(locus->PTNum, 6);
    EXPECT_LE(locus->Points.size(), 5u);
    for (int32_t k = 0; k <= 6; ++k) EXPECT_FALSE(locus->Recorded(k)) << k;
}

TEST_F(LocusRecording, AnAnimationWithoutPointsRecordsNothing) {
    AddFreePoint("PT0001", 1, 2);
    const auto player = AddPlayer("AC0010", RunMode::Normal, 4);
    const auto animation = Translate(*player, "", 4);
    const auto locus = AddLocus("LO0020", "AC0010", "PT0001");
    animation->Step = 2;
    animation->Update(1);
    EXPECT_EQ(locus->PTNum, 0);
    EXPECT_TRUE(locus->Points.empty());
}

// The player applies its animations from the last to the first: the first one's recording stands,
// made after it moved P.
TEST_F(LocusRecording, TheLastAnimationAppliedRecordsLast) {
    AddFreePoint("PT0001", 1, 2);
    AddFreePoint("PT0002", 0, 0);
    const auto player = AddPlayer("AC0010", RunMode::Normal, 4);
    Translate(*player, "PT0001", 4);
    Translate(*player, "PT0002", 4);
    const auto locus = AddLocus("LO0020", "AC0010", "PT0001");
    for (int i = 0; i < 2; ++i) player->Step1();
    EXPECT_EQ(SlotsOf(*locus, 1).back(), (std::array<float, 3>{2, 2, 0}));
}

// Writing the document puts the animations at step 0 for the write, which records step 0 into the
// loci; afterwards the loci are as the run left them.
TEST_F(LocusRecording, WritingTheDocumentLeavesTheLociAsTheRunLeftThem) {
    AddFreePoint("PT0001", 1, 2);
    const auto player = AddPlayer("AC0010", RunMode::Normal, 4);
    Translate(*player, "PT0001", 4);
    const auto fresh = AddLocus("LO0020", "AC0010", "PT0001");
    for (int i = 0; i < 2; ++i) player->Step1();
    const auto late = AddLocus("LO0021", "AC0010", "PT0001");  // nothing recorded yet
    const Slots before = SlotsOf(*fresh, 2);
    const std::string text = DocumentIO::GetUndoVar();
    EXPECT_EQ(SlotsOf(*fresh, 2), before);
    EXPECT_EQ(fresh->PTNum, 2);
    EXPECT_EQ(late->PTNum, 0);
    EXPECT_TRUE(late->Points.empty() || !late->Points[0]) << "slot 0 of a locus that had none stays empty";
    EXPECT_EQ(Doc().gPoints.Item("PT0001")->x, 3);
    EXPECT_EQ(DocumentIO::GetUndoVar(), text);
}

struct DrawCase {
    const char* name;
    int16_t steps;           // the player's steps; 0 for no player
    std::vector<int32_t> recorded;  // slots recorded, slot k at (k, 1, 0)
    bool hidden;
    std::vector<std::array<int32_t, 2>> segments;  // from slot, to slot
    bool shown;
};

TEST_F(LocusRecording, TheTraceIsDrawnFromTheRecordedSlots) {
    std::vector<int32_t> firstEleven;
    for (int32_t k = 0; k <= 10; ++k) firstEleven.push_back(k);
    const DrawCase cases[] = {
        {"closes on slot 0", 4, {0, 1, 2, 3, 4}, false, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}, true},
        {"read without slot 0", 3, {1, 2, 3}, false, {{1, 2}, {2, 3}}, true},
        {"a first run under way reaches no slot not yet recorded", 40, firstEleven, false,
         {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}}, true},
        {"two steps before its end, no closing segment yet", 5, {0, 1, 2, 3}, false, {{0, 1}, {1, 2}, {2, 3}}, true},
        {"a gap in the slots", 5, {0, 1, 3, 4, 5}, false, {{0, 1}, {3, 4}, {4, 0}}, true},
        {"hidden", 4, {0, 1, 2, 3, 4}, true, {}, false},
        {"its player gone", 0, {0, 1, 2, 3, 4}, false, {}, false},
    };
    for (const DrawCase& c : cases) {
        Doc().Reset();
        if (c.steps > 0) AddPlayer("AC0010", RunMode::Normal, c.steps);
        const auto locus = AddLocus("LO0020", "AC0010", "PT0001");
        locus->Hide = c.hidden;
        for (int32_t k : c.recorded) locus->Record(k, float(k), 1, 0);
        const Slots before = SlotsOf(*locus, c.steps);
        const CLocus::Drawing drawing = locus->DrawingNow();
        EXPECT_EQ(drawing.shown, c.shown) << c.name;
        std::vector<std::array<float, 6>> expected;
        for (const auto& [from, to] : c.segments) {
            const Position a = locus->Slot(from), b = locus->Slot(to);
            expected.push_back({a.x, a.y, a.z, b.x, b.y, b.z});
        }
        EXPECT_EQ(drawing.segments, expected) << c.name;
        EXPECT_EQ(SlotsOf(*locus, c.steps), before) << c.name << ": drawing writes no slot";
    }
}

// P runs along the x axis from (-2, 0) through the origin to (2, 0) over 4 steps: every reading of
// the document (undo, redo, open) draws the trace the run drew, and a run stopped halfway draws no
// segment into the slots it has not reached, before or after a reading.
TEST_F(LocusRecording, ATraceThroughTheOriginStaysWholeAfterEveryReading) {
    struct Case {
        const char* name;
        int ticks;
        size_t segments;
    };
    const Case cases[] = {{"whole run", 5, 4}, {"stopped at the origin", 3, 2}, {"stopped short of it", 2, 1}};
    for (const Case& c : cases) {
        Doc().Reset();
        RecordingUserInterface ui;
        AddFreePoint("PT0001", -2, 0);
        const auto player = AddPlayer("AC0010", RunMode::Normal, 4);
        Translate(*player, "PT0001", 4);
        AddLocus("LO0020", "AC0010", "PT0001");
        DocumentIO::ResetUndo();
        player->Start();
        for (int i = 0; i < c.ticks; ++i) player->Step1();
        player->Pause();
        DocumentIO::PushUndo();
        const auto drawn = Doc().gLoci.Item("LO0020")->DrawingNow().segments;
        ASSERT_EQ(drawn.size(), c.segments) << c.name;
        VisibilityCommands::ToggleAllLabels();
        DocumentIO::PushUndo();

        ASSERT_TRUE(DocumentIO::Undo());
        EXPECT_EQ(Doc().gLoci.Item("LO0020")->DrawingNow().segments, drawn) << c.name << ": undo";
        ASSERT_TRUE(DocumentIO::Redo());
        EXPECT_EQ(Doc().gLoci.Item("LO0020")->DrawingNow().segments, drawn) << c.name << ": redo";
        QTemporaryDir dir;
        const std::string path = dir.filePath("Trace.qzl").toStdString();
        for (int round = 1; round <= 2; ++round) {
            ASSERT_TRUE(DocumentIO::SaveFile(path));
            ASSERT_EQ(DocumentIO::OpenFile(path), DocumentIO::OpenResult::Opened);
            EXPECT_EQ(Doc().gLoci.Item("LO0020")->DrawingNow().segments, drawn) << c.name << ": open " << round;
        }
    }
}

TEST_F(LocusRecording, TheColourFollowsTheDrawMode) {
    AddPlayer("AC0010", RunMode::Normal, 2);
    const auto locus = AddLocus("LO0020", "AC0010", "PT0001");
    locus->ForeColor = 0x123456;
    Doc().canvas.gBackColor = 0xABCDEF;
    const std::pair<int32_t, int32_t> cases[] = {
        {0, 0}, {DrawMode::Own, 0x123456}, {DrawMode::Selected, 0xFF0000}, {DrawMode::Erased, 0xABCDEF},
        {DrawMode::Hover, 0x00FF00}, {7, 0},
    };
    for (const auto& [mode, colour] : cases) {
        locus->DrawMode = mode;
        EXPECT_EQ(locus->DrawingNow().colour, colour) << mode;
    }
}

}  // namespace

// A run from the start records slot 0, which no record holds: the trace comes back whole from an
// undo, a redo and a paste.
TEST_F(LocusRecording, UndoRedoAndPasteDrawTheTraceDrawnBefore) {
    AddFreePoint("PT0001", 1, 2);
    const auto player = AddPlayer("AC0010", RunMode::Normal, 4);
    Translate(*player, "PT0001", 4);
    AddLocus("LO0020", "AC0010", "PT0001");
    DocumentIO::ResetUndo();
    player->Start();
    for (int i = 0; i < 5; ++i) player->Step1();
    player->Pause();
    DocumentIO::PushUndo();
    const auto drawn = Doc().gLoci.Item("LO0020")->DrawingNow().segments;
    ASSERT_EQ(drawn.size(), 4u) << "closed on slot 0";
    VisibilityCommands::ToggleAllLabels();

    ASSERT_TRUE(DocumentIO::Undo());
    EXPECT_EQ(Doc().gLoci.Item("LO0020")->DrawingNow().segments, drawn) << "undo";
    ASSERT_TRUE(DocumentIO::Undo());
    ASSERT_TRUE(DocumentIO::Redo());
    EXPECT_EQ(Doc().gLoci.Item("LO0020")->DrawingNow().segments, drawn) << "redo";
    DocumentQueries::Select(Doc().gSelLoci, *Doc().gLoci.Item("LO0020"));
    ASSERT_TRUE(EditCommands::Paste(EditCommands::CopyText()));
    ASSERT_EQ(Doc().gLoci.count(), 2);
    EXPECT_EQ(Doc().gLoci.Item(2)->DrawingNow().segments, drawn) << "paste";
}

// P moves by 0.1 a step from (1, -4) over 4 steps. Whatever steps, seeks back, pushes, undo and redo
// the run takes, slot k of the trace holds P at step k; the text written off step 0 is the text
// written once the player is sought back to step 0, and Undo and Redo there give the locus the
// record and the drawing the seek gives.
TEST_F(LocusRecording, EverySlotHoldsItsStepWhateverWayTheRunReachedIt) {
    struct Run {
        const char* name;
        RunMode mode;
        int ticks;
        std::vector<int32_t> seeks;
    };
    const Run runs[] = {
        {"a tick, sought back", RunMode::NormalRepeat, 1, {0}},
        {"three ticks, sought back by one and then to step 0", RunMode::NormalRepeat, 3, {2, 0}},
        {"the run to its end, sought back by steps", RunMode::NormalRepeat, 4, {3, 1, 0}},
        {"a run forth and back", RunMode::ReverseRepeat, 8, {0}},
    };
    for (const Run& run : runs) {
        for (const bool undoRedo : {false, true}) {
            SCOPED_TRACE(std::string(run.name) + (undoRedo ? ", undone and redone" : ""));
            Doc().Reset();
            AddFreePoint("PT0001", 1, -4);
            const auto player = AddPlayer("AC0010", run.mode, 4);
            Translate(*player, "PT0001", 0.4f);
            AddLocus("LO0020", "AC0010", "PT0001");
            DocumentIO::ResetUndo();
            for (int i = 0; i < run.ticks; ++i) player->Step1();
            DocumentIO::PushUndo();
            const std::string written = DocumentIO::GetUndoVar();
            for (const int32_t step : run.seeks) PlayerSeek::Seek(*player, step);
            if (undoRedo) {
                ASSERT_TRUE(DocumentIO::Undo());
                ASSERT_TRUE(DocumentIO::Redo());
            }
            EXPECT_EQ(DocumentIO::GetUndoVar(), written);
            const auto locus = Doc().gLoci.Item("LO0020");
            for (int32_t k = 0; k <= 4; ++k) {
                if (!locus->Held(k)) continue;
                const Position p = locus->Slot(k);
                EXPECT_NEAR(p.x, 1 + 0.1f * float(k), 1e-5f) << "slot " << k << " of " << locus->Save();
                EXPECT_EQ(p.y, -4) << "slot " << k;
            }
            // The first step recorded and slot 0, which the step-0 place takes: one segment at least.
            EXPECT_FALSE(locus->DrawingNow().segments.empty());
        }
    }
}

// A back-and-forth run of P (by 0.1 a step from (1, -4) over 4 steps) with a locus, as a video is
// taken of it: once the run has gone its way once, its way back and every later round write the text
// they wrote then.
TEST_F(LocusRecording, APlayerPlayingBackAndForthWritesTheTextOfItsFirstRound) {
    AddFreePoint("PT0001", 1, -4);
    const auto player = AddPlayer("AC0010", RunMode::ReverseRepeat, 4);
    Translate(*player, "PT0001", 0.4f);
    AddLocus("LO0020", "AC0010", "PT0001");
    player->Start();
    for (int i = 0; i < 5; ++i) player->Step1();
    const std::string text = DocumentIO::GetUndoVar();
    for (int i = 0; i < 20; ++i) {
        player->Step1();
        ASSERT_EQ(DocumentIO::GetUndoVar(), text) << "tick " << i + 1 << " after the first round, at step " << player->Step;
    }
    player->Pause();
}

// Slot 0 is where the traced point stands at step 0: once the point is deleted there is none, as
// the text read back has none.
TEST_F(LocusRecording, ALocusWhosePointIsDeletedKeepsNoSlotZero) {
    AddFreePoint("PT0001", 1, 2);
    const auto player = AddPlayer("AC0010", RunMode::Normal, 4);
    Translate(*player, "PT0001", 4);
    const auto locus = AddLocus("LO0020", "AC0010", "PT0001");
    DocumentIO::ResetUndo();
    player->Start();
    for (int i = 0; i < 2; ++i) player->Step1();
    player->Pause();
    DocumentIO::PushUndo();
    ASSERT_TRUE(locus->Recorded(0));

    DocumentQueries::Select(Doc().gSelPoints, *Doc().gPoints.Item("PT0001"));
    EditCommands::Delete();
    ASSERT_FALSE(Doc().gPoints.Contains("PT0001"));
    EXPECT_FALSE(locus->Recorded(0));
    const auto drawn = locus->DrawingNow().segments;
    ASSERT_TRUE(DocumentIO::Undo());
    ASSERT_TRUE(DocumentIO::Redo());
    EXPECT_EQ(Doc().gLoci.Item("LO0020")->DrawingNow().segments, drawn);
}
