// The animation player: its run settings, the animations it holds and its AC record.
#pragma once

#include "animation/CAnimation.h"
#include "common/IndexedList.h"

#include <cstdint>
#include <memory>
#include <string>

#include <QBasicTimer>
#include <QObject>

// The run modes of a player, as its record stores them.
enum class RunMode : int32_t { NormalRepeat = 1, ReverseRepeat = 2, Normal = 3, Reverse = 4 };

// What a player's button shows, as its record stores it: stopped shows play, playing shows pause.
namespace PlayerStatus {
enum Code : int32_t { Stopped = 1, Playing = 2 };
}

// A player is the object its own timer ticks (timerEvent), so starting it makes no connection that
// memory running out could leave half-made.
class CPlayer : public QObject {
public:
    std::string ID;  // "AC" and four digits
    int32_t Status = 0;  // PlayerStatus
    float PosX = 0, PosY = 0;
    int32_t AniRunMode = 0;
    bool Hide = false;
    bool Selected = false;
    int32_t Step = 0;
    int16_t Steps = 0;      // steps of one run
    int32_t RunTimes = 0;   // length of one run in milliseconds
    int16_t RunDirect = 1;  // 1 forward, -1 backward: the direction of the last step
    bool JDPicked = false;  // the knob is held by the mouse
    int32_t AniNum = 0;     // the animations in use are 1 to AniNum

    // The AC record with the AN records of its animations, as the document reads at step 0: the
    // player stopped at step 0, as a reading makes it. It changes nothing.
    std::string Save() const;

    // Animation i; entry 0 is never used, an entry not set is null.
    std::shared_ptr<CAnimation> anis(int32_t i) const { return anis_.Item(i); }
    void SetAnis(int32_t i, std::shared_ptr<CAnimation> animation) { anis_.Set(i, std::move(animation)); }
    // Puts the animation after the last in use and raises AniNum.
    void AppendAnimation(std::shared_ptr<CAnimation> animation) { AniNum = anis_.Append(AniNum, std::move(animation)); }

    // Draws nothing yet.
    void Draw(int32_t step) const;

    // The tick's interval: RunTimes / Steps ms rounded half to even, at least 1 ms; Steps below 1
    // count as 1.
    int32_t Interval() const;
    // Stops the player's timer; the direction becomes forward.
    void CreateTimer();
    // Stops the player's timer, so that no tick reaches it.
    void RemoveTimer();
    // Starts the timer at the interval; a one-shot run starts one step before its first. Memory that
    // runs out throws and leaves the player as it was, its timer running or not as before.
    void Start();
    void Pause();
    bool Running() const;
    // One tick without the redraw: advances the step by the run mode and applies every animation at
    // it, the last first. A one-shot run that reaches its end stops with Status 1. Marks the player.
    void Step1();
    // What the timer runs: Step1, then a redraw, the timer following a changed interval. Nothing it
    // raises leaves it.
    void Tick();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    // Runs the timer at the interval, the old run going only once the new one is registered.
    void RunTimer();
    // Sets an animation's step and applies it with the direction given.
    void Apply(CAnimation& animation, int16_t step, int16_t direction);
    void StopAtEnd();

    IndexedList<std::shared_ptr<CAnimation>> anis_;
    bool runBack_ = false;  // a back-and-forth run is on its way back
    QBasicTimer timer_;
    int32_t interval_ = 0;  // the interval the timer runs at
};
