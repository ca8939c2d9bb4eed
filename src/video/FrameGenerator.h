// The frame timer: on each tick it captures the canvas as the next frame of a store, until the
// store holds gFrameNum frames. Ticks come every 1000 / gFrameRate ms.
#pragma once

#include <QTimer>

#include <cstdint>
#include <functional>
#include <string>

class FrameStore;
class QImage;

class FrameGenerator {
public:
    using Capture = std::function<QImage()>;
    // capture: the canvas as drawn now (a null image when it cannot be taken).
    explicit FrameGenerator(Capture capture);

    // The timer's interval at rate frames a second: 1000 / rate ms, halves to even, at least 1.
    static int32_t IntervalFor(int32_t rate);

    // Starts taking frames into store (which must outlive the run or stop it); taken(n) is called
    // after frame n was written.
    void Start(FrameStore& store, std::function<void(int32_t)> taken);
    void Stop();
    bool Running() const { return timer_.isActive(); }
    int32_t Interval() const { return timer_.interval(); }
    // One tick of the timer: takes the next frame, or stops when all are taken or one failed (memory
    // that runs out included); a failure is told once, and the frames taken before stay. No
    // exception leaves it.
    void Tick();

private:
    void TakeFrame();
    void TellStopped(const std::string& why, int32_t kept);

    Capture capture_;
    QTimer timer_;
    FrameStore* store_ = nullptr;
    std::function<void(int32_t)> taken_;
    int32_t wanted_ = 0;
};
