// Joining the blocks of a collection's records from kept and fresh texts.
#include "document/RecordBlocks.h"

#include <algorithm>

void RecordBlocks::Append(std::string& block, Entry& entry, std::string_view record) {
    if (block.empty()) block.reserve(kBlock * 96);
    entry.offset = static_cast<uint32_t>(block.size());
    entry.length = static_cast<uint32_t>(record.size());
    block += record;
}

std::string_view RecordBlocks::TextOf(size_t index) const {
    const Entry& entry = entries_[index];
    return std::string_view(*blocks_[index / kBlock]).substr(entry.offset, entry.length);
}

void RecordBlocks::IndexHeld() {
    for (size_t k = where_.size(); k < entries_.size(); ++k) where_.emplace(entries_[k].object, k);
}

void RecordBlocks::ForgetObjects() {
    entries_.clear();
    where_.clear();
    if (!blocks_.empty()) forgotten_ = std::move(blocks_);
    blocks_.clear();
    if (!pages_.empty()) forgottenPages_ = std::move(pages_);
    pages_.clear();
    paged_ = 0;
}

void RecordBlocks::Paginate() {
    const size_t count = (blocks_.size() + kPage - 1) / kPage;
    const auto holdsItsBlocks = [&](const SnapshotText::Page& page, size_t p) {
        const size_t begin = p * kPage, end = std::min(begin + kPage, blocks_.size());
        return page->size() == end - begin &&
               std::equal(page->begin(), page->end(), blocks_.begin() + static_cast<std::ptrdiff_t>(begin));
    };
    if (pages_.size() > count) pages_.resize(count);
    for (size_t p = std::min(paged_, blocks_.size()) / kPage; p < count; ++p) {
        if (p < pages_.size() && holdsItsBlocks(pages_[p], p)) continue;
        SnapshotText::Page page;
        if (p < forgottenPages_.size() && holdsItsBlocks(forgottenPages_[p], p)) {
            page = forgottenPages_[p];
        } else {
            const auto begin = blocks_.begin() + static_cast<std::ptrdiff_t>(p * kPage);
            page = std::make_shared<const std::vector<SnapshotText::Chunk>>(
                begin, begin + static_cast<std::ptrdiff_t>(std::min(kPage, blocks_.size() - p * kPage)));
        }
        if (p < pages_.size())
            pages_[p] = std::move(page);
        else
            pages_.push_back(std::move(page));
    }
    paged_ = blocks_.size();
    forgottenPages_.clear();
}

void RecordBlocks::StoreBlock(std::vector<SnapshotText::Chunk>& blocks, size_t index, std::string text) const {
    const std::vector<SnapshotText::Chunk>& earlier = blocks_.empty() ? forgotten_ : blocks_;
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
        paged_ = std::min(paged_, block);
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

void RecordBlocks::FinishBlock(std::vector<SnapshotText::Chunk>& blocks, size_t block, size_t end, std::string text,
                               bool keptInPlace) const {
    const bool sameRecords =
        keptInPlace && block < blocks_.size() && std::min((block + 1) * kBlock, entries_.size()) == end;
    if (sameRecords)
        blocks[block] = blocks_[block];
    else
        StoreBlock(blocks, block, std::move(text));
}
