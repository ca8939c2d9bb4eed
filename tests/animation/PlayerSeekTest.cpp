// A player walked to a chosen step, as a drag of its knob does: the bound points stand where that
// step puts them by translation, rotation and scaling, forward and back, from a player standing
// outside its run too, and what is built on them follows; colours show the step reached.
#include "animation/CPlayer.h"
#include "animation/CAnimation.h"
#include "animation/ColourBlend.h"
#include "animation/PlayerSeek.h"
#include "document/DocumentContainer.h"
#include "figures/LineKind.h"
#include "figures/LineShape.h"
#include "figures/PointKind.h"
#include "figures/Position.h"
#include "graphs/CSurface.h"
#include "graphs/CurveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr int16_t kSteps = 40;

struct KindCase {
    const char* name;
    AnimationKind kind;
    std::function<void(CAnimation&)> fields;
    // Where the point starting at (2, 1) stands at step s of 40.
    std::function<std::pair<double, double>(int)> at;
};

const KindCase kKinds[] = {
    {"translation", AnimationKind::Translation, [](CAnimation& a) { a.RangeTo1 = 4; a.RangeTo2 = -2; },
     [](int s) { return std::make_pair(2 + 4.0 * s / kSteps, 1 - 2.0 * s / kSteps); }},
    {"rotation about the origin", AnimationKind::Rotation,
     [](CAnimation& a) {
         a.Para1 = "PT0002";
         a.RangeTo1 = 3.1416f / 2;
     },
     [](int s) {
         const double t = 3.1416 / 2 * s / kSteps;
         return std::make_pair(2 * std::cos(t) - std::sin(t), 2 * std::sin(t) + std::cos(t));
     }},
    {"scaling", AnimationKind::Scaling,
     [](CAnimation& a) {
         a.RangeFrom1 = 1;
         a.RangeTo1 = 3;
     },
     [](int s) {
         const double f = 1 + 2.0 * s / kSteps;
         return std::make_pair(2 * f, 1 * f);
     }},
};

class PlayerSeekTest : public testing::Test {
protected:
    void SetUp() override {
        Doc().Reset();
        Doc().gPoints.Add("PT0001", 2, 1, 0, PointKind::Free, "", "", 0, "PT0001");
        Doc().gPoints.Add("PT0002", 0, 0, 0, PointKind::Free, "", "", 0, "PT0002");
        Doc().gPoints.Add("PT0003", 5, 5, 0, PointKind::Free, "", "", 0, "PT0003");
        // The segment from the moved point to a still one.
        Doc().gLines.Add("LN0004", LineShape::Segment, 2, 1, 0, Position::FigurePoint("PT0001"),
                         Position::FigurePoint("PT0003"), LineKind::Drawn, "", "", "LN0004");
        auto link = std::make_shared<CLinkObj>();
        link->ID = "LN0004";
        link->GEType = 2;
        link->Pos = 1;
        Doc().gPoints.Item("PT0001")->AddLinkObj(link);
        player = Doc().gPlayers.Add("AC0005", PlayerStatus::Stopped, 5, 80,
                                     static_cast<int32_t>(RunMode::NormalRepeat), 0, {}, "AC0005");
        player->Steps = kSteps;
        player->RunTimes = 4000;
    }

    void Attach(const KindCase& c) {
        auto a = std::make_shared<CAnimation>();
        a->ID = "AN0006";
        a->ACID = player->ID;
        a->AniType = static_cast<int32_t>(c.kind);
        a->TimeFrom = 0;
        a->TimeTo = 1;
        a->Steps = kSteps;
        a->Para2 = {"PT0001"};
        c.fields(*a);
        a->Init();
        player->AppendAnimation(a);
    }

    void ExpectAtStep(const KindCase& c, int s) {
        SCOPED_TRACE(s);
        const auto [x, y] = c.at(s);
        const auto p = Doc().gPoints.Item("PT0001");
        EXPECT_NEAR(p->x, x, 1e-3);
        EXPECT_NEAR(p->y, y, 1e-3);
        const auto& begin = *Doc().gLines.Item("LN0004")->pBegin;
        EXPECT_NEAR(begin.x, x, 1e-3) << "the segment follows";
        EXPECT_NEAR(begin.y, y, 1e-3);
        EXPECT_EQ(player->Step, s);
        EXPECT_EQ(player->anis(1)->Step, s);
    }

    std::shared_ptr<CPlayer> player;
};

TEST_F(PlayerSeekTest, TheBoundPointsStandWhereTheChosenStepPutsThem) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        SetUp();
        Attach(c);
        // Forward, back, to the end, beyond either end (held at the ends), and back to the start.
        const std::pair<int, int> seeks[] = {{20, 20}, {5, 5}, {40, 40}, {55, 40}, {12, 12}, {-3, 0}};
        for (const auto& [asked, reached] : seeks) {
            PlayerSeek::Seek(*player, asked);
            ExpectAtStep(c, reached);
        }
    }
}

// A repeating run that went past its last step stands at Steps + 1; a seek from there starts over.
TEST_F(PlayerSeekTest, APlayerPastItsRunStartsOverFromStepZero) {
    Attach(kKinds[0]);
    for (int i = 0; i < kSteps + 1; ++i) player->Step1();
    ASSERT_EQ(player->Step, kSteps + 1);
    PlayerSeek::Seek(*player, 10);
    ExpectAtStep(kKinds[0], 10);
    // Ticks go on from the chosen step.
    player->Step1();
    ExpectAtStep(kKinds[0], 11);
}

// A drag of the knob that changes a parameter samples the curves and graphs built on it again, at
// every step it reaches, forward and back.
TEST_F(PlayerSeekTest, CurvesAndGraphsOnAParameterFollowTheChosenStep) {
    auto k = std::make_shared<CAnimation>();
    k->ID = "AN0006";
    k->ACID = player->ID;
    k->AniType = static_cast<int32_t>(AnimationKind::Parameter);
    k->Para1 = "k";
    k->RangeFrom1 = 0;
    k->RangeTo1 = 4;
    k->RangeFrom2 = 2;
    k->RangeTo2 = 0;
    k->TimeFrom = 0;
    k->TimeTo = 1;
    k->Steps = kSteps;
    player->AppendAnimation(k);
    Doc().gIDNum = 6;
    // y = k·x on 0..1 in 2 steps, and the space curve (u, 0, k).
    const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "k*x", "0", "1", 2));
    CSurface space = CSurface::Init({"SF0008", "", 1, 3, "u", "0", "k", 1, 1, "0", "1", "0", "1"});
    space.FunForm = 3;
    const auto surface = Doc().gSurfaces.Add(space, "SF0008");
    surface->GetPoints();
    for (const int step : {20, 30, 10, 0}) {
        SCOPED_TRACE(step);
        PlayerSeek::Seek(*player, step);
        const float value = 4.0f * float(step) / kSteps;
        EXPECT_FLOAT_EQ(k->RangeTo2, value);
        ASSERT_EQ(curve->Samples().curve.size(), 3u);
        EXPECT_FLOAT_EQ(curve->Samples().curve[2].y, value) << "the curve sampled at the new value";
        ASSERT_EQ(surface->Samples().curve.size(), 2u);
        EXPECT_FLOAT_EQ(surface->Samples().curve[1].z, value) << "the graph too";
    }
}

// A colouring shows the colour of the step the knob reached, taken back as well as forward.
TEST_F(PlayerSeekTest, AColouringShowsTheStepReachedEitherWay) {
    auto colouring = std::make_shared<CAnimation>();
    colouring->ID = "AN0006";
    colouring->ACID = player->ID;
    colouring->AniType = static_cast<int32_t>(AnimationKind::Colouring);
    colouring->TimeFrom = 0;
    colouring->TimeTo = 1;
    colouring->Steps = kSteps;
    colouring->Para2 = {"PT0001", "LN0004"};
    colouring->RangeFrom1 = 0x0000FF;
    colouring->RangeTo1 = 0xFF0000;
    colouring->Init();
    player->AppendAnimation(colouring);
    const auto point = Doc().gPoints.Item("PT0001");
    const auto line = Doc().gLines.Item("LN0004");
    for (const int step : {30, 10, 25, 24, 40, 1, 0}) {
        SCOPED_TRACE(step);
        PlayerSeek::Seek(*player, step);
        const int32_t expected = ColourBlend::At(0x0000FF, 0xFF0000, 0, kSteps, static_cast<int16_t>(step));
        EXPECT_EQ(point->ForeColor, expected);
        EXPECT_EQ(line->ForeColor, expected);
    }
}

}  // namespace
