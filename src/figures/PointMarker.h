// The marker of a point on the canvas: the flat symbols of a 2D document and the sphere of a 3D one,
// as vertices for the scene's arrays.
#pragma once

#include <array>
#include <cstdint>

class VertexPieces;

class PointMarker {
public:
    // A marker of size s at (x, y, z) in the colour given as red, green and blue fractions.
    PointMarker(float x, float y, float z, int s, std::array<float, 3> rgb);

    // Flat symbol 1 to 6; any other symbol emits nothing. Symbols 2 and 6 draw lines (2 wide, and
    // s wide or, for a size of 0 or less, as wide as last set), the others faces.
    void Emit2D(int32_t symbol, VertexPieces& out) const;

    // Unlit sphere of radius s/30 about the point, slices by slices (see SphereMesh).
    void Emit3D(int slices, VertexPieces& out) const;

    bool operator==(const PointMarker&) const = default;

private:
    void Disc(VertexPieces& out) const;
    void Ring(VertexPieces& out) const;
    void Square(VertexPieces& out) const;
    void Triangle(VertexPieces& out) const;
    void Diamond(VertexPieces& out) const;
    void Plus(VertexPieces& out) const;
    void SetColor(VertexPieces& out) const;

    float x_, y_, z_;
    int s_;
    std::array<float, 3> rgb_;
};
