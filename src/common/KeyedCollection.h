// Keyed, 1-based, insertion-ordered collection of shared objects; the base of every object collection.
// Item returns the shared object itself, so what a caller holds stays valid across Add and Remove.
// A hash index gives the element and the position of a key without a pass over the elements.
#pragma once

#include "common/FlatIndex.h"
#include "common/VbError.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <class T>
class KeyedCollection {
public:
    using Ptr = std::shared_ptr<T>;

    KeyedCollection() = default;
    KeyedCollection(const KeyedCollection& other) {
        for (const Entry& entry : other.items_) Add(entry.item, entry.keyed ? entry.keyed->key : std::string());
    }
    KeyedCollection& operator=(const KeyedCollection& other) {
        if (this != &other) *this = KeyedCollection(other);
        return *this;
    }
    // Moving keeps the keyed nodes where they are, so the index's links to them stay valid. Both
    // collections count an edit: neither holds what it held.
    KeyedCollection(KeyedCollection&& other) noexcept
        : items_(std::move(other.items_)),
          index_(std::move(other.index_)),
          firstStale_(other.firstStale_),
          notUnderOwnID_(other.notUnderOwnID_),
          edits_(other.edits_) {
        other.Clear();
    }
    KeyedCollection& operator=(KeyedCollection&& other) noexcept {
        const uint64_t edits = std::max(edits_, other.edits_) + 1;
        items_ = std::move(other.items_);
        index_ = std::move(other.index_);
        firstStale_ = other.firstStale_;
        notUnderOwnID_ = other.notUnderOwnID_;
        edits_ = edits;
        other.Clear();
        other.edits_ = edits;
        return *this;
    }

    // Appends an element; an empty key adds it without a key.
    void Add(Ptr item, const std::string& key = {}) {
        const size_t position = items_.size();
        std::unique_ptr<Keyed> owned;
        if (!key.empty()) {
            if (index_.Contains(key)) throw DuplicateKeyError(key);
            owned = std::make_unique<Keyed>(Keyed{item, position, key});
        }
        const bool underOwnID = UnderOwnID(*item, key);
        Keyed* const node = owned.get();
        items_.push_back({std::move(item), std::move(owned), underOwnID});
        if (node) {
            try {
                index_.Insert(node->key, node);
            } catch (...) {
                items_.pop_back();
                throw;
            }
        }
        if (!underOwnID) ++notUnderOwnID_;
        if (firstStale_ == position) firstStale_ = items_.size();
    }

    // 1-based access.
    Ptr Item(long index) const {
        if (index < 1 || static_cast<size_t>(index) > items_.size()) throw SubscriptError();
        return items_[static_cast<size_t>(index - 1)].item;
    }

    Ptr Item(const std::string& key) const { return keyed(key).item; }

    bool Contains(const std::string& key) const { return index_.Contains(key); }

    // The 1-based position of the element under this key, 0 when no element has it.
    long PositionOf(const std::string& key) const {
        const Keyed* found = index_.Find(key);
        if (!found) return 0;
        return static_cast<long>(PositionOf(*found)) + 1;
    }

    // The 1-based position of the first element whose ID equals ID exactly, 0 when there is none.
    // While every element was added under its own ID (and keeps it) this is a look-up by key;
    // otherwise the elements are scanned.
    long PositionOfID(const std::string& ID) const
        requires requires(const T& element, const std::string& id) { element.ID == id; }
    {
        if (notUnderOwnID_ == 0) {
            const long position = PositionOf(ID);
            if (position == 0 || items_[static_cast<size_t>(position - 1)].item->ID == ID) return position;
        }
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i].item->ID == ID) return static_cast<long>(i) + 1;
        return 0;
    }

    long count() const { return static_cast<long>(items_.size()); }

    // Counts every change but an append (a removal, a clearing, an assignment); it only grows. While
    // it reads the same, the elements counted before are still the first ones, in their order.
    uint64_t Edits() const { return edits_; }

    void Remove(long index) {
        if (index < 1 || static_cast<size_t>(index) > items_.size()) throw SubscriptError();
        eraseAt(static_cast<size_t>(index - 1));
    }

    void Remove(const std::string& key) { eraseAt(PositionOf(keyed(key))); }

    void Clear() {
        index_.Clear();
        items_.clear();
        firstStale_ = 0;
        notUnderOwnID_ = 0;
        ++edits_;
    }

    class const_iterator {
    public:
        using Inner = typename std::vector<typename KeyedCollection::Entry>::const_iterator;
        explicit const_iterator(Inner it) : it_(it) {}
        const Ptr& operator*() const { return it_->item; }
        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return it_ == other.it_; }
        bool operator!=(const const_iterator& other) const { return it_ != other.it_; }

    private:
        Inner it_;
    };

    // Iteration walks the elements in place: an Add or Remove during a loop ends the loop's validity.
    const_iterator begin() const { return const_iterator(items_.begin()); }
    const_iterator end() const { return const_iterator(items_.end()); }

private:
    // An element's key, in a node of its own that does not move: the index views its text.
    struct Keyed {
        Ptr item;
        size_t position;  // 0-based; current only below firstStale_
        std::string key;
    };
    struct Entry {
        Ptr item;
        std::unique_ptr<Keyed> keyed;  // null without a key
        bool underOwnID;               // added under a key equal to its ID
    };

    static bool UnderOwnID(const T& item, const std::string& key) {
        if constexpr (requires { item.ID == key; })
            return !key.empty() && item.ID == key;
        else
            return false;
    }

    const Keyed& keyed(const std::string& key) const {
        const Keyed* found = index_.Find(key);
        if (!found) throw VbError(VbError::KeyNotFound, "Invalid procedure call or argument: no element with key " + key);
        return *found;
    }

    // A removal shifts the later elements; their stored positions are brought up to date only when
    // one of them is asked for, so removing many elements costs no renumbering per removal.
    size_t PositionOf(const Keyed& keyed) const {
        if (keyed.position >= firstStale_) {
            for (size_t i = firstStale_; i < items_.size(); ++i)
                if (items_[i].keyed) items_[i].keyed->position = i;
            firstStale_ = items_.size();
        }
        return keyed.position;
    }

    void eraseAt(size_t position) {
        const Entry& entry = items_[position];
        if (!entry.underOwnID) --notUnderOwnID_;
        if (entry.keyed) index_.Erase(entry.keyed->key);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(position));
        firstStale_ = std::min(firstStale_, position);
        ++edits_;
    }

    std::vector<Entry> items_;
    FlatIndex<std::string_view, Keyed*> index_;
    mutable size_t firstStale_ = 0;  // stored positions from here on may be behind
    long notUnderOwnID_ = 0;         // elements without a key or under a key other than their ID
    uint64_t edits_ = 0;
};
