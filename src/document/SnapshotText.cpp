// Joining and comparing the chunks of a snapshot.
#include "document/SnapshotText.h"

#include <utility>

SnapshotText::SnapshotText(std::string_view text) : chunks_{std::make_shared<const std::string>(text)} {}

SnapshotText::SnapshotText(std::vector<Chunk> chunks) : chunks_(std::move(chunks)) {}

std::string SnapshotText::Text() const {
    std::string text;
    text.reserve(size());
    for (const Chunk& chunk : chunks_) text += *chunk;
    return text;
}

size_t SnapshotText::size() const {
    size_t size = 0;
    for (const Chunk& chunk : chunks_) size += chunk->size();
    return size;
}

bool SnapshotText::operator==(std::string_view text) const {
    for (const Chunk& chunk : chunks_) {
        if (text.substr(0, chunk->size()) != *chunk) return false;
        text.remove_prefix(chunk->size());
    }
    return text.empty();
}

bool SnapshotText::operator==(const SnapshotText& other) const {
    return chunks_ == other.chunks_ || *this == std::string_view(other.Text());
}
