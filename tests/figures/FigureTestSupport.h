// Points for the figure tests: coordinates and an ID, everything else at its default; checks of where
// a point is, and the viewing ray of a pick.
#pragma once

#include "figures/Position.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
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

inline std::shared_ptr<Position> PointAt(const std::string& id, float x = 0, float y = 0, float z = 0) {
    return Point({x, y, z}, id);
}

inline std::shared_ptr<Position> Vertex(Xyz p, const std::string& id = "") { return Point(p, id); }

// A point of the figure's own, in no collection of the document.
inline std::shared_ptr<Position> Own(const std::string& id, Xyz at = {0, 0, 0}) { return Point(at, id); }

inline Xyz Of(const Position& p) { return {p.x, p.y, p.z}; }

inline void ExpectAt(const Position& p, Xyz expected, float tolerance = 2e-4f) {
    EXPECT_NEAR(p.x, expected[0], tolerance);
    EXPECT_NEAR(p.y, expected[1], tolerance);
    EXPECT_NEAR(p.z, expected[2], tolerance);
}

// Within 1e-5 of the expected place in each coordinate.
inline testing::AssertionResult IsAt(const Position& p, Xyz e) {
    if (std::fabs(p.x - e[0]) <= 1e-5f && std::fabs(p.y - e[1]) <= 1e-5f && std::fabs(p.z - e[2]) <= 1e-5f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << p.x << ", " << p.y << ", " << p.z << ") is not (" << e[0] << ", "
                                       << e[1] << ", " << e[2] << ")";
}

// A viewing ray along z through (x, y), with the cursor point at depth z.
struct Ray {
    Position cursor, nearPoint, farPoint;
};

inline Ray ViewingRay(float x, float y, float z = 0) { return {At({x, y, z}), At({x, y, 10}), At({x, y, -10})}; }

}  // namespace FigureTest
