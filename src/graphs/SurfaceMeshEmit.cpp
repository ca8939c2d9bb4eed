// Writing what a 3D graph or a swept surface draws into the scene's vertex pieces, by draw state.
#include "graphs/SurfaceMesh.h"

#include "graphs/SurfaceCodes.h"
#include "scene/DrawState.h"
#include "scene/Material.h"
#include "scene/VertexPieces.h"

namespace {

// Polygon modes other than Points and Grid, unknown values included, fall through to filled faces.
DrawState::Fill FillOf(int32_t polygonMode) {
    switch (polygonMode) {
    case SurfaceCodes::Points: return DrawState::Fill::Corners;
    case SurfaceCodes::Grid: return DrawState::Fill::Edges;
    default: return DrawState::Fill::Faces;
    }
}

// The state of a run: lines as they are; faces with the graph's fill, shading, material, texture and
// translucency. Every run keeps the clip band.
DrawState StateOf(const SurfaceMesh& mesh, const SurfaceMesh::Run& run, uint32_t texture) {
    DrawState state;
    if (run.primitive == SurfaceMesh::Primitive::Lines) {
        state = DrawState::Lines(run.lineWidth);
    } else {
        state = DrawState::Faces(run.primitive == SurfaceMesh::Primitive::Quads ? DrawState::Primitive::Quads
                                                                                : DrawState::Primitive::Triangles,
                                 true, run.lit);
        state.fill = FillOf(mesh.polygonMode);
        state.flat = mesh.flatShading;
        // With depth writing off, a translucent face does not block what is drawn behind it later.
        state.writeDepth = !mesh.translucent;
        // The range is checked before the narrowing to int8_t; a number outside 1 to kPresets
        // leaves the material that Faces gave the state.
        if (run.lit && mesh.material >= 1 && mesh.material <= Material::kPresets) state.material = int8_t(mesh.material);
        // The mesh's opacity reaches the state only together with a material; without one the
        // state's own opacity stays.
        if (state.material != 0) state.opacity = mesh.opacity;
        // Emit reads two texture coordinates per vertex, so 4 vertices need exactly 8 floats in
        // st; with another size the run is drawn without the mesh's texture instead of reading
        // past the end.
        if (run.textured && run.st.size() == 2 * run.Count()) state.texture = texture;
    }
    state.clip = mesh.clip;
    state.clipLow = mesh.clipLow;
    state.clipHigh = mesh.clipHigh;
    return state;
}

}  // namespace

void SurfaceMesh::Emit(uint32_t texture, VertexPieces& pieces) const {
    for (const SurfaceMesh::Run& run : runs) {
        // Skipped before Use, so an empty run causes no change of draw state.
        if (run.Count() == 0) continue;
        const DrawState state = StateOf(*this, run, texture);
        pieces.Use(state);
        // Normals count only when there are three floats for every vertex, as in xyz; otherwise
        // each vertex gets (0, 0, 1) below, and no index leaves the array.
        const bool normals = state.lit && run.normals.size() == run.xyz.size();
        for (size_t k = 0; k < run.Count(); ++k) {
            const float* p = &run.xyz[3 * k];
            const float* c = &run.rgba[4 * k];
            pieces.Colour(c[0], c[1], c[2], c[3]);
            const float* n = normals ? &run.normals[3 * k] : nullptr;
            // The full form comes first because a textured vertex may also be lit; its st entries
            // exist because StateOf compared their count before taking over the texture.
            if (state.texture != 0)
                pieces.Add(p[0], p[1], p[2], n ? n[0] : 0, n ? n[1] : 0, n ? n[2] : 1, run.st[2 * k], run.st[2 * k + 1]);
            else if (state.lit)
                pieces.Add(p[0], p[1], p[2], n ? n[0] : 0, n ? n[1] : 0, n ? n[2] : 1);
            else
                pieces.Add(p[0], p[1], p[2]);
        }
    }
}
