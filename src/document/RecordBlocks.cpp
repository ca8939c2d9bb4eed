// Joining the chunks of a collection's records from kept and fresh texts.
#include "document/RecordBlocks.h"

#include <algorithm>

// Of 150 records, 0 to 127 fill two blocks and the other 22 make pieces of 8, 8 and 6: record 140
// lies in chunk 2 + 12 / 8 = 3. The layout depends on count, so an index must go with the count
// its chunks were joined for.
size_t RecordBlocks::ChunkOf(size_t index, size_t count) {
    const size_t blocks = count / kBlock;
    return index < blocks * kBlock ? index / kBlock : blocks + (index - blocks * kBlock) / kPiece;
}

size_t RecordBlocks::ChunkBegin(size_t chunk, size_t count) {
    const size_t blocks = count / kBlock;
    // Chunk 3 of 150 records begins at 128 + 8 = 136. The result can pass count, which ChunkEnd
    // cuts off.
    return chunk <= blocks ? chunk * kBlock : blocks * kBlock + (chunk - blocks) * kPiece;
}

size_t RecordBlocks::ChunkCount(size_t count) {
    return count / kBlock + (count % kBlock + kPiece - 1) / kPiece;
}

void RecordBlocks::Append(std::string& text, Entry& entry, std::string_view record) {
    // The offset is the length before the record is added.
    entry.offset = static_cast<uint32_t>(text.size());
    entry.length = static_cast<uint32_t>(record.size());
    text += record;
}

std::string_view RecordBlocks::TextOf(size_t index) const {
    const Entry& entry = entries_[index];
    // The layout is taken from entries_.size(), so entries_ and chunks_ must change together; the
    // view lasts only as long as the chunk.
    return std::string_view(*chunks_[ChunkOf(index, entries_.size())]).substr(entry.offset, entry.length);
}

void RecordBlocks::IndexHeld() {
    // The size of where_ serves as the number of entries already indexed, which holds because each
    // has its own address.
    for (size_t k = where_.size(); k < entries_.size(); ++k) where_.emplace(entries_[k].object, k);
}

void RecordBlocks::ForgetObjects() {
    entries_.clear();
    where_.clear();
    // A second call before an update finds no chunks and must not replace the forgotten ones with
    // nothing.
    if (!chunks_.empty()) forgotten_ = std::move(chunks_);
    chunks_.clear();
    if (!pages_.empty()) forgottenPages_ = std::move(pages_);
    pages_.clear();
    paged_ = 0;
}

void RecordBlocks::Paginate() {
    const size_t count = (chunks_.size() + kPage - 1) / kPage;
    const auto holdsItsChunks = [&](const SnapshotText::Page& page, size_t p) {
        const size_t begin = p * kPage, end = std::min(begin + kPage, chunks_.size());
        // Chunks are compared by pointer, not by text, so a page can stay only because StoreChunk
        // and FinishChunk reuse the old chunk.
        return page->size() == end - begin &&
               std::equal(page->begin(), page->end(), chunks_.begin() + static_cast<std::ptrdiff_t>(begin));
    };
    if (pages_.size() > count) pages_.resize(count);
    // Starts at the page holding the first rewritten chunk: with paged_ at 70, page 1.
    for (size_t p = std::min(paged_, chunks_.size()) / kPage; p < count; ++p) {
        if (p < pages_.size() && holdsItsChunks(pages_[p], p)) continue;
        SnapshotText::Page page;
        if (p < forgottenPages_.size() && holdsItsChunks(forgottenPages_[p], p)) {
            page = forgottenPages_[p];
        } else {
            const auto begin = chunks_.begin() + static_cast<std::ptrdiff_t>(p * kPage);
            page = std::make_shared<const std::vector<SnapshotText::Chunk>>(
                begin, begin + static_cast<std::ptrdiff_t>(std::min(kPage, chunks_.size() - p * kPage)));
        }
        if (p < pages_.size())
            pages_[p] = std::move(page);
        else
            pages_.push_back(std::move(page));
    }
    paged_ = chunks_.size();
    forgottenPages_.clear();
}

void RecordBlocks::StoreChunk(std::vector<SnapshotText::Chunk>& chunks, size_t index, std::string text) const {
    const std::vector<SnapshotText::Chunk>& earlier = chunks_.empty() ? forgotten_ : chunks_;
    // Only the chunk at the same index is compared, so the same text at another index is stored
    // anew.
    if (index < earlier.size() && *earlier[index] == text)
        chunks[index] = earlier[index];
    else
        chunks[index] = std::make_shared<const std::string>(std::move(text));
}

void RecordBlocks::ReplaceRecords(const std::vector<Fresh>& fresh) {
    const size_t count = entries_.size();
    auto next = fresh.begin();
    // The fresh records come sorted, so one pass over a chunk takes all of its own: indexes 3, 10
    // and 70 of 150 rewrite chunks 0 and 1 once each.
    while (next != fresh.end()) {
        const size_t chunk = ChunkOf(next->index, count);
        const size_t end = ChunkEnd(chunk, count);
        // Makes Paginate look again from this chunk's page on.
        paged_ = std::min(paged_, chunk);
        std::string text;
        text.reserve(chunks_[chunk]->size() + 64);
        // Each kept record is read from the old chunk before its entry is moved on.
        for (size_t i = ChunkBegin(chunk, count); i < end; ++i) {
            if (next != fresh.end() && next->index == i) {
                Append(text, entries_[i], next->text);
                ++next;
            } else {
                Append(text, entries_[i], TextOf(i));
            }
        }
        // Must follow the loop, since TextOf reads the old chunk until then.
        StoreChunk(chunks_, chunk, std::move(text));
    }
}

void RecordBlocks::FinishChunk(std::vector<SnapshotText::Chunk>& chunks, size_t chunk, size_t count, std::string text,
                               bool keptInPlace) const {
    const size_t held = entries_.size();
    // Unmoved records are not enough: when the last of 150 is removed, chunk 4 keeps 144 to 148 in
    // place, but the old chunk still holds the text of 149, so the bounds must match too.
    const bool sameRecords = keptInPlace && chunk < chunks_.size() &&
                             ChunkBegin(chunk, held) == ChunkBegin(chunk, count) &&
                             ChunkEnd(chunk, held) == ChunkEnd(chunk, count);
    if (sameRecords)
        chunks[chunk] = chunks_[chunk];
    else
        StoreChunk(chunks, chunk, std::move(text));
}
