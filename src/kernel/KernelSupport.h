// Helpers shared by the geometry kernel: storing double results as Singles, fresh result points,
// and access to a region's vertex list.
#pragma once

#include "common/VbError.h"
#include "figures/Position.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace Geometry {

// A region's vertices as the region holds them: entries 1 to the vertex count, entry 0 unused.
using RegionVertices = std::vector<std::shared_ptr<Position>>;

namespace detail {

// Stores a double as a Single. A finite value beyond the Single range overflows, as storing it in
// a Single variable does; infinities and NaN pass unchanged.
inline float ToSingle(double value) {
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) throw OverflowError();
    return static_cast<float>(value);
}

// A fresh point with only its coordinates set.
inline std::shared_ptr<Position> NewPosition(double x, double y, double z) {
    auto p = std::make_shared<Position>();
    p->x = ToSingle(x);
    p->y = ToSingle(y);
    p->z = ToSingle(z);
    return p;
}

inline std::shared_ptr<Position> CopyOf(const Position& p) { return NewPosition(p.x, p.y, p.z); }

// Writes coordinates into an existing point.
inline void SetCoordinates(Position& target, double x, double y, double z) {
    const float fx = ToSingle(x), fy = ToSingle(y), fz = ToSingle(z);
    target.x = fx;
    target.y = fy;
    target.z = fz;
}

// Entry i of a point list; a missing entry is a subscript error, an empty one an unset object.
inline const Position& PointAt(const std::vector<std::shared_ptr<Position>>& points, int64_t i) {
    if (i < 0 || i >= static_cast<int64_t>(points.size())) throw SubscriptError();
    const auto& point = points[static_cast<size_t>(i)];
    if (!point) throw ObjectNotSetError();
    return *point;
}

}  // namespace detail
}  // namespace Geometry
