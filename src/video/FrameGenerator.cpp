// Capturing frames on the frame timer.
#include "video/FrameGenerator.h"

#include "document/DocumentContainer.h"
#include "video/FrameStore.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

// Takes one frame per timeout until the store holds the wanted number. Start borrows the store,
// which must outlive the run, and Tick guards TakeFrame, since no exception may pass into Qt's
// event loop. Reaching the goal, a failed frame and an exception all end in Stop, which drops the
// store and the callback.
FrameGenerator::FrameGenerator(Capture capture) : capture_(std::move(capture)) {
    timer_.setInterval(100);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
}

int32_t FrameGenerator::IntervalFor(int32_t rate) {
    // A rate of 24 gives 41.67, so 42 ms; 5000 would round to 0 and is raised to 1.
    return rate < 1 ? 1000 : std::max<int32_t>(1, int32_t(std::nearbyint(1000.0 / rate)));
}

void FrameGenerator::Start(FrameStore& store, std::function<void(int32_t)> taken) {
    store_ = &store;
    taken_ = std::move(taken);
    wanted_ = Doc().gFrameNum;
    timer_.start(IntervalFor(Doc().gFrameRate));
}

void FrameGenerator::TellStopped(const std::string& why, int32_t kept) {
    Ui().MsgBox("Taking frames stopped after " + std::to_string(kept) + " of " + std::to_string(wanted_) + ": " + why +
                    ". The frames taken are kept.",
                UserInterface::Exclamation, "Note");
}

void FrameGenerator::Stop() {
    timer_.stop();
    store_ = nullptr;
    taken_ = nullptr;
}

void FrameGenerator::Tick() {
    try {
        TakeFrame();
    } catch (const std::bad_alloc&) {
        // Read before Stop clears store_. Stopping comes before the message, so no tick arrives
        // while it shows.
        const int32_t kept = store_ ? store_->count() : 0;
        Stop();
        try {
            TellStopped("there is not enough memory", kept);
        } catch (...) {
            // Memory that stays out leaves nothing to tell it with.
        }
    } catch (...) {
        Stop();
    }
}

void FrameGenerator::TakeFrame() {
    if (!store_ || store_->count() >= wanted_) {
        Stop();
        return;
    }
    const QImage image = capture_();
    if (!store_->Add(image)) {
        const int32_t kept = store_->count();
        Stop();
        TellStopped(image.isNull() ? "the canvas could not be captured"
                                   : "the frame file could not be written (the disk may be full)",
                    kept);
        return;
    }
    const int32_t n = store_->count();
    if (taken_) taken_(n);
    // Stops with the last frame instead of waiting for another timeout.
    if (n >= wanted_) Stop();
}
