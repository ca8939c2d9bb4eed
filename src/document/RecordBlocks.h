// The records of one collection as the last snapshot wrote them: one entry per object in collection
// order, its text inside a chunk of consecutive records, the chunks in pages of up to kPage. The
// chunks are whole blocks of kBlock records, then the records after the last whole block in pieces
// of kPiece, so that an object appended writes again a piece, not a block (a push keeps what it
// wrote for as long as its undo step lives). A chunk no changed, added or removed object touches is
// the very chunk the earlier snapshots hold, and a page whose chunks all stay the very page.
#pragma once

#include "document/ChangedObjects.h"
#include "document/HoverFreeRecord.h"
#include "document/SnapshotText.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class RecordBlocks {
public:
    static constexpr size_t kBlock = 64;
    static constexpr size_t kPiece = 8;
    static constexpr size_t kPage = 64;

    // Brings the chunks up to the collection. The record of an object marked in changed, or not
    // held at the last update, is written again; every other record's text is kept.
    template <class Collection>
    void Update(const Collection& collection, const ChangedObjects& changed) {
        if (!HeldFirst(collection)) {
            Rebuild(collection, changed);
        } else {
            WriteChanged(collection, changed);
            if (static_cast<size_t>(collection.count()) > entries_.size()) AppendNew(collection);
        }
        Paginate();
        edits_ = collection.Edits();
    }

    // Forgets the objects: the next update writes every record, and a chunk that comes out the same
    // as the one it replaces is shared again.
    void ForgetObjects();

    const std::vector<SnapshotText::Page>& Pages() const { return pages_; }

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    struct Entry {
        const void* object = nullptr;
        std::weak_ptr<const void> owner;  // keeps the address from going to another object
        uint32_t offset = 0, length = 0;  // the record inside its chunk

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

    // Whether the collection begins with the objects held, in their order (the usual case: nothing
    // removed or moved, perhaps objects added at the end). Never after ForgetObjects, so that the
    // chunks forgotten are shared again. Without an edit of the collection since the last update
    // (KeyedCollection::Edits), no pass over it.
    template <class Collection>
    bool HeldFirst(const Collection& collection) const {
        if (entries_.empty() || static_cast<size_t>(collection.count()) < entries_.size()) return false;
        if (collection.Edits() == edits_ && entries_.back().Is(collection.Item(static_cast<long>(entries_.size()))))
            return true;
        size_t i = 0;
        for (const auto& item : collection) {
            if (i == entries_.size()) break;
            if (!entries_[i++].Is(item)) return false;
        }
        return true;
    }

    // The objects held are the collection's first, in order: only the chunks holding a marked one
    // change. A few marks are found by address, many by a pass over the collection.
    template <class Collection>
    void WriteChanged(const Collection& collection, const ChangedObjects& changed) {
        if (changed.Empty()) return;
        std::vector<Fresh> fresh;
        if (!changed.All() && changed.MarkedCount() * kFewMarks < entries_.size()) {
            IndexHeld();
            changed.ForEachMarked([&](const void* object) {
                const auto found = where_.find(object);
                if (found == where_.end()) return;
                const auto& item = collection.Item(static_cast<long>(found->second) + 1);
                fresh.push_back({found->second, HoverFreeRecord::Of(*item)});
            });
            std::sort(fresh.begin(), fresh.end(), [](const Fresh& a, const Fresh& b) { return a.index < b.index; });
        } else {
            size_t i = 0;
            for (const auto& item : collection) {
                if (i == entries_.size()) break;
                if (changed.Contains(item.get())) fresh.push_back({i, HoverFreeRecord::Of(*item)});
                ++i;
            }
        }
        ReplaceRecords(fresh);
    }

    // The objects after those held are new: their records fill the chunk of the first of them (the
    // last piece, or the pieces joined into a whole block), then chunks of their own; no chunk
    // before is touched. Each chunk is joined once at its size, so that a push keeps no more than
    // the text it holds. All or nothing when memory runs out.
    template <class Collection>
    void AppendNew(const Collection& collection) {
        const size_t held = entries_.size(), count = static_cast<size_t>(collection.count());
        const size_t first = ChunkOf(held, count), firstBegin = ChunkBegin(first, count);
        std::vector<Entry> added(count - held);
        std::string records;  // the new records one after another, each entry's offset into them
        for (size_t i = held; i < count; ++i) {
            const auto item = collection.Item(static_cast<long>(i) + 1);
            Entry& entry = added[i - held];
            entry.object = item.get();
            entry.owner = item;
            const std::string record = HoverFreeRecord::Of(*item);
            entry.offset = static_cast<uint32_t>(records.size());
            entry.length = static_cast<uint32_t>(record.size());
            records += record;
        }
        std::vector<uint32_t> keptOffsets(held - firstBegin);  // of the held records in the first chunk
        std::vector<SnapshotText::Chunk> chunks;                 // from the first chunk on
        for (size_t chunk = first, begin = firstBegin; begin < count; ++chunk) {
            const size_t end = ChunkEnd(chunk, count), newBegin = std::max(begin, held);
            size_t keptSize = 0;
            for (size_t i = begin; i < newBegin; ++i) keptSize += entries_[i].length;
            const size_t from = added[newBegin - held].offset;
            const size_t to = added[end - 1 - held].offset + added[end - 1 - held].length;
            std::string text;
            text.reserve(keptSize + to - from);
            for (size_t i = begin; i < newBegin; ++i) {
                keptOffsets[i - firstBegin] = static_cast<uint32_t>(text.size());
                text += TextOf(i);
            }
            text.append(records, from, to - from);
            for (size_t i = newBegin; i < end; ++i)
                added[i - held].offset = static_cast<uint32_t>(keptSize + added[i - held].offset - from);
            chunks.push_back(std::make_shared<const std::string>(std::move(text)));
            begin = end;
        }
        paged_ = std::min(paged_, first);
        Reserve(entries_, count);
        Reserve(chunks_, first + chunks.size());
        // Nothing below allocates.
        for (size_t i = firstBegin; i < held; ++i) entries_[i].offset = keptOffsets[i - firstBegin];
        std::move(added.begin(), added.end(), std::back_inserter(entries_));
        chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(first), chunks_.end());
        std::move(chunks.begin(), chunks.end(), std::back_inserter(chunks_));
    }

    // Room for size elements, growing by half at least: objects added one at a time move the
    // entries only now and then.
    template <class T>
    static void Reserve(std::vector<T>& list, size_t size) {
        if (size > list.capacity()) list.reserve(std::max(size, list.capacity() + list.capacity() / 2));
    }

    // Objects were removed or reordered, or none is held: each kept object's text is found by its
    // address, and the chunks are joined anew, each written straight into its text.
    template <class Collection>
    void Rebuild(const Collection& collection, const ChangedObjects& changed) {
        const size_t count = static_cast<size_t>(collection.count());
        std::vector<Entry> next;
        next.reserve(count + count / 8);  // room for the objects the next pushes append
        next.resize(count);
        std::vector<SnapshotText::Chunk> chunks(ChunkCount(count));
        std::unordered_map<const void*, size_t> oldIndex;
        size_t expected = 0, index = 0, chunk = 0;
        std::string text;
        bool keptInPlace = true;  // every record of the chunk so far sits where it sat, unchanged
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
            Entry& entry = next[index];
            entry.object = item.get();
            entry.owner = item;
            if (text.empty()) text.reserve((ChunkEnd(chunk, count) - index) * kRecordRoom);
            if (source == kNone || changed.Contains(item.get())) {
                Append(text, entry, HoverFreeRecord::Of(*item));
                keptInPlace = false;
            } else {
                Append(text, entry, TextOf(source));
                keptInPlace = keptInPlace && source == index;
            }
            if (++index == ChunkEnd(chunk, count)) {
                FinishChunk(chunks, chunk++, count, std::move(text), keptInPlace);
                text.clear();
                keptInPlace = true;
            }
        }
        entries_ = std::move(next);
        chunks_ = std::move(chunks);
        forgotten_.clear();
        where_.clear();
        paged_ = 0;
    }

    // The chunk that holds the record at index among count records.
    static size_t ChunkOf(size_t index, size_t count);
    // The index of the first record of a chunk among count records.
    static size_t ChunkBegin(size_t chunk, size_t count);
    // The index after the last record of a chunk among count records.
    static size_t ChunkEnd(size_t chunk, size_t count) { return std::min(ChunkBegin(chunk + 1, count), count); }
    // The number of chunks of count records.
    static size_t ChunkCount(size_t count);

    // Rewrites the chunks holding the fresh records (by index), in place.
    void ReplaceRecords(const std::vector<Fresh>& fresh);
    // Brings where_ up to the entries held.
    void IndexHeld();
    // Brings the pages up to the chunks from the first chunk rewritten on: a page that holds its
    // chunks stays, another is made again or, holding them, one forgotten is shared again.
    void Paginate();
    // Appends a record to a chunk being joined and notes where it lies in it.
    static void Append(std::string& text, Entry& entry, std::string_view record);
    // Puts the joined text of a chunk of the count records into chunks: the old chunk itself when
    // its records all sit where they sat, unchanged, and it held no more of them.
    void FinishChunk(std::vector<SnapshotText::Chunk>& chunks, size_t chunk, size_t count, std::string text,
                     bool keptInPlace) const;
    // The text of an entry as the current chunks hold it.
    std::string_view TextOf(size_t index) const;
    // Puts a joined chunk at index, sharing the old chunk there when the text is the same.
    void StoreChunk(std::vector<SnapshotText::Chunk>& chunks, size_t index, std::string text) const;

    // Marks fewer than one in kFewMarks of the objects held are found by address.
    static constexpr size_t kFewMarks = 16;
    // The room a chunk being joined takes per record at first.
    static constexpr size_t kRecordRoom = 96;

    std::vector<Entry> entries_;
    std::vector<SnapshotText::Chunk> chunks_;
    std::vector<SnapshotText::Chunk> forgotten_;  // the chunks before ForgetObjects, to share again
    std::vector<SnapshotText::Page> pages_, forgottenPages_;
    size_t paged_ = 0;  // the chunks before it are those the pages hold
    uint64_t edits_ = 0;                          // the collection's edits at the last update
    // The index of each entry's object, for the first entries (all of them once wanted); entries
    // are only appended until a rebuild or ForgetObjects empties it.
    std::unordered_map<const void*, size_t> where_;
};
