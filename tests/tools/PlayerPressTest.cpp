// The selection tool on a player's panel: its button starts and pauses it, its knob holds it in
// place, the rest of the panel selects it (into the selection Delete reads) and a drag moves it with
// its caption rows.
#include "SelectTestSupport.h"

#include "animation/CPlayer.h"
#include "animation/CAnimation.h"
#include "figures/PointKind.h"

#include <gtest/gtest.h>

namespace {

using namespace SelectTest;

class PlayerPress : public SelectFixture {
protected:
    // A 100 x 100 canvas, so a cursor's pixels are its percent; the player at (10, 50) with one
    // animation, its caption row at (10, 47).
    void SetUp() override {
        Doc().canvas.logicalWidth = 100;
        Doc().canvas.logicalHeight = 100;
        player = Doc().gPlayers.Add("AC0001", PlayerStatus::Stopped, 10, 50,
                                     static_cast<int32_t>(RunMode::ReverseRepeat), 0, {}, "AC0001");
        player->Steps = 40;
        player->RunTimes = 4000;
        auto a = std::make_shared<CAnimation>();
        a->ID = "AN0002";
        a->ACID = "AC0001";
        a->AniType = static_cast<int32_t>(AnimationKind::Translation);
        a->PosX = 10;
        a->PosY = 47;
        player->AppendAnimation(a);
    }
    // y from the top: the panel spans 47 to 50, its middle line 48.5.
    void Click(float x, float y) {
        Press(x, y);
        Release(x, y);
    }

    std::shared_ptr<CPlayer> player;
};

TEST_F(PlayerPress, TheButtonStartsAndPausesWithoutSelecting) {
    Click(11, 48.5f);
    EXPECT_EQ(player->Status, PlayerStatus::Playing);
    EXPECT_FALSE(player->Selected);
    EXPECT_FALSE(state.gMoved) << "nothing to record for undo";
    Click(11, 48.5f);
    EXPECT_EQ(player->Status, PlayerStatus::Stopped);
    EXPECT_FALSE(player->Running());
}

TEST_F(PlayerPress, TheKnobHoldsThePlayerInPlace) {
    Press(12.3f, 48.5f);  // the knob at step 0
    EXPECT_TRUE(player->JDPicked);
    EXPECT_FALSE(player->Selected);
    MoveTo(20, 30);
    EXPECT_EQ(player->PosX, 10);
    EXPECT_EQ(player->PosY, 50);
}

// A drag of the knob along the bar walks the player to the step under the cursor: the bound point
// moves and the segment built on it follows; the player stays, the selection is kept, and the
// release selects nothing by a band.
TEST_F(PlayerPress, AKnobDragSetsTheStepAndMovesTheBoundObjects) {
    AddPoint("PT0003", 1, 1);
    AddPoint("PT0004", 1, 5);
    AddLine("LN0005", "PT0003", "PT0004");
    const auto a = player->anis(1);
    a->Para2 = {"PT0003"};
    a->RangeTo1 = 4;  // 4 to the right over the whole run of 40 steps
    a->TimeFrom = 0;
    a->TimeTo = 1;
    a->Steps = 40;
    a->Init();
    Doc().gSelPoints.Add("PT0004", 1, 5, 0, PointKind::Free, "", "", 0, "PT0004");
    const auto point = PointWithID("PT0003");
    const auto& segmentStart = *Doc().gLines.Item("LN0005")->pBegin;
    // The knob stands at x = 12.3 + 0.3 x step on the bar's line, 48.5 from the top.
    Press(12.3f, 48.5f);
    const struct {
        float x, y;
        int32_t step;
        float pointX;
    } moves[] = {{18.3f, 48.5f, 20, 3}, {13.8f, 30, 5, 1.5f}, {40, 48.5f, 40, 5}, {0, 60, 0, 1}, {15.3f, 48.5f, 10, 2}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.x);
        MoveTo(move.x, move.y);
        EXPECT_EQ(player->Step, move.step);
        EXPECT_NEAR(point->x, move.pointX, 1e-4);
        EXPECT_NEAR(segmentStart.x, move.pointX, 1e-4);
    }
    Release(15.3f, 48.5f);
    EXPECT_FALSE(state.WantsBoxSelection());
    EXPECT_FALSE(state.gMoved) << "nothing to record for undo";
    EXPECT_EQ(player->PosX, 10);
    EXPECT_EQ(player->PosY, 50);
    EXPECT_EQ(Doc().gSelPoints.count(), 1) << "the press on the knob keeps the selection";
}

TEST_F(PlayerPress, AHiddenPlayersKnobIsNotDragged) {
    player->Hide = true;
    Press(12.3f, 48.5f);
    MoveTo(18.3f, 48.5f);
    EXPECT_EQ(player->Step, 0);
    Release(18.3f, 48.5f);
    EXPECT_TRUE(state.WantsBoxSelection()) << "a press on nothing shown draws a band";
}

// What a click draws selected is what the selection holds: the panel puts the player in it (not its
// animations), the knob takes it out, a click on nothing empties it; a hidden panel selects nothing.
TEST_F(PlayerPress, APanelClickPutsThePlayerIntoTheSelection) {
    const auto selected = [this] {
        EXPECT_EQ(player->Selected, Doc().gSelPlayers.Contains("AC0001")) << "drawn as selected";
        return Doc().gSelPlayers.Contains("AC0001");
    };
    Click(20, 48.5f);
    EXPECT_TRUE(selected());
    EXPECT_EQ(Doc().gSelPlayers.Item("AC0001")->anis(1), player->anis(1)) << "the copy holds its animation";
    EXPECT_FALSE(player->anis(1)->Selected) << "the caption row stays as it was";
    Click(20, 48.5f);
    EXPECT_EQ(Doc().gSelPlayers.count(), 1) << "a second click keeps one copy";
    Click(12.3f, 48.5f);  // the knob
    EXPECT_FALSE(selected());
    Click(20, 48.5f);
    Click(60, 10);  // nothing there
    EXPECT_FALSE(selected());
    player->Hide = true;
    Click(20, 48.5f);
    EXPECT_FALSE(selected());
}

TEST_F(PlayerPress, APanelDragMovesThePlayerAndItsCaptionRows) {
    Press(20, 48.5f);
    EXPECT_TRUE(player->Selected);
    EXPECT_FALSE(player->JDPicked);
    EXPECT_TRUE(state.gOverlayPicked);
    MoveTo(25, 38.5f);
    EXPECT_NEAR(player->PosX, 15, 1e-4);
    EXPECT_NEAR(player->PosY, 60, 1e-4);
    EXPECT_NEAR(player->anis(1)->PosX, 15, 1e-4);
    EXPECT_NEAR(player->anis(1)->PosY, 57, 1e-4);
    EXPECT_TRUE(player->anis(1)->Pick(20, 42)) << "the row is hit where it is drawn";
}

}  // namespace
