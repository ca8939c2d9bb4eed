// What a 3D function graph draws, made from its samples and look without GL: runs of lines, triangles
// and quads with colours, normals and texture coordinates, and the looks they share. The graph emits
// it into the scene's arrays (CSurface::Emit).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CSurface;

class SurfaceMesh {
public:
    enum class Primitive : uint8_t { Lines, Triangles, Quads };
    struct Run {
        Primitive primitive = Primitive::Lines;
        float lineWidth = 0;  // lines; 0 keeps the width set
        bool lit = false;
        bool textured = false;
        std::vector<float> xyz, rgba, normals, st;

        void Add(float x, float y, float z, const float colour[4]) {
            xyz.insert(xyz.end(), {x, y, z});
            rgba.insert(rgba.end(), colour, colour + 4);
        }
        size_t Count() const { return xyz.size() / 3; }
    };

    std::vector<Run> runs;
    int32_t polygonMode = 0;  // 1 points, 2 lines, 3 fill; 0 keeps the mode set
    bool flatShading = false;
    bool translucent = false;
    float opacity = 1;        // of every vertex of the faces
    bool clip = false;        // keep what lies between clipLow and clipHigh in y
    float clipLow = 0, clipHigh = 0;
    int32_t material = 0;

    // Everything the graph draws, from its last samples.
    static SurfaceMesh Build(const CSurface& graph);
};
