// The triangles of the point spheres: unit directions of a sphere cut into slices around its axis and
// as many stacks along it, and how finely a sphere of a given size on the screen is cut. A sphere
// covering a few pixels needs few triangles for the same pixels; from 13 pixels of radius on it has
// the 16 slices and stacks it always had.
#pragma once

#include <array>
#include <span>

namespace SphereMesh {

using Direction = std::array<double, 3>;

// The largest slice count; a sphere is never cut more finely.
constexpr int kMostSlices = 16;

// Unit directions of a triangle strip piece (see DrawState): slices (4 to 16) around the z axis by
// as many stacks from the top to the bottom, a strip per stack; front faces counter-clockwise seen
// from outside. Made once per count.
std::span<const Direction> Strip(int slices);

// Slices for a sphere of this radius in pixels: the fewest (of 4, 6, 8, 10, 12, 16) whose outline
// stays within a quarter pixel of the round one; 16 for a radius that is not a finite number.
int SlicesForRadius(double pixels);

// Slices for a point sphere of radius size / 30 at (x, y, z) under the camera of the document: its
// largest radius on the screen whatever the world rotation.
int SlicesAt(float x, float y, float z, int size);

}  // namespace SphereMesh
