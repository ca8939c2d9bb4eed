// Face and vertex normals of a surface grid, closed seams included.
#include "graphs/SurfaceNormals.h"

#include <algorithm>
#include <cmath>

// Computes a unit normal for each grid cell, then builds the vertex normals as plain sums of the
// cells around them. Edge vertices first get only the cells on their own side; where two opposite
// edges meet, the seam passes overwrite them with sums from both sides, and both edges receive the
// same value. Inner vertices follow, and one last loop scales all sums to unit length, so the
// steps before it must work with unscaled sums.
SurfaceNormals::Vec SurfaceNormals::Sum(std::initializer_list<Vec> normals) {
    Vec s;
    for (const Vec& n : normals) s = {s.x + n.x, s.y + n.y, s.z + n.z};
    return s;
}

SurfaceNormals::SurfaceNormals(const SurfaceSamples& s, const BoundingBox& box) : su_(s.stepU), sv_(s.stepV) {
    // Cells share the vertex grid's size so that one Index serves both arrays; with 2 by 3 steps
    // there are 12 entries, of which 6 hold cells and the rest stay zero.
    const size_t count = (size_t(su_) + 1) * (size_t(sv_) + 1);
    face_.assign(count, Vec{});
    vertex_.assign(count, Vec{});
    // Without a full cell or enough points, the normals stay zero and both closed flags false; the
    // code below indexes su - 1 and sv - 1 and divides by the steps.
    if (su_ < 1 || sv_ < 1 || s.grid.size() < count) return;
    for (int32_t i = 0; i < su_; ++i)
        for (int32_t j = 0; j < sv_; ++j) {
            const Vec &p1 = s.Vertex(i, j), &p2 = s.Vertex(i + 1, j), &p3 = s.Vertex(i + 1, j + 1), &p4 = s.Vertex(i, j + 1);
            // The cross product of the diagonals uses all four corners, so a cell with two merged
            // corners can still give a direction. For the unit square (0,0), (1,0), (1,1), (0,1)
            // the diagonals are (-1,-1) and (1,-1), giving nz = 2 and the normal (0, 0, 1).
            const double ax = p1.x - p3.x, ay = p1.y - p3.y, az = p1.z - p3.z;
            const double bx = p2.x - p4.x, by = p2.y - p4.y, bz = p2.z - p4.z;
            const double nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
            double len = std::sqrt(nx * nx + ny * ny + nz * nz);
            // A cell without area gets a zero normal instead of a division by zero, and so adds
            // nothing to its vertices.
            if (len == 0) len = 0.0001;
            F(i, j) = {float(nx / len), float(ny / len), float(nz / len)};
        }
    const int32_t su = su_, sv = sv_;
    V(0, 0) = F(0, 0);
    V(0, sv) = F(0, sv - 1);
    V(su, 0) = F(su - 1, 0);
    V(su, sv) = F(su - 1, sv - 1);
    for (int32_t j = 1; j < sv; ++j) {
        V(0, j) = Sum({F(0, j - 1), F(0, j)});
        V(su, j) = Sum({F(su - 1, j - 1), F(su - 1, j)});
    }
    for (int32_t i = 1; i < su; ++i) {
        V(i, 0) = Sum({F(i - 1, 0), F(i, 0)});
        V(i, sv) = Sum({F(i - 1, sv - 1), F(i, sv - 1)});
    }
    // Opposite edges count as meeting when their ends differ by less than 0.8 of an average step
    // on every axis: a box 10 wide in x with 20 steps gives dx = 0.5 and allows a gap below 0.4.
    const float dx = (box.MaxX - box.MinX) / float(su), dy = (box.MaxY - box.MinY) / float(sv),
                dz = (box.MaxZ - box.MinZ) / float(std::max(su, sv));
    const auto near = [&](const Vec& a, const Vec& b) {
        return std::fabs(a.x - b.x) < dx * 8 / 10 && std::fabs(a.y - b.y) < dy * 8 / 10 && std::fabs(a.z - b.z) < dz * 8 / 10;
    };
    // Only the two ends of each edge are compared, not the points between them.
    closedJ_ = near(s.Vertex(0, 0), s.Vertex(0, sv)) && near(s.Vertex(su, 0), s.Vertex(su, sv));
    if (closedJ_) {
        V(0, 0) = Sum({F(0, sv - 1), F(0, 0)});
        V(0, sv) = V(0, 0);
        V(su, 0) = Sum({F(su - 1, sv - 1), F(su - 1, 0)});
        V(su, sv) = V(su, 0);
        for (int32_t i = 1; i < su; ++i) {
            V(i, 0) = Sum({F(i - 1, 0), F(i - 1, sv - 1), F(i, sv - 1), F(i, 0)});
            V(i, sv) = V(i, 0);
        }
    }
    closedI_ = near(s.Vertex(su, 0), s.Vertex(0, 0)) && near(s.Vertex(su, sv), s.Vertex(0, sv));
    if (closedI_) {
        V(0, 0) = Sum({F(su - 1, 0), F(0, 0)});
        V(su, 0) = V(0, 0);
        V(0, sv) = Sum({F(0, sv - 1), F(su - 1, sv - 1)});
        V(su, sv) = V(0, sv);
        for (int32_t j = 1; j < sv; ++j) {
            V(0, j) = Sum({F(0, j - 1), F(su - 1, j - 1), F(su - 1, j), F(0, j)});
            V(su, j) = V(0, j);
        }
    }
    for (int32_t i = 1; i < su; ++i)
        for (int32_t j = 1; j < sv; ++j) V(i, j) = Sum({F(i - 1, j - 1), F(i - 1, j), F(i, j - 1), F(i, j)});
    for (Vec& n : vertex_) {
        float len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        // Normals that cancel out stay a zero vector instead of becoming NaN.
        if (len == 0) len = 1;
        n = {n.x / len, n.y / len, n.z / len};
    }
}
