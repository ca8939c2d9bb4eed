// A growable list standing in for a fixed array: index 0 exists but is never used, only a negative
// index is outside the list, a read past the end gives the default value and a write there grows the
// list. Indices and counts are Longs: memory runs out long before a count reaches its limit, so
// nobody checks for room before appending.
#pragma once

#include "common/VbError.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

template <class T>
class IndexedList {
public:
    T Item(int32_t index) const { return At(index); }

    // The same entry as stored, good until the list changes; the default value past the end.
    const T& At(int32_t index) const {
        static const T none{};
        if (index < 0) throw SubscriptError();
        return static_cast<size_t>(index) < items_.size() ? items_[static_cast<size_t>(index)] : none;
    }

    void Set(int32_t index, T value) {
        if (index < 0) throw SubscriptError();
        if (static_cast<size_t>(index) >= items_.size()) items_.resize(static_cast<size_t>(index) + 1);
        items_[static_cast<size_t>(index)] = std::move(value);
    }

    // The index after the last of count entries in use (a negative count counts as none); overflow
    // at the Long limit.
    static int32_t NextIndex(int32_t count) {
        if (count == std::numeric_limits<int32_t>::max()) throw OverflowError();
        return std::max<int32_t>(count, 0) + 1;
    }

    // Sets the entry after the last of count in use and returns the new count.
    int32_t Append(int32_t count, T value) {
        const int32_t next = NextIndex(count);
        Set(next, std::move(value));
        return next;
    }

private:
    std::vector<T> items_;
};
