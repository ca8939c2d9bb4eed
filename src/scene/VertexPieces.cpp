// Collecting an object's vertices by draw state, and drawing them alone.
#include "scene/VertexPieces.h"

#include "scene/OutlinePen.h"

// Sorts an object's vertices into pieces by draw state and hands them to an OutlinePen in the
// order the states first appeared. Use must come before Add, because it sets the piece current_
// points to; after Clear it must be called again.
void VertexPieces::Use(const DrawState& state) {
    for (size_t i = 0; i < used_; ++i)
        if (pieces_[i].state == state) {
            current_ = &pieces_[i];
            return;
        }
    if (used_ == pieces_.size()) pieces_.emplace_back();
    // Growing pieces_ can move its elements, so the pointer is taken only afterwards. A reused
    // slot still holds an earlier object's vertices, hence the clearing below, which keeps the
    // capacity.
    current_ = &pieces_[used_++];
    current_->state = state;
    current_->vertices.clear();
    current_->normals.clear();
    current_->st.clear();
}

void VertexPieces::Add(float x, float y, float z, float nx, float ny, float nz) {
    Add(x, y, z);
    current_->normals.insert(current_->normals.end(), {nx, ny, nz});
}

void VertexPieces::Add(float x, float y, float z, float nx, float ny, float nz, float s, float t) {
    Add(x, y, z, nx, ny, nz);
    current_->st.insert(current_->st.end(), {s, t});
}

void VertexPieces::Clear() {
    used_ = 0;
    current_ = nullptr;
}

void VertexPieces::Draw() const {
    if (used_ == 0) return;
    OutlinePen pen;
    Draw(pen);
}

void VertexPieces::Draw(OutlinePen& pen) const {
    for (const Piece& piece : Pieces())
        pen.DrawArray(piece.state, piece.vertices.data(), piece.normals.data(), piece.vertices.size(), piece.st.data());
}
