// Joining and comparing the pieces of a snapshot.
#include "document/SnapshotText.h"

#include <utility>

SnapshotText::SnapshotText(std::string_view text) : pieces_{std::make_shared<const std::string>(text)} {}

SnapshotText::SnapshotText(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {}

std::string SnapshotText::Text() const {
    std::string text;
    text.reserve(size());
    for (const Piece& piece : pieces_) text += *piece;
    return text;
}

size_t SnapshotText::size() const {
    size_t size = 0;
    for (const Piece& piece : pieces_) size += piece->size();
    return size;
}

bool SnapshotText::operator==(std::string_view text) const {
    for (const Piece& piece : pieces_) {
        if (text.substr(0, piece->size()) != *piece) return false;
        text.remove_prefix(piece->size());
    }
    return text.empty();
}

bool SnapshotText::operator==(const SnapshotText& other) const {
    return pieces_ == other.pieces_ || *this == std::string_view(other.Text());
}
