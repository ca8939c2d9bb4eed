// The marker of a point on the canvas: the flat symbols of a 2D document and the sphere of a 3D one.
#pragma once

#include <array>
#include <cstdint>

class PointMarker {
public:
    // A marker of size s at (x, y, z) in the colour given as red, green and blue fractions.
    PointMarker(float x, float y, float z, int s, std::array<float, 3> rgb);

    // Flat symbol 1 to 6 with smoothing and blending around it; any other symbol draws nothing.
    // Leaves lighting on, the line width of symbols 2 and 6 and the filled polygon mode.
    void Draw2D(int32_t symbol) const;

    // Sphere of radius s/30. Leaves the modelview matrix translated to the point, lighting on.
    void Draw3D() const;

private:
    void Disc() const;
    void Ring() const;
    void Square() const;
    void Triangle() const;
    void Diamond() const;
    void Plus() const;
    void SetColor() const;

    float x_, y_, z_;
    int s_;
    std::array<float, 3> rgb_;
};
