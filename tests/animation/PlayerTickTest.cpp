// Player ticks driven by hand: the step sequences of the four run modes, the timer's interval, and
// translation, rotation and scaling moving their points (and the lines built on them) by closed forms.
#include "animation/AnimationTestSupport.h"
#include "animation/CPlayer.h"
#include "animation/CAnimation.h"
#include "document/DocumentContainer.h"
#include "figures/LineKind.h"
#include "figures/LineShape.h"
#include "figures/PointKind.h"
#include "figures/Position.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using AnimationTest::AddFreePoint;

// Ties a point to a line added by hand. The role says which end of the line the point holds: the
// tests give 1 to the point behind the line's first position and 2 to the one behind its second.
// Both figures' IDs must be in the document under those names, since the point is looked up by ID.
void LinkTo(const std::string& pointID, const std::string& lineID, int16_t role) {
    auto link = std::make_shared<CLinkObj>();
    link->ID = lineID;
    link->GEType = 2;
    link->Pos = role;
    Doc().gPoints.Item(pointID)->AddLinkObj(link);
}

// The ID is fixed, so a test adds one such player after resetting the document. With a run time of
// 4000, 40 steps give an interval of 100 ms; a test that needs another pace sets RunTimes
// afterwards.
std::shared_ptr<CPlayer> AddPlayer(RunMode mode, int16_t steps) {
    auto player = Doc().gPlayers.Add("AC0100", PlayerStatus::Stopped, 5, 80, static_cast<int32_t>(mode), 0, {}, "AC0100");
    player->Steps = steps;
    player->RunTimes = 4000;
    return player;
}

// Init records the starting coordinates of the listed objects' points, so these must exist and
// stand at their start before the call. Ranges, the rotation centre and the time window are set by
// the callers afterwards and still take effect, because the steps read them. The step count is
// copied here, so the player's Steps must be final by then.
std::shared_ptr<CAnimation> Attach(CPlayer& player, AnimationKind kind, std::vector<std::string> objects) {
    auto a = std::make_shared<CAnimation>();
    a->ID = "AN0" + std::to_string(101 + player.AniNum);
    a->ACID = player.ID;
    a->AniType = static_cast<int32_t>(kind);
    a->TimeFrom = 0;
    a->TimeTo = 1;
    a->Steps = player.Steps;
    a->Para2 = std::move(objects);
    a->Init();
    player.AppendAnimation(a);
    return a;
}

// One run mode with the steps expected from a player of 4 steps.
struct ModeCase {
    RunMode mode;
    bool withAnimation;
    bool started;  // Start first, as the play button does
    std::vector<int32_t> steps;  // the player's step after each tick
};

// The repeating modes are ticked from step 0 without Start, so their first tick shows 1. They
// overshoot the run to 5, one past the last step; ReverseRepeat also passes through -1 on its way
// back, but only with an animation attached. The one-shot modes go through Start, after which the
// first tick shows the first step itself, so 4 steps take five ticks.
TEST(PlayerTick, RunModesStepAsTheirSequences) {
    const ModeCase cases[] = {
        {RunMode::NormalRepeat, true, false, {1, 2, 3, 4, 5, 0, 1}},
        {RunMode::NormalRepeat, false, false, {1, 2, 3, 4, 5, 0, 1}},
        {RunMode::ReverseRepeat, true, false, {1, 2, 3, 4, 5, 4, 3, 2, 1, 0, -1, 0, 1}},
        {RunMode::ReverseRepeat, false, false, {1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 1}},
        {RunMode::Normal, true, true, {0, 1, 2, 3, 4}},
        {RunMode::Reverse, true, true, {4, 3, 2, 1, 0}},
    };
    for (const ModeCase& c : cases) {
        Doc().Reset();
        AddFreePoint("PT0001", 0, 0);
        const auto player = AddPlayer(c.mode, 4);
        if (c.withAnimation) Attach(*player, AnimationKind::Translation, {"PT0001"});
        player->CreateTimer();
        if (c.started) player->Start();
        EXPECT_EQ(player->Running(), c.started);
        // Set by hand because the repeating cases skip Start. It comes after the check of Running,
        // which should reflect Start alone.
        player->Status = PlayerStatus::Playing;
        std::vector<int32_t> seen;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            player->Step1();
            seen.push_back(player->Step);
        }
        EXPECT_EQ(seen, c.steps) << static_cast<int>(c.mode) << ' ' << c.withAnimation;
        if (c.started) {
            // The tick that reaches the last step, 4 forward or 0 in reverse, also ends the run;
            // no extra tick is needed.
            EXPECT_FALSE(player->Running()) << "a one-shot run stops at its end";
            EXPECT_EQ(player->Status, PlayerStatus::Stopped);
        }
    }
}

// The ties show the rounding: 5/2 = 2.5 goes down to 2 and 7/2 = 3.5 up to 4. 1/4 would round to 0
// but is held at 1, and a step count of zero or less gives the whole run time.
TEST(PlayerTick, IntervalIsRunTimeOverStepsRoundedHalfToEven) {
    struct Case {
        int32_t runTimes;
        int16_t steps;
        int32_t interval;
    };
    for (const Case c : {Case{4000, 40, 100}, Case{4000, 30, 133}, Case{5, 2, 2}, Case{7, 2, 4}, Case{1, 4, 1},
                         Case{500, 0, 500}, Case{500, -3, 500}}) {
        CPlayer player;
        player.RunTimes = c.runTimes;
        player.Steps = c.steps;
        EXPECT_EQ(player.Interval(), c.interval) << c.runTimes << '/' << c.steps;
    }
}

// The intervals the player's timer is registered at.
std::vector<int> TimerIntervals(CPlayer& player) {
    std::vector<int> intervals;
    // An empty result means that no timer is running. The dispatcher belongs to the current thread
    // and exists only under an application object.
    for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(&player))
        intervals.push_back(timer.interval);
    return intervals;
}

// Start runs the timer at the player's interval, an interval rounding to 0 ms at 1 ms; a tick follows
// a changed run time; Pause and RemoveTimer stop it. Nothing ticks before the interval.
TEST(PlayerTick, StartRunsTheTimerAtTheIntervalAndATickFollowsItsChange) {
    Doc().Reset();
    const auto player = AddPlayer(RunMode::NormalRepeat, 40);
    EXPECT_EQ(TimerIntervals(*player), std::vector<int>{});
    player->Start();
    EXPECT_EQ(TimerIntervals(*player), std::vector<int>{100});
    // 1/40 rounds to 0, so 1 ms is expected. The running timer keeps its 100 ms until the tick
    // registers the new interval.
    player->RunTimes = 1;
    player->Tick();
    EXPECT_EQ(TimerIntervals(*player), std::vector<int>{1});
    player->Pause();
    EXPECT_EQ(TimerIntervals(*player), std::vector<int>{});
    // One step of an hour, so the timer can't fire while the loop below runs.
    player->RunTimes = 3600000;
    player->Steps = 1;
    player->Start();
    EXPECT_EQ(TimerIntervals(*player), std::vector<int>{3600000});
    // Read after Start, so that only a tick from the event loop could make a difference.
    const int32_t step = player->Step;
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(player->Step, step) << "a tick before the interval";
    player->RemoveTimer();
    EXPECT_FALSE(player->Running());
    EXPECT_EQ(TimerIntervals(*player), std::vector<int>{});
}

// Started, the player is ticked by its timer through the application's event loop: a one-shot run of
// 4 steps at 1 ms a step moves the point to its end and stops there.
TEST(PlayerTick, AStartedPlayerIsTickedByItsTimerToTheEndOfItsRun) {
    Doc().Reset();
    const auto point = AddFreePoint("PT0001", 0, 0);
    const auto player = AddPlayer(RunMode::Normal, 4);
    // 8 over 4 steps is 2 a step, which floats hold exactly, hence the exact comparison at the
    // end.
    Attach(*player, AnimationKind::Translation, {"PT0001"})->RangeTo1 = 8;
    player->RunTimes = 4;
    player->CreateTimer();
    player->Start();
    // An assertion, because the loop below would be skipped without a running timer. The loop has
    // no other limit: it ends when the run stops itself.
    ASSERT_TRUE(player->Running()) << "a timer runs only under an application object";
    while (player->Running()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(player->Step, 4);
    EXPECT_EQ(point->x, 8.0f);
    EXPECT_EQ(player->Status, PlayerStatus::Stopped);
}

// A translated point and the line built on it, over a normal run and back.
TEST(PlayerTick, TranslationMovesThePointAndTheLineOnItStepByStep) {
    Doc().Reset();
    AddFreePoint("PT0001", 1, 2);
    AddFreePoint("PT0002", -4, 0);
    Doc().gLines.Add("LN0003", LineShape::Segment, 2, 1, 0, Position::FigurePoint("PT0001"), Position::FigurePoint("PT0002"),
                     LineKind::Drawn, "", "",
                     "LN0003");
    // The links let the line's ends follow the points when they move.
    LinkTo("PT0001", "LN0003", 1);
    LinkTo("PT0002", "LN0003", 2);
    const auto player = AddPlayer(RunMode::Normal, 10);
    const auto a = Attach(*player, AnimationKind::Translation, {"PT0001"});
    a->RangeTo1 = 3;
    a->RangeTo2 = -1.5f;
    player->Start();
    const auto point = Doc().gPoints.Item("PT0001");
    const auto line = Doc().gLines.Item("LN0003");
    // Eleven ticks for 10 steps, as the first one shows step 0. Each step adds 0.3 to x and -0.15
    // to y.
    for (int k = 0; k <= 10; ++k) {
        player->Step1();
        EXPECT_NEAR(point->x, 1 + 0.3f * k, 1e-5) << k;
        EXPECT_NEAR(point->y, 2 - 0.15f * k, 1e-5) << k;
        // Compared exactly: the line's end must hold the point's own coordinates, not a separately
        // computed value.
        EXPECT_EQ(line->pBegin->x, point->x) << k;
        EXPECT_EQ(line->pBegin->y, point->y) << k;
    }
    EXPECT_EQ(Doc().gPoints.Item("PT0002")->x, -4.0f) << "a point not animated stays";
    // The reverse run starts at step 10, where the forward run left the point, and its eleventh
    // tick reaches step 0.
    player->AniRunMode = static_cast<int32_t>(RunMode::Reverse);
    player->Start();
    for (int i = 0; i < 11; ++i) player->Step1();
    EXPECT_NEAR(point->x, 1, 1e-5);
    EXPECT_NEAR(point->y, 2, 1e-5);
    EXPECT_EQ(line->pBegin->x, point->x);
}

// The point starts 2 to the right of the centre (1, 1), so a quarter turn over 10 steps takes it
// from (3, 1) to (1, 3).
TEST(PlayerTick, RotationTurnsAboutItsCentreAndStopsWithoutOne) {
    Doc().Reset();
    AddFreePoint("PT0001", 3, 1);
    AddFreePoint("PT0002", 1, 1);
    const auto player = AddPlayer(RunMode::Normal, 10);
    const auto a = Attach(*player, AnimationKind::Rotation, {"PT0001"});
    a->Para1 = "PT0002";
    a->RangeTo1 = 90 * 2 * 3.1416f / 360;
    player->Start();
    const auto point = Doc().gPoints.Item("PT0001");
    for (int k = 0; k <= 10; ++k) {
        player->Step1();
        const double angle = k * (90 * 2 * 3.1416 / 360) / 10;
        EXPECT_NEAR(point->x, 1 + 2 * std::cos(angle), 1e-4) << k;
        EXPECT_NEAR(point->y, 1 + 2 * std::sin(angle), 1e-4) << k;
    }
    // No point has this ID. Two ticks, steps 0 and 1, must leave y at 3, where the first run
    // ended.
    a->Para1 = "PT0099";
    player->Start();
    player->Step1();
    player->Step1();
    EXPECT_NEAR(point->y, 3, 1e-4) << "without its centre a rotation moves nothing";
}

// Positions scale about the origin and relative to the starting factor: from 0.5 to 3, x goes from
// 2 to 2 * 3 / 0.5 = 12. From 1 to -1 in 2 steps, the factor is 0 at step 1 and the point falls on
// the origin, yet it must reach -2 next and return to 2 in reverse. Scaling the current position
// by a ratio could not do that.
TEST(PlayerTick, ScalingEndsAtItsFactorAndRetracesItBack) {
    struct Case {
        float from, to;
        int16_t steps;
    };
    for (const Case c : {Case{1, 2, 10}, Case{1, -1, 2}, Case{0.5f, 3, 5}}) {
        Doc().Reset();
        AddFreePoint("PT0001", 2, -1);
        const auto player = AddPlayer(RunMode::Normal, c.steps);
        const auto a = Attach(*player, AnimationKind::Scaling, {"PT0001"});
        a->RangeFrom1 = c.from;
        a->RangeTo1 = c.to;
        const auto point = Doc().gPoints.Item("PT0001");
        player->Start();
        for (int k = 0; k <= c.steps; ++k) {
            player->Step1();
            const float f = c.from + (c.to - c.from) * static_cast<float>(k) / c.steps;
            EXPECT_NEAR(point->x, 2 * f / c.from, 1e-4) << c.to << " step " << k;
        }
        player->AniRunMode = static_cast<int32_t>(RunMode::Reverse);
        player->Start();
        for (int k = 0; k <= c.steps; ++k) player->Step1();
        EXPECT_NEAR(point->x, 2, 1e-4) << c.to;
        EXPECT_NEAR(point->y, -1, 1e-4) << c.to;
    }
}

TEST(PlayerTick, InitCollectsEachPointOnceAndAnEmptyWindowMovesNothing) {
    Doc().Reset();
    AddFreePoint("PT0001", 1, 2);
    AddFreePoint("PT0002", -4, 0);
    Doc().gLines.Add("LN0003", LineShape::Segment, 2, 1, 0, Position::FigurePoint("PT0001"), Position::FigurePoint("PT0002"),
                     LineKind::Drawn, "", "",
                     "LN0003");
    const auto player = AddPlayer(RunMode::Normal, 10);
    // The line brings in both of its end points, the repeated PT0001 adds nothing, and the unknown
    // PT0077 is passed over. Two points remain, in the order first met.
    const auto a = Attach(*player, AnimationKind::Translation, {"PT0001", "LN0003", "PT0001", "PT0077"});
    ASSERT_EQ(a->Points.size(), 2u);
    EXPECT_EQ(a->Points[0].ID, "PT0001");
    EXPECT_EQ(a->Points[1].ID, "PT0002");
    EXPECT_EQ(a->Points[1].InitX, -4.0f);
    a->RangeTo1 = 1;
    // Start and end both fall on step 5 of 10, a window of no length, so the whole run must leave
    // x at 1 despite the range of 1.
    a->TimeFrom = 0.5f;
    a->TimeTo = 0.5f;
    player->Start();
    for (int k = 0; k < 11; ++k) player->Step1();
    EXPECT_EQ(Doc().gPoints.Item("PT0001")->x, 1.0f);
}

// 0.7f lies slightly below 0.7, so 40 times it is just under 28 and the floor is 27. The product
// has to be taken in more than float precision, since a float product would round to 28. 0.3f lies
// slightly above 0.3 and gives 12.
TEST(PlayerTick, StepWindowIsTheFloorOfStepsTimesTheFractions) {
    CAnimation a;
    a.Steps = 40;
    a.TimeFrom = 0.3f;
    a.TimeTo = 0.7f;
    EXPECT_EQ(a.StartStep(), 12);
    EXPECT_EQ(a.EndStep(), 27);
    a.TimeTo = 1;
    EXPECT_EQ(a.EndStep(), 40);
}

}  // namespace
