// The records of one collection as the last snapshot wrote them: one entry per object in collection
// order, its text inside a block of up to kBlock consecutive records. A block no changed, added or
// removed object touches is the very piece the earlier snapshots hold.
#pragma once

#include "document/ChangedObjects.h"
#include "document/SnapshotText.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class RecordBlocks {
public:
    static constexpr size_t kBlock = 64;

    // Brings the blocks up to the collection. The record of an object marked in changed, or not
    // held at the last update, is written again; every other record's text is kept.
    template <class Collection>
    void Update(const Collection& collection, const ChangedObjects& changed) {
        if (SameObjects(collection))
            WriteChanged(collection, changed);
        else
            Rebuild(collection, changed);
    }

    // Forgets the objects and their blocks: the next update writes every record, and a block that
    // comes out as a forgotten one at its place was is that block again.
    void ForgetObjects();

    const std::vector<SnapshotText::Piece>& Blocks() const { return blocks_; }

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    struct Entry {
        const void* object = nullptr;
        std::weak_ptr<const void> owner;  // keeps the address from going to another object
        uint32_t offset = 0, length = 0;  // the record inside its block

        template <class T>
        bool Is(const std::shared_ptr<T>& item) const {
            return object == item.get() && !owner.owner_before(item) && !item.owner_before(owner);
        }
    };

    // A record written again, for the entry at index.
    struct Fresh {
        size_t index;
        std::string text;
    };

    template <class Collection>
    bool SameObjects(const Collection& collection) const {
        if (static_cast<size_t>(collection.count()) != entries_.size()) return false;
        size_t i = 0;
        for (const auto& item : collection)
            if (!entries_[i++].Is(item)) return false;
        return true;
    }

    // The objects are the same, in the same order: only the blocks holding a marked one change.
    template <class Collection>
    void WriteChanged(const Collection& collection, const ChangedObjects& changed) {
        if (changed.Empty()) return;
        std::vector<Fresh> fresh;
        size_t i = 0;
        for (const auto& item : collection) {
            if (changed.Contains(item.get())) fresh.push_back({i, item->Save()});
            ++i;
        }
        ReplaceRecords(fresh);
    }

    // Objects were added, removed or reordered: each kept object's text is found by its address.
    template <class Collection>
    void Rebuild(const Collection& collection, const ChangedObjects& changed) {
        std::vector<Entry> next;
        std::vector<size_t> sources;  // per new entry, its old index or kNone
        std::vector<Fresh> fresh;
        next.reserve(static_cast<size_t>(collection.count()));
        sources.reserve(next.capacity());
        std::unordered_map<const void*, size_t> oldIndex;
        size_t expected = 0;
        for (const auto& item : collection) {
            size_t source = kNone;
            if (expected < entries_.size() && entries_[expected].Is(item)) {
                source = expected;
            } else if (!entries_.empty()) {
                if (oldIndex.empty())
                    for (size_t k = 0; k < entries_.size(); ++k) oldIndex.emplace(entries_[k].object, k);
                const auto found = oldIndex.find(item.get());
                if (found != oldIndex.end() && entries_[found->second].Is(item)) source = found->second;
            }
            if (source != kNone) expected = source + 1;
            if (source == kNone || changed.Contains(item.get())) fresh.push_back({next.size(), item->Save()});
            Entry entry;
            entry.object = item.get();
            entry.owner = item;
            next.push_back(std::move(entry));
            sources.push_back(source);
        }
        Assemble(std::move(next), sources, fresh);
    }

    // Rewrites the blocks holding the fresh records, in place.
    void ReplaceRecords(const std::vector<Fresh>& fresh);
    // Makes the blocks of the new entries: a block whose records all sit where they sat, unchanged,
    // is kept; the others are joined from kept texts and fresh ones.
    void Assemble(std::vector<Entry> next, const std::vector<size_t>& sources, const std::vector<Fresh>& fresh);
    // The text of an entry as the current blocks hold it.
    std::string_view TextOf(size_t index) const;
    // Puts a joined block at index, sharing the old block there when the text is the same.
    void StoreBlock(std::vector<SnapshotText::Piece>& blocks, size_t index, std::string text) const;

    std::vector<Entry> entries_;
    std::vector<SnapshotText::Piece> blocks_;
    std::vector<SnapshotText::Piece> forgotten_;  // the blocks before ForgetObjects, to share again
};
