// Drawing a swept surface: a swept point's path, or one quadrilateral per grid cell coloured by the
// fill style, unlit, in the polygon mode of its look, textured through the scene's cache.
#include "derived/SweptSurface.h"

#include "expr/PostfixProgram.h"
#include "graphs/SurfaceColourMap.h"
#include "graphs/SurfaceMesh.h"
#include "graphs/SurfaceNormals.h"
#include "graphs/SurfaceTexture.h"
#include "scene/ColorHelpers.h"
#include "scene/VertexPieces.h"

namespace {

using Point = SurfaceSamples::Point;
using Run = SurfaceMesh::Run;

// One marked coordinate is enough to make the whole point undefined.
bool Marked(const Point& p) { return p.x == kUndefinedMarker || p.y == kUndefinedMarker || p.z == kUndefinedMarker; }

void Split(int32_t colour, float rgba[4]) {
    Colours::SplitColor(colour, rgba[0], rgba[1], rgba[2]);
    rgba[3] = 1;
}

// The path of a swept point: its own colour 2 wide, red selected, green 5 wide under the cursor.
void PathRun(const SweptSurface& s, SurfaceMesh& mesh) {
    // A DrawMode outside the three looks keeps this black and a width of 0.
    float colour[4] = {0, 0, 0, 1};
    float width = 0;
    switch (s.DrawMode) {
    case SweptSurface::OwnLook: Split(s.FirstColor, colour), width = 2; break;
    case SweptSurface::SelectedLook: colour[0] = 1, width = 2; break;
    case SweptSurface::HoverLook: colour[1] = 1, width = 5; break;
    default: break;
    }
    mesh.runs.emplace_back();
    // The reference points into the vector, so no further run may be added while it is in use.
    Run& run = mesh.runs.back();
    run.lineWidth = width;
    const SurfaceSamples& g = s.Grid();
    for (int32_t v = 0; v < g.stepV; ++v) {
        const Point &p = g.Vertex(0, v), &q = g.Vertex(0, v + 1);
        // An undefined point breaks the path rather than being bridged: with rows 0 to 4 and row 2
        // marked, only the segments 0 to 1 and 3 to 4 remain.
        if (Marked(p) || Marked(q)) continue;
        run.Add(p.x, p.y, p.z, colour);
        run.Add(q.x, q.y, q.z, colour);
    }
}

// The colour of a corner by the fill style, over the grid's box.
class CornerColours {
public:
    CornerColours(const SweptSurface& s, const BoundingBox& box) : fill_(s.FillStyle), box_(box) {
        const auto nonZero = [](float w) { return w == 0 ? 0.000001f : w; };
        wx_ = nonZero(box.MaxX - box.MinX);
        wy_ = nonZero(box.MaxY - box.MinY);
        wz_ = nonZero(box.MaxZ - box.MinZ);
        Split(s.FirstColor, first_);
        Split(s.SecondColor, second_);
        map_ = SurfaceColourMap::Named(s.ColorName);
        if (map_.Stops().empty()) map_ = SurfaceColourMap::Named("RAINBOW");
    }

    void Corner(const Point& p, float out[4]) const {
        out[3] = 1;
        float t = 0;
        switch (fill_) {
        case SweptSurface::AlongX: t = (p.x - box_.MinX) / wx_; break;
        case SweptSurface::AlongZ: t = (p.z - box_.MinZ) / wz_; break;
        case SweptSurface::AlongY: t = (p.y - box_.MinY) / wy_; break;
        case SweptSurface::SingleColour: t = 0; break;
        case SweptSurface::ColourMap: {
            // The map takes the height and the z range itself, so this style skips the blend
            // below.
            const auto rgb = map_.Colour(p.z, box_.MinZ, wz_);
            out[0] = rgb.red, out[1] = rgb.green, out[2] = rgb.blue;
            return;
        }
        default: out[0] = out[1] = out[2] = 0; return;
        }
        // Blends from the second colour at t = 0 to the first at t = 1. With components 1 and 0.2
        // and t = 0.5 the result is 0.6. SingleColour, with t fixed at 0, therefore shows the
        // second colour.
        for (int c = 0; c < 3; ++c) out[c] = (first_[c] - second_[c]) * t + second_[c];
    }

private:
    int32_t fill_;
    BoundingBox box_;
    float wx_ = 0, wy_ = 0, wz_ = 0;
    float first_[4] = {}, second_[4] = {};
    SurfaceColourMap map_;
};

// Adds one run of quadrilaterals with four entries per cell in each array. A grid without cells or
// a Smoothness outside the three codes adds no run at all.
void FaceRun(const SweptSurface& s, SurfaceMesh& mesh) {
    const SurfaceSamples& g = s.Grid();
    const int32_t su = g.stepU, sv = g.stepV;
    if (su < 1 || sv < 1) return;
    if (s.Smoothness < SweptSurface::Flat || s.Smoothness > SweptSurface::Smoothest) return;
    // Only the own look follows Show, and the selected look forces the grid. Any other DrawMode
    // leaves the polygon mode the mesh was made with.
    if (s.DrawMode == SweptSurface::OwnLook) mesh.polygonMode = s.Show;
    if (s.DrawMode == SweptSurface::SelectedLook) mesh.polygonMode = SweptSurface::ShowGrid;
    mesh.flatShading = s.Smoothness == SweptSurface::Flat;
    const BoundingBox box = s.GetBox();
    const CornerColours colours(s, box);
    const SurfaceNormals normals(g, box);
    const bool smoothest = s.Smoothness == SweptSurface::Smoothest;
    mesh.runs.emplace_back();
    Run& run = mesh.runs.back();
    run.primitive = SurfaceMesh::Primitive::Quads;
    run.textured = s.ShowTex;
    const size_t cells = size_t(su) * size_t(sv);
    // Room for four corners per cell: 12 coordinates, 16 colour components, 12 normal components
    // and 8 texture coordinates.
    run.xyz.reserve(cells * 12);
    run.rgba.reserve(cells * 16);
    run.normals.reserve(cells * 12);
    run.st.reserve(cells * 8);
    for (int32_t u = 0; u < su; ++u)
        for (int32_t v = 0; v < sv; ++v) {
            const int32_t cu[4] = {u, u + 1, u + 1, u}, cv[4] = {v, v, v + 1, v + 1};
            bool marked = false;
            for (int c = 0; c < 4; ++c) marked = marked || Marked(g.Vertex(cu[c], cv[c]));
            // The cell is dropped before any corner is added, so the arrays stay in step and every
            // four entries still form one quadrilateral.
            if (marked) continue;
            for (int c = 0; c < 4; ++c) {
                const Point& p = g.Vertex(cu[c], cv[c]);
                float colour[4];
                colours.Corner(p, colour);
                run.Add(p.x, p.y, p.z, colour);
                // Smoothest takes the normal of each grid vertex; the other shadings give all four
                // corners the normal of their cell.
                const Point& n = smoothest ? normals.Vertex(cu[c], cv[c]) : normals.Face(u, v);
                run.normals.insert(run.normals.end(), {n.x, n.y, n.z});
                // Texture coordinates fall from 1 at column and row 0 to 0 at the last: with su =
                // 4, column 1 gets 0.75.
                run.st.insert(run.st.end(), {float(double(su - cu[c]) / su), float(double(sv - cv[c]) / sv)});
            }
        }
}

}  // namespace

SweptSurface::Drawing SweptSurface::DrawingNow() const {
    Drawing drawing;
    drawing.generation = samples_.generation;
    drawing.record = Save();
    // The texture is looked up only where faces may be drawn, since a hidden surface or a point's
    // path has no use for it.
    if (ShowTex && !Hide && !ParentIsPoint()) drawing.texture = SurfaceTexture::Name(TexName);
    return drawing;
}

std::shared_ptr<const SurfaceMesh> SweptSurface::MeshFor(const Drawing& drawing) const {
    // The mesh is rebuilt when the generation, the record or the texture differs. It is built from
    // the surface's present fields, not from drawing, so pass a Drawing taken from this surface in
    // its present state.
    if (!mesh_ || !(drawing == meshDrawing_)) {
        auto mesh = std::make_shared<SurfaceMesh>();
        if (!Hide && !samples_.grid.empty()) {
            mesh->material = Material;
            if (ParentIsPoint())
                PathRun(*this, *mesh);
            else
                FaceRun(*this, *mesh);
        }
        // A new mesh replaces the old one instead of changing it, so holders of an earlier pointer
        // keep what they had. A hidden or empty surface caches an empty mesh too.
        mesh_ = std::move(mesh);
        meshDrawing_ = drawing;
    }
    return mesh_;
}

std::shared_ptr<const SurfaceMesh> SweptSurface::Mesh() const { return MeshFor(DrawingNow()); }

// The texture name goes in at this point because the mesh itself only records whether a run is
// textured.
void SweptSurface::Emit(const Drawing& drawing, VertexPieces& pieces) const { MeshFor(drawing)->Emit(drawing.texture, pieces); }

void SweptSurface::Draw() const {
    // Leaving early saves writing the record and asking for a mesh that would be empty.
    if (Hide) return;
    VertexPieces pieces;
    Emit(DrawingNow(), pieces);
    pieces.Draw();
}
