// Inversion in place of a small square matrix of Singles (Gauss-Jordan with full pivoting).
#pragma once

#include <array>
#include <cstdint>

namespace Geometry {

// Rows and columns 1 to n are used (n at most 3); the first index is the row, index 0 is untouched.
using SingleMatrix = std::array<std::array<float, 4>, 4>;

// Inverts rows and columns 1 to n of m in place. False when the matrix is singular (or its inverse
// leaves the Single range); m is then left partly transformed. n outside 0 to 3 is a subscript error.
bool InvertMatrix(int16_t n, SingleMatrix& m);

}  // namespace Geometry
