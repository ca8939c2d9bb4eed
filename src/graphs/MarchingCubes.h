// Polygonising an implicit surface sampled on a lattice by marching cubes: the standard edge and
// triangle tables, corners joined to shared vertices within 0.00001 on every axis.
#pragma once

#include "graphs/IsoMesh.h"
#include "graphs/SurfaceSamples.h"

#include <array>
#include <cstdint>

class MarchingCubes {
public:
    // The surface value = level of the lattice's valid nodes, node coordinates divided by the view's
    // scales. A cell with a node that is not valid, or a non-finite value, adds nothing.
    static IsoMesh Polygonise(const SurfaceSamples& samples, float level, float scaleX = 1, float scaleY = 1,
                              float scaleZ = 1);

    // Bit e of entry c: edge e is cut when the corners below the level are the bits of c.
    static const std::array<uint16_t, 256>& EdgeTable();
    // Row c: the cut edges of its triangles three at a time, ended by -1.
    static const std::array<std::array<int8_t, 16>, 256>& TriTable();
    // The two corners each edge joins.
    static constexpr int kEdgeCorners[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                                {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    // Where each corner of the cell (i, j, k) lies: (i + di, j + dj, k + dk).
    static constexpr int kCornerOffsets[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1},
                                                 {0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}};

    // Within 0.00001 on every axis, strictly.
    static bool PointEqual(const IsoMesh::Vec& a, const IsoMesh::Vec& b);
};
