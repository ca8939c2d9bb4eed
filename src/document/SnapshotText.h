// The text of an undo snapshot, held as a run of immutable chunks (the header record, then blocks of
// object records) that snapshots share while those records stay unchanged. The chunks come in pages
// of consecutive chunks, shared too, so that a snapshot of a large document costs a pointer per page.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SnapshotText {
public:
    using Chunk = std::shared_ptr<const std::string>;
    using Page = std::shared_ptr<const std::vector<Chunk>>;

    SnapshotText() = default;
    // A snapshot of one chunk holding this text.
    explicit SnapshotText(std::string_view text);
    SnapshotText(const char* text) : SnapshotText(std::string_view(text)) {}
    explicit SnapshotText(std::vector<Page> pages);

    // The whole text, the chunks joined.
    std::string Text() const;
    size_t size() const;
    // Every chunk, in order, out of their pages.
    std::vector<Chunk> Chunks() const;
    const std::vector<Page>& Pages() const { return pages_; }

    bool operator==(std::string_view text) const;
    bool operator==(const char* text) const { return *this == std::string_view(text); }
    bool operator==(const SnapshotText& other) const;

private:
    // Calls visit(chunk) for every chunk, in order, until it returns false; false when it did.
    template <class Visit>
    bool EachChunk(Visit&& visit) const {
        for (const Page& page : pages_)
            for (const Chunk& chunk : *page)
                if (!visit(*chunk)) return false;
        return true;
    }

    std::vector<Page> pages_;
};
