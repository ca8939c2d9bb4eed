// The animation player: its record, drawing and its timer.
#include "animation/CPlayer.h"

#include "animation/AnimationSweep.h"
#include "animation/CurvePointStarts.h"
#include "animation/PlayerWidget.h"

#include "common/NumberText.h"
#include "document/DocumentContainer.h"
#include "figures/RecordFields.h"

#include <QTimerEvent>

#include <algorithm>
#include <cmath>
#include <exception>

// Runs animations from a Qt timer and writes the player's record. Start arms the timer, whose
// events pass through timerEvent and Tick to Step1; that moves Step by the run mode, hands it to
// the animations through Apply and finishes with the sweep. Step, runBack_ and interval_ carry the
// state from one tick to the next. The one-shot modes stop the timer from inside Step1, while the
// repeating ones go on until it is stopped from elsewhere.
std::string CPlayer::Save() const {
    using NumberText::FormatSingle;
    using RecordFields::Flag;
    std::string animations;
    int32_t written = 0;
    for (int32_t i = 1; i <= AniNum; ++i) {
        // Null entries are neither written nor counted, so the count in the record matches the
        // animations after it: AniNum 3 with entry 2 null writes 2.
        if (const auto animation = anis(i)) {
            animations += animation->Save();
            ++written;
        }
    }
    // Status and step are written as a reading leaves every player, stopped at step 0 with its
    // animations (which are written there): the text reads back to itself.
    return ID + ' ' + FormatSingle(PosX) + ' ' + FormatSingle(PosY) + ' ' + std::to_string(PlayerStatus::Stopped) +
           " 0 " + std::to_string(Steps) + ' ' + std::to_string(RunTimes) + ' ' +
           std::to_string(AniRunMode) + ' ' + std::to_string(written) + ' ' + animations + Flag(Selected) + ' ' +
           Flag(Hide) + ";;";
}

void CPlayer::Draw(int32_t) const { PlayerWidget::Draw(*this); }

int32_t CPlayer::Interval() const {
    // 1005 ms over 10 steps is 100.5, which rounds to the even 100. A RunTimes of 0 is raised to 1
    // ms by the clamp below.
    const double ms = std::nearbyint(static_cast<double>(RunTimes) / std::max<int16_t>(Steps, 1));
    return static_cast<int32_t>(std::clamp(ms, 1.0, 2147483647.0));
}

void CPlayer::CreateTimer() {
    RemoveTimer();
    RunDirect = 1;
}

void CPlayer::RunTimer() {
    const int32_t interval = Interval();
    // The new timer starts before the swap, so a throw here leaves the old one in place;
    // afterwards the local holds the old timer and stops it on leaving.
    QBasicTimer next;
    next.start(interval, this);
    timer_.swap(next);
    interval_ = interval;
}

// A timer stopped inside its own tick is not deleted: nothing is, as the player's timer is a value.
void CPlayer::RemoveTimer() { timer_.stop(); }

void CPlayer::Start() {
    RunTimer();
    // Set only after RunTimer has succeeded. The first tick moves before it applies, so -1 makes
    // it apply step 0, and with Steps 10 a reverse run starts at 11 and applies 10 first. The
    // repeating modes carry on from the current Step.
    if (AniRunMode == static_cast<int32_t>(RunMode::Normal)) Step = -1;
    if (AniRunMode == static_cast<int32_t>(RunMode::Reverse)) Step = Steps + 1;
}

void CPlayer::Pause() { timer_.stop(); }

bool CPlayer::Running() const { return timer_.isActive(); }

void CPlayer::Apply(CAnimation& animation, int16_t step, int16_t direction) {
    RunDirect = direction;
    animation.Step = step;
    animation.Update(direction);
}

void CPlayer::StopAtEnd() {
    Pause();
    Status = PlayerStatus::Stopped;
}

void CPlayer::Step1() {
    // Marked before anything moves, so a step that throws halfway still leaves the player marked.
    Doc().changed.Mark(this);
    CurvePointStarts::BeforeStep();
    const int16_t steps = std::max<int16_t>(Steps, 1);
    switch (static_cast<RunMode>(AniRunMode)) {
        case RunMode::NormalRepeat:
            RunDirect = 1;
            if (Step > steps) Step = -1;
            // Step is raised after the loop, so the animations get Step + 1, the value Step then
            // takes.
            for (int32_t i = AniNum; i >= 1; --i)
                if (const auto a = anis(i)) Apply(*a, static_cast<int16_t>(Step + 1), 1);
            ++Step;
            break;
        case RunMode::ReverseRepeat:
            // Without animations the loop below has nothing to take Step from, so the player moves
            // it here itself.
            if (AniNum == 0) {
                if (Step > steps) runBack_ = true;
                else if (Step < 1) runBack_ = false;
                RunDirect = runBack_ ? -1 : 1;
                Step += RunDirect;
            }
            // The direction turns only once Step has left the range: with steps 10, Step 11 turns
            // the run back and an animation at 11 gets 10 next. In between, runBack_ keeps its
            // value.
            if (Step > steps) runBack_ = true;
            else if (Step < 0) runBack_ = false;
            for (int32_t i = AniNum; i >= 1; --i) {
                const auto a = anis(i);
                if (!a) continue;
                const int16_t direction = runBack_ ? -1 : 1;
                Apply(*a, static_cast<int16_t>(a->Step + direction), direction);
                // Animations advance from their own steps; as the loop runs downwards, Step ends
                // as that of the lowest-numbered one present.
                Step = a->Step;
            }
            break;
        case RunMode::Normal:
            if (Step < steps) ++Step;
            // StopAtEnd ends the timer, not this tick: with steps 10, Step 9 becomes 10, the timer
            // stops, and the loop below still applies 10.
            if (Step == steps) StopAtEnd();
            for (int32_t i = AniNum; i >= 1; --i)
                if (const auto a = anis(i)) Apply(*a, static_cast<int16_t>(Step), 1);
            break;
        case RunMode::Reverse:
            if (Step > 0) --Step;
            if (Step == 0) StopAtEnd();
            for (int32_t i = AniNum; i >= 1; --i)
                if (const auto a = anis(i)) Apply(*a, static_cast<int16_t>(Step), -1);
            break;
        default:
            break;
    }
    AnimationSweep::AfterTickOrSeek();
}

void CPlayer::Tick() {
    try {
        // The isActive test keeps a direct call from restarting a stopped timer.
        if (timer_.isActive() && Interval() != interval_) RunTimer();
        Step1();
        Ui().RequestRedraw();
    } catch (const std::exception&) {
        // A failed step leaves the document as it stands; the next tick tries again.
    }
}

void CPlayer::timerEvent(QTimerEvent* event) {
    // Events of any other timer id are ignored.
    if (event->timerId() == timer_.timerId()) Tick();
}
