// The marker of a point on the canvas: the flat symbols of a 2D document and the sphere of a 3D one.
#pragma once

#include <array>
#include <cstdint>

class OutlinePen;

class PointMarker {
public:
    // A marker of size s at (x, y, z) in the colour given as red, green and blue fractions.
    PointMarker(float x, float y, float z, int s, std::array<float, 3> rgb);

    // Flat symbol 1 to 6 under the pen; any other symbol draws nothing. Symbols 2 and 6 set their
    // line width, 1 and 2 the filled polygon mode. The colour is set inside each primitive.
    void Draw2D(int32_t symbol, OutlinePen& pen) const;

    // Sphere of radius s/30, unlit. Leaves the modelview matrix translated to the point.
    void Draw3D(OutlinePen& pen) const;

private:
    void Disc(OutlinePen& pen) const;
    void Ring(OutlinePen& pen) const;
    void Square() const;
    void Triangle() const;
    void Diamond() const;
    void Plus(OutlinePen& pen) const;
    void SetColor() const;

    float x_, y_, z_;
    int s_;
    std::array<float, 3> rgb_;
};
