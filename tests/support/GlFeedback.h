// What a drawing sends to the rasteriser, read back through GL feedback mode in world coordinates.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace GlFeedback {

using Xyz = std::array<double, 3>;

// One primitive feedback reported (polygon, line, point, bitmap or pixel rectangle) with its vertices.
struct Primitive {
    GLfloat token;
    std::vector<Xyz> vertices;
};

// An orthographic view of the cube from -half to half on each axis, the model view untouched by any
// turn, so feedback vertices are the drawing's own world coordinates.
void UseWorldView(double half);

// Runs draw in 3D feedback mode with a buffer of bufferSize values; pass-through markers are skipped.
// An overflowing buffer fails the test.
std::vector<Primitive> Record(const std::function<void()>& draw, size_t bufferSize);

}  // namespace GlFeedback
