// The GL state one run of primitives in the scene's arrays is drawn in: the primitive, and for lines
// the width and the dashes, for faces the depth test and the lighting. Colours travel with the
// vertices, so figures that differ only in colour share one run.
#pragma once

#include <cstdint>

struct DrawState {
    // A strip piece is a run of strips each of an even number of vertices, its first and last
    // vertex repeated, so that pieces joined one after another keep their triangles and facing.
    enum class Primitive : uint8_t { Lines, Triangles, Quads, TriangleStrip };

    // A stipple factor for dashes in whatever pattern was set last.
    static constexpr int32_t kPatternAsSet = -1;

    Primitive primitive = Primitive::Lines;
    float lineWidth = 0;           // lines only; 0 keeps the width last set
    int32_t stippleFactor = 0;     // lines only; 0 draws them solid
    uint16_t stipplePattern = 0;   // with a factor above 0
    bool depthTest = true;         // faces only: translucent fills are drawn over what is there
    bool lit = false;              // faces only: with normals, through the colour material
    bool cullBack = false;         // faces only: closed surfaces, whose back faces are always hidden
    // Faces only, the looks of function graphs (the defaults are every other figure's):
    enum class Fill : uint8_t { Faces, Edges, Corners };
    Fill fill = Fill::Faces;       // filled, their edges or their corners (2 pixel points)
    bool writeDepth = true;        // false for translucent surfaces, which hide nothing behind them
    bool flat = false;             // one shade per face
    int8_t material = 0;           // lit: 0 the colour sets ambient and diffuse; a preset number
                                   // lights by its material, the colour as diffuse (5: as emission)
    float opacity = 1;             // with material 5: the alpha of the lit faces
    uint32_t texture = 0;          // a GL texture name: the piece carries two texture coordinates a vertex
    // Every kind: keeps only what lies between clipLow and clipHigh in y.
    bool clip = false;
    float clipLow = 0, clipHigh = 0;

    bool operator==(const DrawState&) const = default;

    // Solid or dashed lines; a width of 0 or less keeps the width last set (GL refuses such widths).
    static DrawState Lines(float width, int32_t factor = 0, uint16_t pattern = 0) {
        DrawState state;
        state.lineWidth = width > 0 ? width : 0;
        state.stippleFactor = factor;
        state.stipplePattern = factor > 0 ? pattern : 0;
        return state;
    }
    static DrawState Faces(Primitive primitive, bool depthTest = true, bool lit = false) {
        DrawState state;
        state.primitive = primitive;
        state.depthTest = depthTest;
        state.lit = lit;
        return state;
    }
    // Opaque closed surfaces: their front faces, counter-clockwise, hide the back ones, which are not drawn.
    static DrawState ClosedSurface(Primitive primitive) {
        DrawState state = Faces(primitive);
        state.cullBack = true;
        return state;
    }
};
