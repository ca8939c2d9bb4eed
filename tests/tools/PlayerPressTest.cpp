// The selection tool on a player's panel: its button starts and pauses it, its knob holds it in
// place, the rest of the panel selects it and a drag moves it with its caption rows.
#include "SelectTestSupport.h"

#include "animation/CAniControl.h"
#include "animation/CAnimation.h"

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
        player = Doc().gAniCtrls.Add("AC0001", PlayerStatus::Stopped, 10, 50,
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

    std::shared_ptr<CAniControl> player;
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
