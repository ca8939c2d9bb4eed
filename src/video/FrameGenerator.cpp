// Capturing frames on the frame timer.
#include "video/FrameGenerator.h"

#include "document/DocumentContainer.h"
#include "video/FrameStore.h"

#include <QImage>

#include <algorithm>
#include <cmath>

FrameGenerator::FrameGenerator(Capture capture) : capture_(std::move(capture)) {
    timer_.setInterval(100);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        try {
            Tick();
        } catch (...) {
            Stop();
        }
    });
}

int32_t FrameGenerator::IntervalFor(int32_t rate) {
    return rate < 1 ? 1000 : std::max<int32_t>(1, int32_t(std::nearbyint(1000.0 / rate)));
}

void FrameGenerator::Start(FrameStore& store, std::function<void(int32_t)> taken) {
    store_ = &store;
    taken_ = std::move(taken);
    wanted_ = Doc().gFrameNum;
    timer_.start(IntervalFor(Doc().gFrameRate));
}

void FrameGenerator::Stop() {
    timer_.stop();
    store_ = nullptr;
    taken_ = nullptr;
}

void FrameGenerator::Tick() {
    if (!store_ || store_->count() >= wanted_ || !store_->Add(capture_())) {
        Stop();
        return;
    }
    const int32_t n = store_->count();
    if (taken_) taken_(n);
    if (n >= wanted_) Stop();
}
