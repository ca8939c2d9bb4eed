// Vectors in space in double precision, as the intersection routines compute with them.
#pragma once

#include <array>

namespace Geometry {

using Vec = std::array<double, 3>;

inline Vec CrossOf(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

}  // namespace Geometry
