// An index from keys to values in one array of slots, open addressing: a look-up reads a slot and
// perhaps its neighbours instead of a chain of nodes spread over the heap. Keys are addresses or
// string views (their text must outlive its slot); values are node numbers (0 or more) or pointers
// (not null). Inserting may allocate; when it throws, the index is as it was.
// Not QHash (entries apart from slots): commands at 50,000 points took 1.5-1.8x those at 1,000.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

template <class Key, class Value = int32_t>
class FlatIndex {
public:
    // What Find gives for a key not held.
    static constexpr Value kAbsent = [] {
        if constexpr (std::is_pointer_v<Value>)
            return Value{nullptr};
        else
            return Value{-1};
    }();

    FlatIndex() = default;
    FlatIndex(const FlatIndex&) = default;
    FlatIndex& operator=(const FlatIndex&) = default;
    FlatIndex(FlatIndex&& other) noexcept
        : slots_(std::move(other.slots_)), size_(std::exchange(other.size_, 0)) {
        other.slots_.clear();
    }
    FlatIndex& operator=(FlatIndex&& other) noexcept {
        slots_ = std::move(other.slots_);
        size_ = std::exchange(other.size_, 0);
        other.slots_.clear();
        return *this;
    }

    // Room for count keys: inserting up to that many grows nothing.
    void Reserve(size_t count) {
        if (SlotsFor(count) > slots_.size()) Rehash(SlotsFor(count));
    }

    // Adds the key with its value unless the key is held; returns whether it was added.
    bool Insert(Key key, Value value) {
        if (SlotsFor(size_ + 1) > slots_.size()) Rehash(SlotsFor(size_ + 1));
        const uint64_t hash = HashOf(key);
        Slot& slot = slots_[SlotOf(key, hash)];
        if (slot.value != kAbsent) return false;
        slot = {key, hash, value};
        ++size_;
        return true;
    }

    // Takes the key out; returns whether it was held. Allocates nothing.
    bool Erase(Key key) {
        if (size_ == 0) return false;
        size_t hole = SlotOf(key, HashOf(key));
        if (slots_[hole].value == kAbsent) return false;
        // The keys after the hole up to the next empty slot move back into it when their own slot is
        // not between the hole and where they sit, so that every key stays reachable from its slot.
        const size_t mask = slots_.size() - 1;
        for (size_t i = (hole + 1) & mask; slots_[i].value != kAbsent; i = (i + 1) & mask) {
            const size_t home = HomeOf(slots_[i].hash);
            if (((i - home) & mask) >= ((i - hole) & mask)) {
                slots_[hole] = slots_[i];
                hole = i;
            }
        }
        slots_[hole] = Slot{};
        --size_;
        return true;
    }

    // The key's value; kAbsent when the key is not held.
    Value Find(Key key) const {
        if (size_ == 0) return kAbsent;
        return slots_[SlotOf(key, HashOf(key))].value;
    }
    bool Contains(Key key) const { return Find(key) != kAbsent; }

    size_t Size() const { return size_; }
    // The slots, taken or not: always more than the keys, so that a look-up of a key not held ends
    // at an empty one.
    size_t SlotCount() const { return slots_.size(); }
    bool Empty() const { return size_ == 0; }
    // Forgets every key and keeps the room.
    void Clear() {
        if (size_ == 0) return;
        for (Slot& slot : slots_) slot = Slot{};
        size_ = 0;
    }

private:
    struct Slot {
        Key key{};
        uint64_t hash = 0;  // the key's, compared before the key
        Value value = kAbsent;
    };

    // At most half the slots are taken, a power of two of them.
    static size_t SlotsFor(size_t count) {
        size_t total = 16;
        while (total < 2 * count) total *= 2;
        return total;
    }

    static uint64_t HashOf(Key key) {
        // Spreads the bits (addresses are aligned, so their low bits are all alike).
        return static_cast<uint64_t>(std::hash<Key>{}(key)) * 0x9E3779B97F4A7C15ull;
    }
    size_t HomeOf(uint64_t hash) const { return static_cast<size_t>(hash >> 32) & (slots_.size() - 1); }

    // The slot holding the key, or the empty slot where it would go.
    size_t SlotOf(Key key, uint64_t hash) const {
        const size_t mask = slots_.size() - 1;
        for (size_t i = HomeOf(hash);; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.value == kAbsent || (slot.hash == hash && slot.key == key)) return i;
        }
    }

    void Rehash(size_t total) {
        std::vector<Slot> next(total);
        std::swap(slots_, next);
        for (const Slot& slot : next)
            if (slot.value != kAbsent) slots_[SlotOf(slot.key, slot.hash)] = slot;
    }

    std::vector<Slot> slots_;
    size_t size_ = 0;
};
