// The player panel's geometry and hit tests: the knob along the bar, the play button, the knob and
// the rest of the panel, with the strict edges.
#include "animation/CPlayer.h"
#include "animation/PlayerWidget.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<CPlayer> Player(int32_t step, int16_t steps = 40) {
    auto p = std::make_unique<CPlayer>();
    p->PosX = 10;
    p->PosY = 50;
    p->Step = step;
    p->Steps = steps;
    p->Status = PlayerStatus::Stopped;
    return p;
}

TEST(PlayerWidget, TheKnobStandsAtTheStepAlongTheBar) {
    const struct {
        int32_t step;
        int16_t steps;
        float x;
    } rows[] = {
        {0, 40, 2.3f}, {20, 40, 8.3f}, {40, 40, 14.3f}, {41, 40, 14.6f},  // one past the end: beyond the bar
        {1, 0, 14.3f},                                                   // no steps count as one
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.step);
        EXPECT_NEAR(PlayerWidget::KnobX(*Player(row.step, row.steps)), row.x, 1e-5);
    }
}

// A held knob goes to the step whose place is nearest the cursor, never off the bar.
TEST(PlayerWidget, TheStepUnderTheCursorIsTheNearestOnTheBar) {
    const struct {
        float x;
        int16_t steps;
        int32_t step;
    } rows[] = {
        {18.3f, 40, 20}, {18.4f, 40, 20}, {18.5f, 40, 21},  // 0.3 per step: nearer 20, then 21
        {12.3f, 40, 0},  {5.0f, 40, 0},                      // the bar's start, and left of the panel
        {24.3f, 40, 40}, {60.0f, 40, 40},                    // the bar's end, and far right of it
        {15.3f, 4, 1},   {18.3f, 0, 0},   {24.3f, 0, 1},     // 3 per step; no steps count as one
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(PlayerWidget::StepAt(*Player(7, row.steps), row.x), row.step);
    }
}

TEST(PlayerWidget, HitTestsTellTheButtonTheKnobAndThePanelApart) {
    const auto player = Player(20);
    const CPlayer& p = *player;  // knob centre at (18.3, 51.5); y below from the top: 48.5
    const struct {
        float x, y;  // y from the top
        bool start, knob, panel;
    } rows[] = {
        {11.0f, 48.5f, true, false, false},   // the play button
        {10.5f, 48.5f, false, false, true},   // the button's left edge is not the button
        {11.6f, 48.5f, false, false, true},   // nor its right edge
        {18.3f, 48.5f, false, true, false},   // the knob's centre
        {15.0f, 47.5f, false, false, true},   // the bar's side of the panel
        {24.9f, 49.9f, false, false, true},   // near the bottom right corner
        {20.0f, 50.0f, false, false, false},  // on the bottom edge
        {25.0f, 48.5f, false, false, false},  // on the right edge
        {10.0f, 48.5f, false, false, false},  // on the left edge
        {25.1f, 48.5f, false, false, false},  // right of the panel
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.x << ", " << row.y);
        EXPECT_EQ(PlayerWidget::PickStart(p, row.x, row.y), row.start);
        EXPECT_EQ(PlayerWidget::PickJD(p, row.x, row.y), row.knob);
        EXPECT_EQ(PlayerWidget::Pick(p, row.x, row.y), row.panel);
    }
    // Straight above the knob's centre: exactly 1 away is off the knob, a little less is on it.
    const float cx = p.PosX + PlayerWidget::KnobX(p);
    EXPECT_FALSE(PlayerWidget::PickJD(p, cx, 47.5f));
    EXPECT_TRUE(PlayerWidget::Pick(p, cx, 47.5f));
    EXPECT_TRUE(PlayerWidget::PickJD(p, cx, 47.6f));
    EXPECT_FALSE(PlayerWidget::Pick(p, cx, 47.6f));
}

TEST(PlayerWidget, CaptionRowsStandThreeApartUnderThePanel) {
    const auto player = Player(0);
    const CPlayer& p = *player;
    EXPECT_EQ(PlayerWidget::RowY(p, 1), 47);
    EXPECT_EQ(PlayerWidget::RowY(p, 3), 41);
}

}  // namespace
