// The arrays of one kind of object (points, lines, circles, arcs, polygons): one vertex array per draw
// state, in the order the states first appear, holding every object's vertices in the collection's
// order. Each object's entry keeps the Drawing its vertices were made from: an update emits again
// only the objects whose Drawing changed, writing over their vertices in place when their pieces
// keep their states and sizes, else laying the arrays out again from what is kept.
#pragma once

#include "scene/OutlinePen.h"
#include "scene/SceneLayer.h"
#include "scene/VertexPieces.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

template <class T>
class ArrayLayer : public SceneLayer {
public:
    // Reads the objects (in drawing order) and emits those whose Drawing changed since the last
    // commit, or all of them when rebuilding. Throws what a Drawing or an emission throws.
    void Prepare(const std::vector<T*>& objects, bool rebuild) {
        next_.clear();
        from_.clear();
        fresh_.clear();
        isFresh_.clear();
        freshPieces_.clear();
        freshVertices_.clear();
        freshNormals_.clear();
        freshSt_.clear();
        index_.clear();
        for (size_t k = 0; k < objects.size(); ++k) {
            T* object = objects[k];
            const long old = rebuild ? -1 : OldEntry(object, k);
            auto drawing = object->DrawingNow();
            const bool same = old >= 0 && entries_[size_t(old)].drawing == drawing;
            from_.push_back(old);
            isFresh_.push_back(!same);
            if (same) {
                next_.push_back({object, std::move(drawing), {}});
                fresh_.push_back({0, 0});
                continue;
            }
            scratch_.Clear();
            object->Emit(drawing, scratch_);
            const size_t first = freshPieces_.size();
            for (const VertexPieces::Piece& piece : scratch_.Pieces()) {
                freshPieces_.push_back({piece.state, freshVertices_.size(), piece.vertices.size(), freshNormals_.size(),
                                        freshSt_.size()});
                freshVertices_.insert(freshVertices_.end(), piece.vertices.begin(), piece.vertices.end());
                freshNormals_.insert(freshNormals_.end(), piece.normals.begin(), piece.normals.end());
                freshSt_.insert(freshSt_.end(), piece.st.begin(), piece.st.end());
            }
            fresh_.push_back({first, freshPieces_.size() - first});
            next_.push_back({object, std::move(drawing), {}});
        }
    }

    void Commit() override {
        emitted_ = size_t(std::count(isFresh_.begin(), isFresh_.end(), true));
        if (FitsInPlace())
            WriteInPlace();
        else
            LayOut();
        next_.clear();
        // The storage a rebuild needed goes once updates need far less.
        if (freshVertices_.capacity() > 4 * freshVertices_.size() + 65536) {
            freshVertices_ = {};
            freshNormals_ = {};
            freshSt_ = {};
        }
    }

    void Draw() const override {
        if (groups_.empty()) return;
        OutlinePen pen;
        DrawArrays(pen);
    }

    void DrawArrays(OutlinePen& pen) const override {
        for (const Group& group : groups_)
            pen.DrawArray(group.state, group.vertices.data(), group.normals.data(), group.vertices.size(), group.st.data());
    }

    size_t Emitted() const override { return emitted_; }

private:
    using Drawing = typename T::Drawing;
    struct Span {
        uint32_t group;
        size_t offset, count;
    };
    struct Entry {
        const T* object;
        Drawing drawing;
        std::vector<Span> spans;
    };
    struct Group {
        DrawState state;
        std::vector<VertexPieces::Vertex> vertices;
        std::vector<float> normals;
        std::vector<float> st;  // textured groups only
    };
    struct FreshPiece {
        DrawState state;
        size_t first, count, normalsFirst, stFirst;
    };
    struct FreshRange {
        size_t first, count;
    };

    // The committed entry of the object: at the same place when nothing was added or removed before it.
    long OldEntry(const T* object, size_t k) {
        if (k < entries_.size() && entries_[k].object == object) return long(k);
        if (index_.empty())
            for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].object, i);
        const auto found = index_.find(object);
        return found == index_.end() ? -1 : long(found->second);
    }

    bool IsFresh(size_t k) const { return isFresh_[k]; }

    // Every object where it was, and each one emitted again with pieces of the same states and sizes.
    bool FitsInPlace() const {
        if (next_.size() != entries_.size()) return false;
        for (size_t k = 0; k < next_.size(); ++k) {
            if (from_[k] != long(k)) return false;
            if (!IsFresh(k)) continue;
            const std::vector<Span>& spans = entries_[k].spans;
            if (spans.size() != fresh_[k].count) return false;
            for (size_t i = 0; i < spans.size(); ++i) {
                const FreshPiece& piece = freshPieces_[fresh_[k].first + i];
                if (!(groups_[spans[i].group].state == piece.state) || spans[i].count != piece.count) return false;
            }
        }
        return true;
    }

    void WriteInPlace() {
        for (size_t k = 0; k < next_.size(); ++k) {
            if (!IsFresh(k)) continue;
            Entry& entry = entries_[k];
            for (size_t i = 0; i < entry.spans.size(); ++i) {
                const Span& span = entry.spans[i];
                const FreshPiece& piece = freshPieces_[fresh_[k].first + i];
                Group& group = groups_[span.group];
                std::copy_n(freshVertices_.begin() + long(piece.first), piece.count, group.vertices.begin() + long(span.offset));
                if (group.state.lit)
                    std::copy_n(freshNormals_.begin() + long(piece.normalsFirst), 3 * piece.count,
                                group.normals.begin() + long(3 * span.offset));
                if (group.state.texture != 0)
                    std::copy_n(freshSt_.begin() + long(piece.stFirst), 2 * piece.count,
                                group.st.begin() + long(2 * span.offset));
            }
            entry.drawing = std::move(next_[k].drawing);
        }
    }

    // The arrays again, in the objects' order: kept vertices copied, fresh ones appended. Each array
    // is sized once, in storage kept from the layout before last.
    void LayOut() {
        std::vector<Group> groups;
        std::vector<uint32_t> pieceGroups;  // the group of every piece, in order
        const auto groupFor = [&](const DrawState& state) {
            for (size_t g = 0; g < groups.size(); ++g)
                if (groups[g].state == state) return uint32_t(g);
            groups.push_back(SpareGroup(state));
            return uint32_t(groups.size() - 1);
        };
        std::vector<size_t> sizes;
        const auto count = [&](const DrawState& state, size_t vertices) {
            const uint32_t g = groupFor(state);
            pieceGroups.push_back(g);
            sizes.resize(groups.size());
            sizes[g] += vertices;
        };
        for (size_t k = 0; k < next_.size(); ++k) {
            if (IsFresh(k)) {
                for (size_t i = 0; i < fresh_[k].count; ++i) {
                    const FreshPiece& piece = freshPieces_[fresh_[k].first + i];
                    count(piece.state, piece.count);
                }
            } else {
                for (const Span& span : entries_[size_t(from_[k])].spans) count(groups_[span.group].state, span.count);
            }
        }
        for (size_t g = 0; g < groups.size(); ++g) {
            groups[g].vertices.reserve(sizes[g]);
            if (groups[g].state.lit) groups[g].normals.reserve(3 * sizes[g]);
            if (groups[g].state.texture != 0) groups[g].st.reserve(2 * sizes[g]);
        }
        size_t next = 0;
        const auto append = [&](const VertexPieces::Vertex* vertices, const float* normals, const float* st, size_t n,
                                std::vector<Span>& spans) {
            const uint32_t g = pieceGroups[next++];
            Group& group = groups[g];
            spans.push_back({g, group.vertices.size(), n});
            group.vertices.insert(group.vertices.end(), vertices, vertices + n);
            if (group.state.lit) group.normals.insert(group.normals.end(), normals, normals + 3 * n);
            if (group.state.texture != 0) group.st.insert(group.st.end(), st, st + 2 * n);
        };
        for (size_t k = 0; k < next_.size(); ++k) {
            Entry& entry = next_[k];
            if (IsFresh(k)) {
                for (size_t i = 0; i < fresh_[k].count; ++i) {
                    const FreshPiece& piece = freshPieces_[fresh_[k].first + i];
                    append(freshVertices_.data() + piece.first, freshNormals_.data() + piece.normalsFirst,
                           freshSt_.data() + piece.stFirst, piece.count, entry.spans);
                }
                continue;
            }
            for (const Span& span : entries_[size_t(from_[k])].spans) {
                const Group& old = groups_[span.group];
                append(old.vertices.data() + span.offset, old.normals.data() + 3 * span.offset,
                       old.st.data() + 2 * span.offset, span.count, entry.spans);
            }
        }
        entries_ = std::move(next_);
        next_ = {};
        for (Group& old : groups_) spare_.push_back(std::move(old));
        groups_ = std::move(groups);
        if (spare_.size() > groups_.size()) spare_.resize(groups_.size());
    }

    // A group for the state in the storage of one no longer drawn.
    Group SpareGroup(const DrawState& state) {
        Group group;
        if (!spare_.empty()) {
            group = std::move(spare_.back());
            spare_.pop_back();
            group.vertices.clear();
            group.normals.clear();
            group.st.clear();
        }
        group.state = state;
        return group;
    }

    std::vector<Entry> entries_;
    std::vector<Group> groups_;
    std::vector<Group> spare_;  // storage of the arrays laid out before, for the next layout
    size_t emitted_ = 0;

    // What Prepare made for Commit.
    std::vector<Entry> next_;
    std::vector<long> from_;  // the committed entry of each next one, or -1
    std::vector<FreshRange> fresh_;
    std::vector<bool> isFresh_;  // emitted again: new, or its Drawing changed
    std::vector<FreshPiece> freshPieces_;
    std::vector<VertexPieces::Vertex> freshVertices_;
    std::vector<float> freshNormals_;
    std::vector<float> freshSt_;
    std::unordered_map<const T*, size_t> index_;
    VertexPieces scratch_;
};
