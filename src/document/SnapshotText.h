// The text of an undo snapshot, held as a run of immutable chunks (the header record, then blocks of
// object records) that snapshots share while those records stay unchanged.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SnapshotText {
public:
    using Chunk = std::shared_ptr<const std::string>;

    SnapshotText() = default;
    // A snapshot of one chunk holding this text.
    explicit SnapshotText(std::string_view text);
    SnapshotText(const char* text) : SnapshotText(std::string_view(text)) {}
    explicit SnapshotText(std::vector<Chunk> chunks);

    // The whole text, the chunks joined.
    std::string Text() const;
    size_t size() const;
    const std::vector<Chunk>& Chunks() const { return chunks_; }

    bool operator==(std::string_view text) const;
    bool operator==(const char* text) const { return *this == std::string_view(text); }
    bool operator==(const SnapshotText& other) const;

private:
    std::vector<Chunk> chunks_;
};
