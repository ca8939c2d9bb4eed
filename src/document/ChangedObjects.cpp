// Marking the objects changed since the last snapshot.
#include "document/ChangedObjects.h"

void ChangedObjects::Mark(const void* object) {
    ++marks_;
    if (!objects_.insert(object).second) return;
    filter_[Bit(object) / 64] |= uint64_t{1} << (Bit(object) % 64);
}

void ChangedObjects::Clear() {
    all_ = false;
    if (objects_.empty()) return;
    // A fresh set: clearing would pass over every bucket a large marking once made.
    std::unordered_set<const void*>().swap(objects_);
    filter_.fill(0);
}
