// The normals of a surface's vertex grid: a unit normal per cell from its diagonals, and per vertex
// the normalised sum of the cells around it, across a closed seam when the grid closes on itself.
#pragma once

#include "common/BoundingBox.h"
#include "graphs/SurfaceSamples.h"

#include <vector>

class SurfaceNormals {
public:
    using Vec = SurfaceSamples::Point;

    SurfaceNormals(const SurfaceSamples& samples, const BoundingBox& box);

    const Vec& Face(int32_t i, int32_t j) const { return face_[Index(i, j)]; }
    const Vec& Vertex(int32_t i, int32_t j) const { return vertex_[Index(i, j)]; }
    bool ClosedInJ() const { return closedJ_; }
    bool ClosedInI() const { return closedI_; }

private:
    size_t Index(int32_t i, int32_t j) const { return size_t(i) * size_t(sv_ + 1) + size_t(j); }
    Vec& F(int32_t i, int32_t j) { return face_[Index(i, j)]; }
    Vec& V(int32_t i, int32_t j) { return vertex_[Index(i, j)]; }
    static Vec Sum(std::initializer_list<Vec> normals);

    int32_t su_, sv_;
    std::vector<Vec> face_, vertex_;
    bool closedJ_ = false, closedI_ = false;
};
