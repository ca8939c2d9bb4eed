// Making what a 3D function graph draws from its samples: the space curve with its tangent lines and
// normal planes, the surface's cells by fill style, the implicit surface's triangles, and the overlays
// of a surface: tangent planes, normal lines, the flat colour map, contour lines, gradient vectors.
#include "graphs/SurfaceMesh.h"

#include "common/VbError.h"
#include "expr/Derivative.h"
#include "expr/ExpressionText.h"
#include "expr/PostfixProgram.h"
#include "expr/QuietMessages.h"
#include "graphs/CSurface.h"
#include "graphs/ContourTracer.h"
#include "graphs/IsoMesh.h"
#include "graphs/SurfaceColourMap.h"
#include "graphs/SurfaceNormals.h"
#include "graphs/SurfaceSampler.h"
#include "scene/ColorHelpers.h"

#include <cmath>
#include <sstream>

namespace {

using Point = SurfaceSamples::Point;
using Run = SurfaceMesh::Run;

// Turns a graph's samples into runs of coloured vertices without calling GL. Build chooses by
// graph type: a curve becomes pairs of line ends, an implicit surface the triangles of its iso
// mesh, any other surface quads over the sample grid. Overlays follow as further runs, each made
// inside Overlay so that a VbError costs only its own vertices. Curve segments and grid faces that
// touch an undefined marker are left out. Adding a run can move the earlier ones in memory, so a
// reference to a run holds only until the next is added.
bool Marked(const Point& p) { return p.x == kUndefinedMarker || p.y == kUndefinedMarker || p.z == kUndefinedMarker; }

void Split(int32_t colour, float rgba[4], float alpha = 1) {
    Colours::SplitColor(colour, rgba[0], rgba[1], rgba[2]);
    rgba[3] = alpha;
}

// Compares whole words between blanks, so the X inside a longer name such as EXP does not count as
// the variable X.
bool HasToken(const std::string& postfix, const std::string& token) {
    std::istringstream tokens(postfix);
    std::string word;
    while (tokens >> word)
        if (word == token) return true;
    return false;
}

// The derivative text of an expression by a variable, partial or total; empty when it has none.
std::string DerivativeText(const std::string& cleaned, const std::string& variable, bool partial) {
    std::string err;
    bool ok = false;
    const auto list = Derivative::InfixToPolish(cleaned, err, ok);
    // Text that cannot be parsed gives an empty result, which the callers take as a reason to draw
    // no tangents or normals at all.
    if (!ok || !list) return {};
    const auto d = partial ? Derivative::PartialDerivative(*list, variable) : Derivative::Derivative(*list, variable);
    return ExpressionText::FoldSigns(Derivative::PolishToInfix(d));
}

// A position text's value, or false when it does not convert.
bool PositionValue(SurfaceSampler& s, const std::string& text, float& value) {
    PreparedExpression prepared;
    // The order matters: the text must compile before it is evaluated, and only then can the value
    // be tested. The marker is an ordinary number to the evaluator, so it is refused separately
    // from NaN and infinity.
    return s.Compile(text, prepared) && s.Evaluate(prepared, value) && value != kUndefinedMarker && std::isfinite(value);
}

// Runs an overlay's part of the mesh: one that raises an error drops only what it added.
template <class Make>
void Overlay(SurfaceMesh& mesh, Make make) {
    // Cutting back to this count is the whole undo, so an overlay may only append runs; anything
    // it changed in earlier runs or in the mesh's other fields would stay. Errors other than
    // VbError pass through.
    const size_t before = mesh.runs.size();
    try {
        make();
    } catch (const VbError&) {
        mesh.runs.resize(before);
    }
}

// The returned reference points into the vector and is lost when another run is added. A width of
// 0 leaves the line width in force when the run is drawn.
Run& NewRun(SurfaceMesh& mesh, SurfaceMesh::Primitive primitive, float width = 0, bool lit = false) {
    mesh.runs.emplace_back();
    Run& run = mesh.runs.back();
    run.primitive = primitive;
    run.lineWidth = width;
    run.lit = lit;
    return run;
}

void CurveRuns(const CSurface& g, SurfaceMesh& mesh) {
    const SurfaceSamples& samples = g.Samples();
    float colour[4] = {0, 0, 0, 1};
    float width = 0;
    // Black with no width of its own is the starting look, and it remains for the erase look and
    // for unknown modes. The selected curve is red, the hovered one green and wider.
    switch (g.DrawMode) {
    case SurfaceCodes::OwnLook: Split(g.FirstColor, colour), width = 2; break;
    case SurfaceCodes::SelectedLook: colour[0] = 1, width = 2; break;
    case SurfaceCodes::HoverLook: colour[1] = 1, width = 5; break;
    default: break;
    }
    Run& run = NewRun(mesh, SurfaceMesh::Primitive::Lines, width);
    for (size_t k = 0; k + 1 < samples.curve.size(); ++k) {
        const Point &p = samples.curve[k], &q = samples.curve[k + 1];
        // One marked sample removes both segments that meet at it, which leaves a gap: with sample
        // 3 marked, neither 2 to 3 nor 3 to 4 is drawn.
        if (Marked(p) || Marked(q)) continue;
        run.Add(p.x, p.y, p.z, colour);
        run.Add(q.x, q.y, q.z, colour);
    }
    // Without a requested tangent or normal the expressions need not be compiled or
    // differentiated.
    if (!(g.ShowTangent && g.TangentNum > 0) && !(g.ShowNormal && g.NormalNum > 0)) return;

    // Tangent lines and normal planes at positions: the point and its derivative by the variable the
    // position gives (x or y of an explicit Cartesian curve, u otherwise).
    SurfaceSampler s;
    const std::string ex = ExpressionText::InsertMultiplySigns(g.ExpressX),
                      ey = ExpressionText::InsertMultiplySigns(g.ExpressY),
                      ez = ExpressionText::InsertMultiplySigns(g.ExpressZ);
    PreparedExpression px, py, pz;
    std::string postfixZ;
    if (!s.Compile(ex, px) || !s.Compile(ey, py) || !s.Compile(ez, pz, &postfixZ)) return;
    const bool explicitCartesian = g.FunForm == SurfaceCodes::Explicit && g.CoordType == SurfaceCodes::Cartesian;
    // An explicit curve runs along y only if its z expression uses y and not x. A constant such as
    // z = 3 uses neither and runs along x.
    const bool byY = explicitCartesian && !HasToken(postfixZ, "X") && HasToken(postfixZ, "Y");
    const std::string variable = explicitCartesian ? (byY ? "y" : "x") : "u";
    PreparedExpression dx, dy, dz;
    // For an explicit curve the variable is itself a coordinate, so its derivative is 1 and that
    // of the other coordinate is 0; only z has to be differentiated. Other curves differentiate
    // all three by u.
    const std::string tx = explicitCartesian ? (byY ? "0" : "1") : DerivativeText(ex, variable, false);
    const std::string ty = explicitCartesian ? (byY ? "1" : "0") : DerivativeText(ey, variable, false);
    const std::string tz = DerivativeText(ez, variable, false);
    // One missing or uncompilable derivative drops the tangents and normals for every position,
    // while the curve already added stays.
    if (tz.empty() || tx.empty() || ty.empty() || !s.Compile(tx, dx) || !s.Compile(ty, dy) || !s.Compile(tz, dz)) return;

    // The point and derivative at a position; false where any value failed.
    const auto at = [&](const std::string& text, float p[3], float d[3]) {
        float t = 0;
        if (!PositionValue(s, text, t)) return false;
        using N = SurfaceSampler::Name;
        // The sampler keeps its variables between positions, so all three are cleared before the
        // one that carries the position is set.
        for (const N name : {N::U, N::X, N::Y}) s.Set(name, 0);
        s.Set(explicitCartesian ? (byY ? N::Y : N::X) : N::U, t);
        if (explicitCartesian) {
            p[0] = byY ? 0 : t;
            p[1] = byY ? t : 0;
        } else if (!s.Evaluate(px, p[0]) || !s.Evaluate(py, p[1])) {
            return false;
        }
        if (!s.Evaluate(pz, p[2]) || !s.Evaluate(dx, d[0]) || !s.Evaluate(dy, d[1]) || !s.Evaluate(dz, d[2])) return false;
        for (int c = 0; c < 3; ++c)
            if (p[c] == kUndefinedMarker || d[c] == kUndefinedMarker || !std::isfinite(p[c]) || !std::isfinite(d[c])) return false;
        return true;
    };
    const float green[4] = {0, 1, 0, 1}, blue[4] = {0, 0, 1, 1};
    if (g.ShowTangent) Overlay(mesh, [&] {
        Run& lines = NewRun(mesh, SurfaceMesh::Primitive::Lines, 2);
        // Positions are counted from 1. One that cannot be evaluated is skipped and the others are
        // still drawn.
        for (int32_t k = 1; k <= g.TangentNum; ++k) {
            float p[3], d[3];
            if (!at(g.TangentX.Item(k), p, d)) continue;
            // The line reaches one full derivative to each side of the point, so its length is
            // twice that of the derivative and grows with the curve's speed there.
            lines.Add(p[0] - d[0], p[1] - d[1], p[2] - d[2], green);
            lines.Add(p[0] + d[0], p[1] + d[1], p[2] + d[2], green);
        }
    });
    if (g.ShowNormal) Overlay(mesh, [&] {
        Run& planes = NewRun(mesh, SurfaceMesh::Primitive::Quads);
        for (int32_t k = 1; k <= g.NormalNum; ++k) {
            float p[3], d[3];
            // The plane holds the offsets (a, b, c) with d0 * a + d1 * b + d2 * c = 0, solved here
            // for c. With d2 = 0 the plane is vertical and has no such height, so it is skipped.
            // For d = (1, 0, 2) and a = -0.5 the corner lies 0.25 above the point.
            if (!at(g.NormalX.Item(k), p, d) || d[2] == 0) continue;
            for (const auto& [a, b] : {std::pair{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}})
                planes.Add(p[0] + a, p[1] + b, p[2] - (d[0] * a + d[1] * b) / d[2], blue);
        }
    });
}

// The colour of a corner by the fill style.
struct CellColours {
    const CSurface& g;
    // Held by reference, as is the graph: both must outlive this object, and a later change to the
    // box would alter the colours.
    const BoundingBox& box;
    // Divisors of the shading, so none may be zero; SurfaceRuns replaces a zero width before it
    // fills them.
    float wx, wy, wz;
    float c1[4], c2[4];
    SurfaceColourMap map;

    void Corner(const Point& p, float alpha, float out[4]) const {
        out[3] = alpha;
        // A negative share stands for no gradient and selects c2, the second colour. Along an axis
        // the share 0 gives c2, 1 gives c1, and 0.25 gives c2 plus a quarter of the difference.
        float t = -1;
        switch (g.FillStyle) {
        case SurfaceCodes::AlongX: t = (p.x - box.MinX) / wx; break;
        case SurfaceCodes::AlongZ: t = (p.z - box.MinZ) / wz; break;
        case SurfaceCodes::AlongY: t = (p.y - box.MinY) / wy; break;
        case SurfaceCodes::ColourMap: {
            const auto rgb = map.Colour(p.z, box.MinZ, wz);
            // The map supplies the finished colour, so the blend of c1 and c2 below is bypassed;
            // alpha was set beforehand.
            out[0] = rgb.red, out[1] = rgb.green, out[2] = rgb.blue;
            return;
        }
        default: break;  // the single colour, also for any other style
        }
        for (int c = 0; c < 3; ++c) out[c] = t < 0 ? c2[c] : c2[c] + (c1[c] - c2[c]) * t;
    }
};

void SurfaceTangents(const CSurface& g, SurfaceMesh& mesh) {
    if (!(g.ShowTangent && g.TangentNum > 0) && !(g.ShowNormal && g.NormalNum > 0)) return;
    SurfaceSampler s;
    const std::string e = ExpressionText::InsertMultiplySigns(g.ExpressZ);
    const std::string fx = DerivativeText(e, "x", true), fy = DerivativeText(e, "y", true);
    PreparedExpression pe, pfx, pfy;
    if (fx.empty() || fy.empty() || !s.Compile(e, pe) || !s.Compile(fx, pfx) || !s.Compile(fy, pfy)) return;
    using N = SurfaceSampler::Name;
    // Fills v with x, y, z and the two partial derivatives of z, in that order. Both coordinates
    // must be set before the three expressions are evaluated.
    const auto at = [&](const std::string& xText, const std::string& yText, float v[5]) {
        if (!PositionValue(s, xText, v[0]) || !PositionValue(s, yText, v[1])) return false;
        s.Set(N::X, v[0]);
        s.Set(N::Y, v[1]);
        if (!s.Evaluate(pe, v[2]) || !s.Evaluate(pfx, v[3]) || !s.Evaluate(pfy, v[4])) return false;
        for (int c = 2; c < 5; ++c)
            if (v[c] == kUndefinedMarker || !std::isfinite(v[c])) return false;
        return true;
    };
    const float blue[4] = {0, 0, 1, 1}, green[4] = {0, 1, 0, 1};
    if (g.ShowTangent) Overlay(mesh, [&] {
        Run& quads = NewRun(mesh, SurfaceMesh::Primitive::Quads);
        for (int32_t k = 1; k <= g.TangentNum; ++k) {
            float v[5];
            if (!at(g.TangentX.Item(k), g.TangentY.Item(k), v)) continue;
            // The corners go round a unit square in x and y centred on the point, and each height
            // follows the two slopes. With slopes 2 and 1 the corner (0.5, 0.5) is 1.5 higher than
            // the point.
            for (const auto& [a, b] : {std::pair{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}})
                quads.Add(v[0] + a, v[1] + b, v[2] + a * v[3] + b * v[4], blue);
        }
    });
    if (g.ShowNormal) Overlay(mesh, [&] {
        Run& lines = NewRun(mesh, SurfaceMesh::Primitive::Lines, 2);
        for (int32_t k = 1; k <= g.NormalNum; ++k) {
            float v[5];
            if (!at(g.NormalX.Item(k), g.NormalY.Item(k), v)) continue;
            // The two ends differ by (fx, fy, -1), which is perpendicular to the tangent plane,
            // and the point lies in their middle.
            lines.Add(v[0] + 0.5f * v[3], v[1] + 0.5f * v[4], v[2] - 0.5f, green);
            lines.Add(v[0] - 0.5f * v[3], v[1] - 0.5f * v[4], v[2] + 0.5f, green);
        }
    });
}

// The level lines of z, black and 1 wide in the plane flat, each vertex at the x and y of the grid
// nodes it lies between: the grid's i runs from MinX, its j from MinY, over the box in equal steps.
void ContourRun(const CSurface& g, const BoundingBox& box, float flat, SurfaceMesh& mesh) {
    const SurfaceSamples& samples = g.Samples();
    const int32_t su = samples.stepU, sv = samples.stepV;
    ContourTracer::Grid grid;
    // There is one node more than there are steps in each direction, while the spacing divides by
    // the steps.
    grid.m = su + 1;
    grid.n = sv + 1;
    grid.x0 = box.MinX;
    grid.y0 = box.MinY;
    grid.dx = (box.MaxX - box.MinX) / float(su);
    grid.dy = (box.MaxY - box.MinY) / float(sv);
    grid.values.resize(size_t(grid.m) * size_t(grid.n));
    for (int32_t i = 0; i <= su; ++i)
        for (int32_t j = 0; j <= sv; ++j) grid.values[size_t(i) * size_t(grid.n) + size_t(j)] = samples.Vertex(i, j).z;
    const float black[4] = {0, 0, 0, 1};
    Run& run = NewRun(mesh, SurfaceMesh::Primitive::Lines, 1);
    for (const ContourTracer::Level& level : ContourTracer::Levels(std::move(grid), g.ContourLevel))
        for (const ContourTracer::Segment& s : level.segments) {
            run.Add(s.x0, s.y0, flat, black);
            run.Add(s.x1, s.y1, flat, black);
        }
    // The run was added last and nothing has been added since, so removing the last entry removes
    // exactly this empty one.
    if (run.Count() == 0) mesh.runs.pop_back();
}

// The overlays flat in the plane two below the box: the grid coloured as the surface is (its real z
// chooses the colour), the level lines of z, and an arrow of the change of z per grid step at every
// inner vertex.
void FlatOverlays(const CSurface& g, const CellColours& colours, const SurfaceNormals& normals, SurfaceMesh& mesh) {
    constexpr float kAboveFlat = 0.01f;
    const SurfaceSamples& samples = g.Samples();
    const int32_t su = samples.stepU, sv = samples.stepV;
    const float flat = colours.box.MinZ - 2;
    if (g.ShowColormap) Overlay(mesh, [&] {
        Run& run = NewRun(mesh, SurfaceMesh::Primitive::Quads, 0, true);
        for (int32_t i = 0; i < su; ++i)
            for (int32_t j = 0; j < sv; ++j) {
                // The corners are listed around the cell; taking them row by row would make the
                // quad cross itself.
                const int32_t ci[4] = {i, i + 1, i + 1, i}, cj[4] = {j, j, j + 1, j + 1};
                bool marked = false;
                for (int c = 0; c < 4; ++c) {
                    const Point& p = samples.Vertex(ci[c], cj[c]);
                    marked = marked || p.x == kUndefinedMarker || p.y == kUndefinedMarker;
                }
                if (marked) continue;
                for (int c = 0; c < 4; ++c) {
                    const Point& p = samples.Vertex(ci[c], cj[c]);
                    float colour[4];
                    colours.Corner(p, 1, colour);
                    run.Add(p.x, p.y, flat, colour);
                    // The flat cells carry the surface's own vertex normals, so light falls on
                    // them as on the curved surface and not as on a plane.
                    const Point& n = normals.Vertex(ci[c], cj[c]);
                    run.normals.insert(run.normals.end(), {n.x, n.y, n.z});
                }
            }
    });
    // The level lines just above the colour map, so that it does not hide them.
    if (g.ShowContour) Overlay(mesh, [&] { ContourRun(g, colours.box, flat + kAboveFlat, mesh); });
    // Inner vertices exist only with at least two steps each way; the differences need a neighbour
    // on all four sides.
    if (g.ShowVector && su > 1 && sv > 1) Overlay(mesh, [&] {
        const float black[4] = {0, 0, 0, 1};
        NewRun(mesh, SurfaceMesh::Primitive::Lines);
        NewRun(mesh, SurfaceMesh::Primitive::Triangles);
        // Both runs are added before either reference is taken, since adding the second could move
        // the first.
        Run& shafts = mesh.runs[mesh.runs.size() - 2];
        Run& heads = mesh.runs.back();
        const auto z = [&](int32_t a, int32_t b) { return samples.Vertex(a, b).z; };
        for (int32_t i = 1; i < su; ++i)
            for (int32_t j = 1; j < sv; ++j) {
                if (z(i, j) == kUndefinedMarker || z(i - 1, j) == kUndefinedMarker || z(i, j - 1) == kUndefinedMarker || z(i + 1, j) == kUndefinedMarker ||
                    z(i, j + 1) == kUndefinedMarker)
                    continue;
                // The mean of the steps before and after the vertex: for z values 1, 2 and 5 it is
                // (3 + 1) / 2 = 2. It is not divided by the grid spacing.
                const float gx = ((z(i + 1, j) - z(i, j)) + (z(i, j) - z(i - 1, j))) / 2;
                const float gy = ((z(i, j) - z(i, j - 1)) + (z(i, j + 1) - z(i, j))) / 2;
                const Point& p = samples.Vertex(i, j);
                const float tx = p.x + gx, ty = p.y + gy;
                shafts.Add(p.x, p.y, flat, black);
                shafts.Add(tx, ty, flat, black);
                const auto rim = [&](int k, float& x, float& y) {
                    // The head is a disc of radius 0.04 around the tip, made of 20 triangles.
                    // Twenty steps of 0.31416 give 6.2832, just over a full turn, so the disc
                    // closes.
                    const double a = k * 31416.0 / 100000.0;
                    x = float(tx + 0.04 * std::cos(a));
                    y = float(ty + 0.04 * std::sin(a));
                };
                for (int k = 0; k < 20; ++k) {
                    float x1, y1, x2, y2;
                    rim(k, x1, y1);
                    rim(k + 1, x2, y2);
                    heads.Add(x1, y1, flat, black);
                    heads.Add(x2, y2, flat, black);
                    heads.Add(tx, ty, flat, black);
                }
            }
    });
}

void SurfaceRuns(const CSurface& g, SurfaceMesh& mesh) {
    const SurfaceSamples& samples = g.Samples();
    // Only the graph's own look uses the stored display model and a selected surface is shown as a
    // grid; for other looks the value stays 0 and the mode in force is kept.
    if (g.DrawMode == SurfaceCodes::OwnLook) mesh.polygonMode = g.Show;
    if (g.DrawMode == SurfaceCodes::SelectedLook) mesh.polygonMode = SurfaceCodes::Grid;
    mesh.flatShading = g.Smoothness == SurfaceCodes::Flat;
    mesh.translucent = g.ShowTrans && g.TransAlpha < 1;
    // Alpha is limited to 0 to 1 and is 1 while transparency is off, whatever TransAlpha holds.
    const float alpha = g.ShowTrans ? std::clamp(g.TransAlpha, 0.0f, 1.0f) : 1.0f;
    mesh.opacity = alpha;

    if (g.FunForm == SurfaceCodes::Implicit) {
        const auto iso = g.Iso();
        float colour[4];
        Split(g.SecondColor, colour, alpha);
        Run& run = NewRun(mesh, SurfaceMesh::Primitive::Triangles, 0, true);
        for (const IsoMesh::Triangle& t : iso->triangles)
            for (int c = 0; c < 3; ++c) {
                const IsoMesh::Vec& n = iso->CornerNormal(t, c);
                run.Add(t.corner[c].x, t.corner[c].y, t.corner[c].z, colour);
                run.normals.insert(run.normals.end(), {n.x, n.y, n.z});
            }
        // The implicit surface ends here, because the flat overlays read the sample grid.
        SurfaceTangents(g, mesh);
        return;
    }
    if (samples.grid.empty()) return;
    BoundingBox box = g.GetBox();
    if (g.ShowContour || g.ShowVector || g.ShowColormap) box.MinY += 3;
    const int32_t su = samples.stepU, sv = samples.stepV;
    // A surface without extent along an axis would divide zero by zero. With constant z the share
    // becomes 0 / 0.000001 = 0, which is the colour of the low end.
    const auto nonZero = [](float w) { return w == 0 ? 0.000001f : w; };
    CellColours colours{g, box, nonZero(box.MaxX - box.MinX), nonZero(box.MaxY - box.MinY), nonZero(box.MaxZ - box.MinZ),
                        {}, {}, SurfaceColourMap::Named(g.ColorName)};
    Split(g.FirstColor, colours.c1);
    Split(g.SecondColor, colours.c2);
    const SurfaceNormals normals(samples, box);
    const bool texture = g.ShowTex;
    const bool white = texture && g.TexMode == SurfaceCodes::Overlap;
    const bool smoothest = g.Smoothness == SurfaceCodes::Smoothest;
    // An unknown shading draws neither faces nor flat overlays, only the tangent planes and
    // normals.
    if (g.Smoothness < SurfaceCodes::Flat || g.Smoothness > SurfaceCodes::Smoothest) {
        SurfaceTangents(g, mesh);
        return;
    }
    Run& run = NewRun(mesh, SurfaceMesh::Primitive::Quads, 0, true);
    run.textured = texture;
    // Each cell has 4 corners, with 3 coordinates, 4 colour parts, 3 normal parts and 2 texture
    // coordinates, hence 12, 16, 12 and 8. Skipped cells make this an upper bound.
    const size_t cells = size_t(su) * size_t(sv);
    run.xyz.reserve(cells * 12);
    run.rgba.reserve(cells * 16);
    run.normals.reserve(cells * 12);
    run.st.reserve(cells * 8);
    for (int32_t i = 0; i < su; ++i)
        for (int32_t j = 0; j < sv; ++j) {
            const int32_t ci[4] = {i, i + 1, i + 1, i}, cj[4] = {j, j, j + 1, j + 1};
            bool marked = false;
            for (int c = 0; c < 4; ++c) marked = marked || Marked(samples.Vertex(ci[c], cj[c]));
            // A single undefined corner removes the whole cell, so no face stretches out to a
            // marker value.
            if (marked) continue;
            for (int c = 0; c < 4; ++c) {
                const Point& p = samples.Vertex(ci[c], cj[c]);
                float colour[4] = {1, 1, 1, 1};
                if (!white) colours.Corner(p, alpha, colour);
                run.Add(p.x, p.y, p.z, colour);
                // Only the smoothest shading takes a normal for each vertex. Flat and smooth both
                // use the face's normal and differ only in whether colours blend across the face.
                const Point& n = smoothest ? normals.Vertex(ci[c], cj[c]) : normals.Face(i, j);
                run.normals.insert(run.normals.end(), {n.x, n.y, n.z});
                // Both coordinates fall from 1 to 0 as the indices rise: with four steps, i = 1
                // gives 0.75. One pair is added for each vertex, which Draw checks before it uses
                // the texture.
                run.st.insert(run.st.end(), {float(double(su - ci[c]) / su), float(double(sv - cj[c]) / sv)});
            }
        }
    // From here on the reference to the face run must not be used, since these calls add runs.
    SurfaceTangents(g, mesh);
    FlatOverlays(g, colours, normals, mesh);
}

}  // namespace

SurfaceMesh SurfaceMesh::Build(const CSurface& g) {
    QuietMessages quiet;
    SurfaceMesh mesh;
    // A hidden graph gives a mesh without runs, for which Draw returns at once.
    if (g.Hide) return mesh;
    mesh.material = g.Material;
    if (g.Clip && (g.GraphType == SurfaceCodes::SpaceCurve || g.GraphType == SurfaceCodes::Surface) &&
        (g.CoordType == SurfaceCodes::Cartesian || g.CoordType == 1)) {
        mesh.clip = true;
        mesh.clipLow = g.ClipMinZ;
        mesh.clipHigh = g.ClipMaxZ;
    }
    try {
        if (g.GraphType == SurfaceCodes::SpaceCurve) CurveRuns(g, mesh);
        if (g.GraphType == SurfaceCodes::Surface) SurfaceRuns(g, mesh);
    } catch (const VbError&) {
        // an overlay that fails leaves what was made before it
    }
    return mesh;
}
