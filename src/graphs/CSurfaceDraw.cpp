// Drawing, picking and box-selecting a 3D function graph from its last samples.
#include "graphs/CSurface.h"

#include "document/DocumentContainer.h"
#include "document/DocumentVariables.h"
#include "expr/PostfixProgram.h"
#include "graphs/IsoMesh.h"
#include "graphs/MarchingCubes.h"
#include "graphs/SurfaceMesh.h"
#include "graphs/SurfaceTexture.h"
#include "kernel/SpaceMeasures.h"
#include "scene/DrawState.h"
#include "scene/Material.h"
#include "scene/SceneView.h"
#include "scene/VertexPieces.h"

#include <algorithm>
#include <cmath>

namespace {

using Point = SurfaceSamples::Point;

// Draws and hit-tests a graph from its last samples without sampling again. DrawingNow gathers
// what the vertices depend on, and MeshFor rebuilds the mesh only when that differs from the
// drawing it was last built for; Mesh, Emit and Draw all pass through it. Pick and BoxSel bypass
// the mesh and read the samples, or the triangles from Iso for an implicit surface. The caches are
// filled inside const methods, so one graph must not be used from two threads at once.
bool Marked(const Point& p) { return p.x == kUndefinedMarker || p.y == kUndefinedMarker || p.z == kUndefinedMarker; }

// Whether the segment from b to e crosses the triangle (edges included).
bool SegmentCrosses(const Position& b, const Position& e, const Point& p1, const Point& p2, const Point& p3) {
    // The Möller-Trumbore test: it solves b + t * d = p1 + u * e1 + v * e2. Since d is not
    // normalised, t is 0 at b and 1 at e, which limits the hit to the segment.
    const double d[3] = {double(e.x) - b.x, double(e.y) - b.y, double(e.z) - b.z};
    const double e1[3] = {double(p2.x) - p1.x, double(p2.y) - p1.y, double(p2.z) - p1.z};
    const double e2[3] = {double(p3.x) - p1.x, double(p3.y) - p1.y, double(p3.z) - p1.z};
    const double h[3] = {d[1] * e2[2] - d[2] * e2[1], d[2] * e2[0] - d[0] * e2[2], d[0] * e2[1] - d[1] * e2[0]};
    const double a = e1[0] * h[0] + e1[1] * h[1] + e1[2] * h[2];
    // The determinant is near 0 when the segment runs parallel to the triangle or the triangle has
    // no area. It must be ruled out before the divisions below.
    if (std::fabs(a) < 1e-12) return false;
    const double s[3] = {double(b.x) - p1.x, double(b.y) - p1.y, double(b.z) - p1.z};
    const double u = (s[0] * h[0] + s[1] * h[1] + s[2] * h[2]) / a;
    const double q[3] = {s[1] * e1[2] - s[2] * e1[1], s[2] * e1[0] - s[0] * e1[2], s[0] * e1[1] - s[1] * e1[0]};
    const double v = (d[0] * q[0] + d[1] * q[1] + d[2] * q[2]) / a;
    const double t = (e2[0] * q[0] + e2[1] * q[1] + e2[2] * q[2]) / a;
    const double tol = 1e-5;
    // The tolerance keeps a ray along an edge shared by two triangles from slipping between them.
    // The middle of the edge p2-p3 has u = v = 0.5, whose sum of 1 is still inside.
    return u >= -tol && v >= -tol && u + v <= 1 + tol && t >= -tol && t <= 1 + tol;
}

// A space curve's segment is hit when the cursor point lies in its box (in x and y, widened by the
// pick distance) and the ray passes within 0.12 of its line.
bool SegmentHit(const Point& p, const Point& q, const Position& posP, const Position& posB, const Position& posE) {
    constexpr float kReach = 0.12f;
    // The box keeps the hit near the segment, because the distance below is taken to its line. A
    // segment from x = 1 to 2 accepts a cursor from 0.88 to 2.12.
    if (posP.x < std::min(p.x, q.x) - kReach || posP.x > std::max(p.x, q.x) + kReach ||
        posP.y < std::min(p.y, q.y) - kReach || posP.y > std::max(p.y, q.y) + kReach)
        return false;
    Position a, b;
    a.SetCoordinates(p.x, p.y, p.z);
    b.SetCoordinates(q.x, q.y, q.z);
    return Geometry::RayLineDist(a, b, posB, posE) <= kReach;
}

}  // namespace

std::shared_ptr<const IsoMesh> CSurface::Iso() const {
    // An empty iso_ is the only sign that the triangles must be made again, so new samples call
    // for a reset. The view's scales are read at the moment of making.
    if (!iso_) {
        const SceneView& view = *Doc().sceneView;
        iso_ = std::make_shared<const IsoMesh>(
            MarchingCubes::Polygonise(samples_, 0, view.gScaleX, view.gScaleY, view.gScaleZ));
    }
    return iso_;
}

CSurface::Drawing CSurface::DrawingNow() const {
    Drawing drawing;
    drawing.generation = samples_.generation;
    // The whole record takes part in the comparison, so a change to any saved field, even
    // Selected, leads to a new mesh.
    drawing.record = Save();
    VariableTable vars;
    DocumentQueries::GetVariables(vars);
    drawing.variables = std::move(vars.values);
    // The lookup needs a current context, so it is made only for a visible surface that shows a
    // texture; otherwise the name stays 0.
    if (ShowTex && !Hide && GraphType == SurfaceCodes::Surface) drawing.texture = SurfaceTexture::Name(TexName);
    // The record leaves the clip values out, so they are compared on their own.
    drawing.clip = Clip;
    drawing.clipLow = ClipMinZ;
    drawing.clipHigh = ClipMaxZ;
    return drawing;
}

std::shared_ptr<const SurfaceMesh> CSurface::MeshFor(const Drawing& drawing) const {
    if (!mesh_ || !(drawing == meshDrawing_)) {
        // Build reads the graph and not the drawing, so the drawing passed in must describe the
        // graph as it is now. An outdated one would be stored as the key of a newer mesh.
        mesh_ = std::make_shared<const SurfaceMesh>(SurfaceMesh::Build(*this));
        meshDrawing_ = drawing;
    }
    return mesh_;
}

std::shared_ptr<const SurfaceMesh> CSurface::Mesh() const { return MeshFor(DrawingNow()); }

void CSurface::Emit(const Drawing& drawing, VertexPieces& pieces) const { MeshFor(drawing)->Emit(drawing.texture, pieces); }

void CSurface::Draw() const {
    if (Hide) return;
    VertexPieces pieces;
    Emit(DrawingNow(), pieces);
    pieces.Draw();
}

bool CSurface::Pick(const Position& posP, const Position& posB, const Position& posE) const {
    const SurfaceSamples& s = samples_;
    if (GraphType == SurfaceCodes::SpaceCurve) {
        for (size_t k = 0; k + 1 < s.curve.size(); ++k)
            if (!Marked(s.curve[k]) && !Marked(s.curve[k + 1]) && SegmentHit(s.curve[k], s.curve[k + 1], posP, posB, posE))
                return true;
        return false;
    }
    if (GraphType != SurfaceCodes::Surface) return false;
    if (FunForm == SurfaceCodes::Implicit) {
        // The pointer returned by Iso is temporary; iso_ is what keeps the triangles alive during
        // the loop.
        for (const IsoMesh::Triangle& t : Iso()->triangles) {
            const Point p[3] = {{t.corner[0].x, t.corner[0].y, t.corner[0].z},
                                {t.corner[1].x, t.corner[1].y, t.corner[1].z},
                                {t.corner[2].x, t.corner[2].y, t.corner[2].z}};
            if (SegmentCrosses(posB, posE, p[0], p[1], p[2])) return true;
        }
        return false;
    }
    // Without this check, Vertex would be asked for entries of an empty grid whenever the step
    // counts are above 0.
    if (s.grid.empty()) return false;
    for (int32_t i = 0; i < s.stepU; ++i)
        for (int32_t j = 0; j < s.stepV; ++j) {
            // The corners go round the cell, so p1-p3 is a diagonal and p1, p2, p3 with p1, p3, p4
            // cover it. One undefined corner drops both triangles.
            const Point &p1 = s.Vertex(i, j), &p2 = s.Vertex(i + 1, j), &p3 = s.Vertex(i + 1, j + 1), &p4 = s.Vertex(i, j + 1);
            if (Marked(p1) || Marked(p2) || Marked(p3) || Marked(p4)) continue;
            if (SegmentCrosses(posB, posE, p1, p2, p3) || SegmentCrosses(posB, posE, p1, p3, p4)) return true;
        }
    return false;
}

// Looks only at samples or vertices, so a box lying wholly inside one cell or triangle does not
// select the graph.
bool CSurface::BoxSel(float x1, float y1, float x2, float y2) const {
    Position probe;
    const auto inside = [&](float x, float y, float z) {
        probe.SetCoordinates(x, y, z);
        return probe.BoxSel(x1, y1, x2, y2);
    };
    if (GraphType == SurfaceCodes::SpaceCurve)
        return std::any_of(samples_.curve.begin(), samples_.curve.end(), [&](const Point& p) { return inside(p.x, p.y, p.z); });
    if (GraphType != SurfaceCodes::Surface) return false;
    if (FunForm == SurfaceCodes::Implicit) {
        for (const IsoMesh::Vertex& v : Iso()->vertices)
            if (inside(v.position.x, v.position.y, v.position.z)) return true;
        return false;
    }
    return std::any_of(samples_.grid.begin(), samples_.grid.end(), [&](const Point& p) { return inside(p.x, p.y, p.z); });
}
