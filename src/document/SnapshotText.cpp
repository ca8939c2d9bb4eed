// Joining and comparing the chunks of a snapshot.
#include "document/SnapshotText.h"

#include <utility>

// Makes one page with one chunk, even for an empty text.
SnapshotText::SnapshotText(std::string_view text)
    : pages_{std::make_shared<const std::vector<Chunk>>(1, std::make_shared<const std::string>(text))} {}

SnapshotText::SnapshotText(std::vector<Page> pages) : pages_(std::move(pages)) {}

std::string SnapshotText::Text() const {
    std::string text;
    // Walks the chunks once for their total size, so that joining them needs no further
    // allocation.
    text.reserve(size());
    EachChunk([&](const std::string& chunk) {
        text += chunk;
        return true;
    });
    return text;
}

size_t SnapshotText::size() const {
    size_t size = 0;
    EachChunk([&](const std::string& chunk) {
        size += chunk.size();
        return true;
    });
    return size;
}

// Copies only the pointers; the chunk texts stay shared with the snapshot.
std::vector<SnapshotText::Chunk> SnapshotText::Chunks() const {
    std::vector<Chunk> chunks;
    for (const Page& page : pages_) chunks.insert(chunks.end(), page->begin(), page->end());
    return chunks;
}

bool SnapshotText::operator==(std::string_view text) const {
    return EachChunk([&](const std::string& chunk) {
               // Each matching chunk is cut off the front of text, so nothing is joined. Chunks
               // "ab" and "cd" against "abc" fail at "c"; against "abcde" they leave "e", and the
               // final test for empty fails.
               if (text.substr(0, chunk.size()) != chunk) return false;
               text.remove_prefix(chunk.size());
               return true;
           }) &&
           text.empty();
}

bool SnapshotText::operator==(const SnapshotText& other) const {
    // Snapshots sharing the same pages are equal without reading any text. Different pages may
    // still hold equal text, so then the contents decide.
    return pages_ == other.pages_ || *this == std::string_view(other.Text());
}
