// The player settings dialog: what it shows, what OK stores and refuses, and its one snapshot.
#include "animation/CPlayer.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "support/RecordingUserInterface.h"
#include "window/PlayerSettingsDialog.h"

#include <gtest/gtest.h>

namespace {

// Drives the player settings dialog through its public fields, with no window on screen. The
// fixture puts one player with one animation into the shared document and names it in gEditID. A
// test then calls Form_Load, writes text into the fields, calls Ok or Cancel, and reads the result
// from the player, gEditMode, the recorded messages and the undo history. Ok and Cancel end the
// edit mode, so a second dialog in the same test needs gEditMode set to 1 again first.
class PlayerSettingsDialogTest : public testing::Test {
protected:
    // A player AC0001 (Reverse Repeat, 4000 ms, 40 steps) with one animation, edited.
    void SetUp() override {
        player = Doc().gPlayers.Add("AC0001", PlayerStatus::Stopped, 5, 80,
                                     static_cast<int32_t>(RunMode::ReverseRepeat), 0, {}, "AC0001");
        player->Steps = 40;
        player->RunTimes = 4000;
        auto a = std::make_shared<CAnimation>();
        a->ID = "AN0002";
        a->ACID = "AC0001";
        a->AniType = static_cast<int32_t>(AnimationKind::Translation);
        a->Steps = 40;
        player->AppendAnimation(a);
        // The IDs above are written by hand, so the counter is brought up to the 2 of AN0002.
        Doc().gIDNum = 2;
        // The history starts after the player is complete, so that its first entry holds 40 steps
        // and an undo can return to them.
        DocumentIO::ResetUndo();
        Doc().gEditMode = 1;
        Doc().gEditID = "AC0001";
    }
    // ResetUndo leaves one entry, the starting state, which is not counted. On an empty history
    // the subtraction would wrap to a huge size_t.
    static size_t Snapshots() { return Doc().undo.gUndoNum() - 1; }

    RecordingUserInterface ui;
    std::shared_ptr<CPlayer> player;
};

TEST_F(PlayerSettingsDialogTest, OpensWithThePlayersValues) {
    PlayerSettingsDialog dialog;
    // Changed after the dialog is constructed, which shows that Form_Load reads the player, not
    // the constructor. 2500 ms appear as "2.5" seconds.
    player->RunTimes = 2500;
    dialog.Form_Load();
    EXPECT_EQ(dialog.RunMode, static_cast<int32_t>(RunMode::ReverseRepeat));
    EXPECT_EQ(dialog.RunTime, "2.5");
    EXPECT_EQ(dialog.RunSteps, "40");
}

TEST_F(PlayerSettingsDialogTest, OkStoresMillisecondsAndTheSteps) {
    const struct {
        const char* seconds;
        const char* steps;
        int32_t ms;
        int16_t storedSteps;
    } rows[] = {
        {"2.5", "30", 2500, 30},    // whole milliseconds, not whole seconds
        {"0.0015", "40", 2, 40},    // halves to the even one
        {"4", "1000", 4000, 1000},  // the most a player takes
        {" 1 ", "1", 1000, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.seconds);
        // The Ok of the previous row set the mode to 0. The player itself keeps that row's values.
        Doc().gEditMode = 1;
        PlayerSettingsDialog dialog;
        dialog.Form_Load();
        dialog.RunMode = static_cast<int32_t>(RunMode::Normal);
        dialog.RunTime = row.seconds;
        dialog.RunSteps = row.steps;
        EXPECT_TRUE(dialog.Ok());
        EXPECT_EQ(player->RunTimes, row.ms);
        EXPECT_EQ(player->Steps, row.storedSteps);
        // The animation has its own step count, which must follow the player's.
        EXPECT_EQ(player->anis(1)->Steps, row.storedSteps);
        EXPECT_EQ(player->AniRunMode, static_cast<int32_t>(RunMode::Normal));
        EXPECT_EQ(Doc().gEditMode, 0);
        // The second row spreads 2 ms over 40 steps, 0.05 ms a step, yet the interval must not
        // come out as 0.
        EXPECT_GE(player->Interval(), 1);
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PlayerSettingsDialogTest, BadValuesAreRefusedAndChangeNothing) {
    const std::string kStepsRange = "\"Steps\" must be a whole number from 1 to 1000.";
    // 32767 still fits 16 bits and 2147483647 does not, yet both get the range message, so the
    // check comes before any narrowing. The upper limit for the time is the largest int32_t in
    // milliseconds: 2147483.647 s are 2147483647 ms.
    const struct {
        const char* seconds;
        const char* steps;
        std::string field;  // the second line of "Illegal data exist."
    } rows[] = {{"4", "0", kStepsRange},
                {"4", "-3", kStepsRange},
                {"4", "1001", kStepsRange},
                {"4", "32767", kStepsRange},
                {"4", "2147483647", kStepsRange},
                {"0", "40", "\"Time\" must be above 0."},
                {"-1", "40", "\"Time\" must be above 0."},
                {"x", "40", "\"Time\" is not a number."},
                {"4", "", "\"Steps\" is empty."},
                {"", "40", "\"Time\" is empty."},
                {"1e30", "40", "\"Time\" must be from 0.001 to 2147483.647 seconds."}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.seconds) + " / " + row.steps);
        ui.messages.clear();
        PlayerSettingsDialog dialog;
        dialog.Form_Load();
        dialog.RunTime = row.seconds;
        dialog.RunSteps = row.steps;
        EXPECT_FALSE(dialog.Ok());
        // ASSERT leaves the test here if no message came, before messages[0] is read.
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, std::string(DialogFields::kIllegalData) + "\n" + row.field);
        EXPECT_EQ(player->RunTimes, 4000);
        EXPECT_EQ(player->Steps, 40);
        EXPECT_EQ(Snapshots(), 0u);
    }
}

TEST_F(PlayerSettingsDialogTest, OneSnapshotForAChangeThatUndoAndRedoRestore) {
    PlayerSettingsDialog unchanged;
    unchanged.Form_Load();
    EXPECT_TRUE(unchanged.Ok());
    EXPECT_EQ(Snapshots(), 0u) << "nothing changed";

    Doc().gEditMode = 1;
    PlayerSettingsDialog dialog;
    dialog.Form_Load();
    dialog.RunSteps = "20";
    EXPECT_TRUE(dialog.Ok());
    EXPECT_EQ(Snapshots(), 1u);
    ASSERT_TRUE(DocumentIO::Undo());
    // Looked up by ID again, because after an undo the fixture's pointer may refer to an object
    // the document no longer holds.
    EXPECT_EQ(Doc().gPlayers.Item("AC0001")->Steps, 40);
    ASSERT_TRUE(DocumentIO::Redo());
    EXPECT_EQ(Doc().gPlayers.Item("AC0001")->Steps, 20);
    EXPECT_EQ(Doc().gPlayers.Item("AC0001")->anis(1)->Steps, 20);
}

TEST_F(PlayerSettingsDialogTest, AVanishedPlayerIsReportedAndCancelChangesNothing) {
    PlayerSettingsDialog dialog;
    dialog.Form_Load();
    // The ID changes after loading, so Ok has to look the player up again to notice that it is
    // gone.
    Doc().gEditID = "AC0009";
    EXPECT_FALSE(dialog.Ok());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, DialogFields::kObjectGone);

    Doc().gEditMode = 1;
    Doc().gEditID = "AC0001";
    PlayerSettingsDialog cancelled;
    cancelled.Form_Load();
    // Typed text stays in the dialog until Ok, so Cancel has nothing to take back.
    cancelled.RunSteps = "7";
    cancelled.Cancel();
    EXPECT_EQ(player->Steps, 40);
    EXPECT_EQ(Doc().gEditMode, 0);
    EXPECT_EQ(Snapshots(), 0u);
}

}  // namespace
