// Polygonising an implicit surface by marching cubes and joining the corners to shared vertices.
#include "graphs/MarchingCubes.h"

#include <cmath>
#include <unordered_map>

namespace {

using Vec = IsoMesh::Vec;

// Builds a triangle mesh of the surface on which the sampled values equal a level. Polygonise
// walks the lattice cells, classes each by the corners below the level, interpolates points on the
// cut edges and reads the triangles from a table. Join ties each triangle's corners to shared
// vertices found through VertexIndex and adds up the normals there. The sums become unit normals
// only after the last cell.
constexpr float kTolerance = 0.00001f;

Vec Interpolate(const Vec& p1, const Vec& p2, float v1, float v2, float level) {
    if (std::fabs(v1) == level) return p1;
    if (std::fabs(v2) == level) return p2;
    if (v1 == v2) return p1;
    // The fraction of the way from p1 to p2: values 1 and 5 with level 2 give 0.25.
    const float mu = (level - v1) / (v2 - v1);
    return {p1.x + mu * (p2.x - p1.x), p1.y + mu * (p2.y - p1.y), p1.z + mu * (p2.z - p1.z)};
}

Vec UnitOrX(float x, float y, float z) {
    const float length = std::sqrt(x * x + y * y + z * z);
    // The negated comparison also catches a length that is not a number. Degenerate triangles,
    // with length 0, get the x axis as well.
    if (!(length > 0) || !std::isfinite(length)) return {1, 0, 0};
    return {x / length, y / length, z / length};
}

Vec TriangleNormal(const Vec& p1, const Vec& p2, const Vec& p3) {
    // The normal follows the corner order by the right-hand rule: (0,0,0), (1,0,0), (0,1,0) give
    // +z.
    const Vec a{p1.x - p2.x, p1.y - p2.y, p1.z - p2.z};
    const Vec b{p2.x - p3.x, p2.y - p3.y, p2.z - p3.z};
    return UnitOrX(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

bool Finite(const Vec& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Finds, among the vertices already made, the one with the highest index within the tolerance of a
// point, looking only in the hash cells the tolerance reaches: the same vertex a search from the
// newest to the oldest finds.
class VertexIndex {
public:
    int32_t Find(const Vec& p, const std::vector<IsoMesh::Vertex>& vertices) const {
        int32_t best = -1;
        // A cell is twice the tolerance wide, so the reach from p minus to p plus the tolerance
        // touches at most two cells per axis, eight in all.
        const int64_t cx = Cell(p.x - kTolerance), cy = Cell(p.y - kTolerance), cz = Cell(p.z - kTolerance);
        for (int64_t x = cx; x <= cx + 1; ++x)
            for (int64_t y = cy; y <= cy + 1; ++y)
                for (int64_t z = cz; z <= cz + 1; ++z) {
                    const auto found = cells_.find(Key(x, y, z));
                    if (found == cells_.end()) continue;
                    // Different cells can share a key, so each candidate's position is compared
                    // too; taking the highest index makes the visiting order irrelevant.
                    for (const int32_t index : found->second)
                        if (index > best && MarchingCubes::PointEqual(p, vertices[size_t(index)].position))
                            best = index;
                }
        return best;
    }
    void Insert(const Vec& p, int32_t index) { cells_[Key(Cell(p.x), Cell(p.y), Cell(p.z))].push_back(index); }

private:
    // Rounds down rather than towards zero, so a quotient of -0.5 falls in cell -1 and not in cell
    // 0.
    static int64_t Cell(float v) { return int64_t(std::floor(double(v) / (2.0 * kTolerance))); }
    static uint64_t Key(int64_t x, int64_t y, int64_t z) {
        return (uint64_t(x) * 73856093u) ^ (uint64_t(y) * 19349663u) ^ (uint64_t(z) * 83492791u);
    }
    std::unordered_map<uint64_t, std::vector<int32_t>> cells_;
};

// Joins the corners of the newest triangle to the vertices made before it.
void Join(IsoMesh& mesh, VertexIndex& index) {
    IsoMesh::Triangle& t = mesh.triangles.back();
    const int32_t before = int32_t(mesh.vertices.size());
    for (int c = 0; c < 3; ++c) {
        const int32_t found = before == 0 ? -1 : index.Find(t.corner[c], mesh.vertices);
        if (found >= 0) {
            IsoMesh::Vertex& v = mesh.vertices[size_t(found)];
            // A triangle with two corners at this vertex adds its normal twice, and count rises
            // with it.
            v.normal = {v.normal.x + t.normal.x, v.normal.y + t.normal.y, v.normal.z + t.normal.z};
            ++v.count;
            t.vertex[c] = found;
        } else {
            t.vertex[c] = int32_t(mesh.vertices.size());
            mesh.vertices.push_back({t.corner[c], t.normal, 1});
        }
    }
    // Inserted only after all three corners are handled, so corners of one triangle are never
    // joined to each other, even when closer than the tolerance.
    for (int32_t v = before; v < int32_t(mesh.vertices.size()); ++v) index.Insert(mesh.vertices[size_t(v)].position, v);
}

}  // namespace

bool MarchingCubes::PointEqual(const Vec& a, const Vec& b) {
    return std::fabs(a.x - b.x) < kTolerance && std::fabs(a.y - b.y) < kTolerance && std::fabs(a.z - b.z) < kTolerance;
}

IsoMesh MarchingCubes::Polygonise(const SurfaceSamples& s, float level, float scaleX, float scaleY, float scaleZ) {
    IsoMesh mesh;
    if (s.lattice.empty() || s.stepU <= 0 || s.stepV <= 0 || s.stepW <= 0) return mesh;
    const auto& edges = EdgeTable();
    const auto& triangles = TriTable();
    VertexIndex index;
    Vec corner[8];
    float value[8];
    Vec cut[12];
    // The steps count cells. Corner offsets reach one node further, so the lattice must hold stepU
    // + 1 nodes along U, and likewise for V and W.
    for (int32_t i = 0; i < s.stepU; ++i)
        for (int32_t j = 0; j < s.stepV; ++j)
            for (int32_t k = 0; k < s.stepW; ++k) {
                int cube = 0;
                bool usable = true;
                for (int n = 0; n < 8 && usable; ++n) {
                    const size_t node = s.Node(i + kCornerOffsets[n][0], j + kCornerOffsets[n][1], k + kCornerOffsets[n][2]);
                    const SurfaceSamples::Point& p = s.lattice[node];
                    corner[n] = {p.x / scaleX, p.y / scaleY, p.z / scaleZ};
                    value[n] = s.value[node];
                    usable = s.valid[node] && std::isfinite(value[n]);
                    // A value equal to the level counts as not below it. Corners 0 and 3 below
                    // give 1 + 8 = 9.
                    if (value[n] < level) cube |= 1 << n;
                }
                // An unusable corner ends the loop early and leaves cube incomplete, so usable has
                // to be tested first. An edge entry of 0 means the surface does not cross the
                // cell.
                if (!usable || edges[size_t(cube)] == 0) continue;
                // Entries of uncut edges keep points from earlier cells; the triangle row names
                // cut edges only.
                for (int e = 0; e < 12; ++e)
                    if (edges[size_t(cube)] & (1 << e)) {
                        const int a = kEdgeCorners[e][0], b = kEdgeCorners[e][1];
                        cut[e] = Interpolate(corner[a], corner[b], value[a], value[b], level);
                    }
                const auto& row = triangles[size_t(cube)];
                for (int n = 0; n + 2 < 16 && row[size_t(n)] != -1; n += 3) {
                    IsoMesh::Triangle t;
                    for (int c = 0; c < 3; ++c) t.corner[c] = cut[row[size_t(n + c)]];
                    // Must come before Join, whose hash cells are integers and cannot represent a
                    // non-finite coordinate.
                    if (!Finite(t.corner[0]) || !Finite(t.corner[1]) || !Finite(t.corner[2])) continue;
                    t.normal = TriangleNormal(t.corner[0], t.corner[1], t.corner[2]);
                    mesh.triangles.push_back(t);
                    Join(mesh, index);
                }
            }
    for (IsoMesh::Vertex& v : mesh.vertices) {
        // Each vertex starts with a count of 1, so this never divides by zero.
        const float n = float(v.count);
        v.normal = UnitOrX(v.normal.x / n, v.normal.y / n, v.normal.z / n);
    }
    return mesh;
}
