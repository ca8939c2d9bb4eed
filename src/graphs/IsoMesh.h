// The triangles of an implicit surface: each corner at its own position, joined to a shared vertex
// whose normal is the unit average of its triangles' normals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class IsoMesh {
public:
    struct Vec {
        float x = 0, y = 0, z = 0;
    };
    struct Triangle {
        Vec corner[3];
        int32_t vertex[3] = {0, 0, 0};  // the shared vertex each corner was joined to
        Vec normal;                     // the triangle's unit normal
    };
    struct Vertex {
        Vec position;
        Vec normal;         // the sum of its triangles' normals, then their unit average
        int32_t count = 0;  // triangles summed
    };

    std::vector<Triangle> triangles;
    std::vector<Vertex> vertices;

    const Vec& CornerNormal(const Triangle& t, int corner) const { return vertices[size_t(t.vertex[corner])].normal; }
};
