// Keyed, 1-based, insertion-ordered collection of shared objects; the base of every object collection.
// Item returns the shared object itself, so what a caller holds stays valid across Add and Remove.
#pragma once

#include "common/VbError.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

template <class T>
class KeyedCollection {
public:
    using Ptr = std::shared_ptr<T>;

    // Appends an element; an empty key adds it without a key.
    void Add(Ptr item, const std::string& key = {}) {
        if (!key.empty()) {
            if (index_.count(key) != 0) throw DuplicateKeyError(key);
            index_.emplace(key, Keyed{item, nextStamp_});
        }
        items_.push_back({std::move(item), key, nextStamp_++});
    }

    // 1-based access.
    Ptr Item(long index) const {
        if (index < 1 || static_cast<size_t>(index) > items_.size()) throw SubscriptError();
        return items_[static_cast<size_t>(index - 1)].item;
    }

    Ptr Item(const std::string& key) const { return keyed(key).item; }

    bool Contains(const std::string& key) const { return index_.count(key) != 0; }

    long count() const { return static_cast<long>(items_.size()); }

    void Remove(long index) {
        if (index < 1 || static_cast<size_t>(index) > items_.size()) throw SubscriptError();
        eraseAt(static_cast<size_t>(index - 1));
    }

    // Finds the element by its insertion stamp (the entries stay sorted by it), so no pass is made.
    void Remove(const std::string& key) {
        const uint64_t stamp = keyed(key).stamp;
        const auto found = std::lower_bound(items_.begin(), items_.end(), stamp,
                                            [](const Entry& entry, uint64_t s) { return entry.stamp < s; });
        eraseAt(static_cast<size_t>(found - items_.begin()));
    }

    void Clear() {
        items_.clear();
        index_.clear();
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
    struct Entry {
        Ptr item;
        std::string key;
        uint64_t stamp;  // rises with every Add, so the entries are sorted by it
    };
    struct Keyed {
        Ptr item;
        uint64_t stamp;
    };

    const Keyed& keyed(const std::string& key) const {
        auto found = index_.find(key);
        if (found == index_.end()) throw VbError(VbError::KeyNotFound, "Invalid procedure call or argument: no element with key " + key);
        return found->second;
    }

    void eraseAt(size_t position) {
        if (!items_[position].key.empty()) index_.erase(items_[position].key);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(position));
    }

    std::vector<Entry> items_;
    std::unordered_map<std::string, Keyed> index_;
    uint64_t nextStamp_ = 0;
};
