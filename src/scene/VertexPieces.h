// The vertices one object emits for the scene's arrays, one piece per draw state in the order the
// states first appear: the figures' drawing code writes here instead of into GL. A piece of lit
// faces carries a normal per vertex.
#pragma once

#include "scene/DrawState.h"

#include <array>
#include <span>
#include <vector>

class OutlinePen;

class VertexPieces {
public:
    struct Vertex {
        float x, y, z;
        std::array<float, 4> rgba;
    };
    struct Piece {
        DrawState state;
        std::vector<Vertex> vertices;
        std::vector<float> normals;  // three per vertex, lit pieces only
        std::vector<float> st;       // two per vertex, textured pieces only
    };

    // Further vertices go to the piece of this state, made after the others when new.
    void Use(const DrawState& state);
    // The colour of the vertices that follow.
    void Colour(float red, float green, float blue, float alpha = 1) { colour_ = {red, green, blue, alpha}; }
    void Add(float x, float y, float z) { current_->vertices.push_back({x, y, z, colour_}); }
    // A vertex of a lit piece with its normal.
    void Add(float x, float y, float z, float nx, float ny, float nz);
    // A vertex of a lit, textured piece with its normal and texture coordinates.
    void Add(float x, float y, float z, float nx, float ny, float nz, float s, float t);

    std::span<const Piece> Pieces() const { return {pieces_.data(), used_}; }
    // Forgets the pieces, keeping their storage for the next object.
    void Clear();

    // Draws the pieces under their states into the current GL context, on their own.
    void Draw() const;
    // Draws them under a pen that others share.
    void Draw(OutlinePen& pen) const;

private:
    std::vector<Piece> pieces_;
    size_t used_ = 0;  // pieces_ beyond used_ are spare storage
    Piece* current_ = nullptr;
    std::array<float, 4> colour_{0, 0, 0, 1};
};
