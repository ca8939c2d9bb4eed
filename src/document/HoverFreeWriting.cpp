// Setting the hover aside for a write, and back after it.
#include "document/HoverFreeWriting.h"

#include "document/HoverWalk.h"

HoverFreeWriting::HoverFreeWriting() {
    DocumentQueries::ForEachHovered([this](const auto& object, bool, int32_t resting) {
        hovered_.push_back(&object->DrawMode);
        object->DrawMode = resting;
    });
}

HoverFreeWriting::~HoverFreeWriting() {
    for (int32_t* mode : hovered_) *mode = DrawMode::Hover;
}
