// Writing the document without the hover mark, as a reading gives it back.
#pragma once

#include <cstdint>
#include <vector>

// While one is alive, every object drawn hovered stands in its resting look, unselected: a reading
// takes the hover off what it reads and selects only what is written drawn selected, so records
// written inside its lifetime read back to themselves. When it goes, each is drawn hovered again.
// Nothing is marked changed: the records it writes depend neither on the hover nor on the selection
// of a hovered object (selecting one changes no record, so an undo snapshot would go stale).
class HoverFreeWriting {
public:
    HoverFreeWriting();
    ~HoverFreeWriting();
    HoverFreeWriting(const HoverFreeWriting&) = delete;
    HoverFreeWriting& operator=(const HoverFreeWriting&) = delete;

private:
    std::vector<int32_t*> hovered_;  // the draw modes set aside
};
