// What one sampling of a 3D function graph left: the points of a space curve, the vertex grid of a
// surface and the lattice of an implicit surface, as plain coordinates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct SurfaceSamples {
    struct Point {
        float x = 0, y = 0, z = 0;
    };

    int32_t stepU = 0, stepV = 0, stepW = 0;  // the steps sampled with
    std::vector<Point> curve;                  // 0 to stepU, a space curve only
    std::vector<Point> grid;                   // (stepU + 1) x (stepV + 1), a surface only
    // The implicit lattice, (stepU + 1) x (stepV + 1) x (stepW + 1): node coordinates and value;
    // a node whose evaluation failed is not valid.
    std::vector<Point> lattice;
    std::vector<float> value;
    std::vector<uint8_t> valid;
    uint64_t generation = 0;  // a new number at every sampling

    const Point& Vertex(int32_t i, int32_t j) const { return grid[size_t(i) * size_t(stepV + 1) + size_t(j)]; }
    Point& Vertex(int32_t i, int32_t j) { return grid[size_t(i) * size_t(stepV + 1) + size_t(j)]; }
    size_t Node(int32_t i, int32_t j, int32_t k) const {
        return (size_t(i) * size_t(stepV + 1) + size_t(j)) * size_t(stepW + 1) + size_t(k);
    }
};
