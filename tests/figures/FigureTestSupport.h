// Points for the figure tests: coordinates and an ID, everything else at its default.
#pragma once

#include "figures/Position.h"

#include <array>
#include <memory>
#include <string>

namespace FigureTest {

using Xyz = std::array<float, 3>;

inline Position At(Xyz p, const std::string& id = {}) {
    Position point;
    point.x = p[0];
    point.y = p[1];
    point.z = p[2];
    point.ID = id;
    return point;
}

inline std::shared_ptr<Position> Point(Xyz p, const std::string& id = {}) {
    return std::make_shared<Position>(At(p, id));
}

}  // namespace FigureTest
