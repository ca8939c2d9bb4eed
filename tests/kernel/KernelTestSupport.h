// Points, regions and coordinate checks shared by the geometry kernel tests.
#pragma once

#include "figures/Position.h"
#include "kernel/KernelSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <random>
#include <sstream>

namespace kerneltest {

inline Position P(float x, float y, float z = 0) {
    Position p;
    p.x = x;
    p.y = y;
    p.z = z;
    return p;
}

inline std::shared_ptr<Position> SP(float x, float y, float z = 0) { return std::make_shared<Position>(P(x, y, z)); }

// A region's vertex list: entry 0 unused, then the given vertices.
inline Geometry::RegionVertices Region(std::initializer_list<Position> vertices) {
    Geometry::RegionVertices list{nullptr};
    for (const Position& v : vertices) list.push_back(std::make_shared<Position>(v));
    return list;
}

inline testing::AssertionResult IsAt(const Position& p, double x, double y, double z, double tol = 1e-5) {
    if (std::fabs(p.x - x) <= tol && std::fabs(p.y - y) <= tol && std::fabs(p.z - z) <= tol)
        return testing::AssertionSuccess();
    std::ostringstream text;
    text << "(" << p.x << ", " << p.y << ", " << p.z << ") is not (" << x << ", " << y << ", " << z << ")";
    return testing::AssertionFailure() << text.str();
}

inline testing::AssertionResult IsAt(const Position& p, const Position& q, double tol = 1e-5) {
    return IsAt(p, q.x, q.y, q.z, tol);
}

// Random points for comparisons with independent computations; each test fixes its own seed.
class RandomPoints {
public:
    explicit RandomPoints(unsigned seed, float range = 100) : random_(seed), coordinate_(-range, range) {}

    Position Flat() { return P(coordinate_(random_), coordinate_(random_)); }
    Position Space() { return P(coordinate_(random_), coordinate_(random_), coordinate_(random_)); }
    // Uniform in 0..1.
    double Unit() { return unit_(random_); }

private:
    std::mt19937 random_;
    std::uniform_real_distribution<float> coordinate_;
    std::uniform_real_distribution<double> unit_{0, 1};
};

}  // namespace kerneltest
