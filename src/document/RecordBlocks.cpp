// Joining the blocks of a collection's records from kept and fresh texts.
#include "document/RecordBlocks.h"

#include <algorithm>

namespace {

// Appends a record to a block being joined and notes where it lies.
template <class Entry>
void Append(std::string& block, Entry& entry, std::string_view record) {
    entry.offset = static_cast<uint32_t>(block.size());
    entry.length = static_cast<uint32_t>(record.size());
    block += record;
}

}  // namespace

std::string_view RecordBlocks::TextOf(size_t index) const {
    const Entry& entry = entries_[index];
    return std::string_view(*blocks_[index / kBlock]).substr(entry.offset, entry.length);
}

void RecordBlocks::ForgetObjects() {
    entries_.clear();
    if (!blocks_.empty()) forgotten_ = std::move(blocks_);
    blocks_.clear();
}

void RecordBlocks::StoreBlock(std::vector<SnapshotText::Piece>& blocks, size_t index, std::string text) const {
    const std::vector<SnapshotText::Piece>& earlier = blocks_.empty() ? forgotten_ : blocks_;
    if (index < earlier.size() && *earlier[index] == text)
        blocks[index] = earlier[index];
    else
        blocks[index] = std::make_shared<const std::string>(std::move(text));
}

void RecordBlocks::ReplaceRecords(const std::vector<Fresh>& fresh) {
    auto next = fresh.begin();
    while (next != fresh.end()) {
        const size_t block = next->index / kBlock;
        const size_t end = std::min((block + 1) * kBlock, entries_.size());
        std::string text;
        text.reserve(blocks_[block]->size() + 64);
        // Each kept record is read from the old block before its entry is moved on.
        for (size_t i = block * kBlock; i < end; ++i) {
            if (next != fresh.end() && next->index == i) {
                Append(text, entries_[i], next->text);
                ++next;
            } else {
                Append(text, entries_[i], TextOf(i));
            }
        }
        StoreBlock(blocks_, block, std::move(text));
    }
}

void RecordBlocks::Assemble(std::vector<Entry> next, const std::vector<size_t>& sources, const std::vector<Fresh>& fresh) {
    const size_t count = next.size();
    std::vector<SnapshotText::Piece> blocks((count + kBlock - 1) / kBlock);
    auto nextFresh = fresh.begin();
    for (size_t block = 0; block < blocks.size(); ++block) {
        const size_t begin = block * kBlock, end = std::min(begin + kBlock, count);
        const bool sameRange = block < blocks_.size() && std::min(begin + kBlock, entries_.size()) == end;
        bool kept = sameRange && (nextFresh == fresh.end() || nextFresh->index >= end);
        for (size_t i = begin; kept && i < end; ++i) kept = sources[i] == i;
        if (kept) {
            for (size_t i = begin; i < end; ++i) {
                next[i].offset = entries_[i].offset;
                next[i].length = entries_[i].length;
            }
            blocks[block] = blocks_[block];
            continue;
        }
        std::string text;
        for (size_t i = begin; i < end; ++i) {
            if (nextFresh != fresh.end() && nextFresh->index == i) {
                Append(text, next[i], nextFresh->text);
                ++nextFresh;
            } else {
                Append(text, next[i], TextOf(sources[i]));
            }
        }
        StoreBlock(blocks, block, std::move(text));
    }
    entries_ = std::move(next);
    blocks_ = std::move(blocks);
    forgotten_.clear();
}
