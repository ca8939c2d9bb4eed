// The ribbon: its edges, profile, triangles and hit test.
#include "derived/CRibbonSurface.h"

#include "derived/EdgeSamples.h"
#include "figures/CRegion.h"

#include <algorithm>

// Samples two edge objects into point lists and derives the sweep profile, the triangle regions
// and the hit test from them. InitPos has to run first, as the other methods read only the stored
// points. GetRegions and Pick both walk ForEachTriangle, so they agree on the triangles and their
// order.
void CRibbonSurface::InitPos() {
    EdgeSamples::Take(LKID, EdgeSamples::Lines::Taken, points1_, pointsNum1_);
    EdgeSamples::Take(LKID2, EdgeSamples::Lines::Taken, points2_, pointsNum2_);
}

std::vector<Position> CRibbonSurface::Profile() const {
    std::vector<Position> profile;
    if (pointsNum1_ < 1 || pointsNum2_ < 1) return profile;
    // Both edges run to one common index. With 30 and 80 steps last is 80, the first edge repeats
    // its point 30 for k = 31 to 80, and the outline has 2 * 81 + 1 = 163 positions.
    const int32_t last = std::max({pointsNum1_, pointsNum2_, 50});
    profile.reserve(2 * size_t(last) + 3);
    const auto add = [&](const Position& p) {
        Position copy;
        copy.SetCoordinates(p.x, p.y, p.z);
        profile.push_back(copy);
    };
    for (int32_t k = 0; k <= last; ++k) add(EdgePoint1(std::min(k, pointsNum1_)));
    for (int32_t k = last; k >= 0; --k) add(EdgePoint2(std::min(k, pointsNum2_)));
    add(EdgePoint1(0));
    return profile;
}

std::vector<std::shared_ptr<CRegion>> CRibbonSurface::GetRegions() const {
    std::vector<std::shared_ptr<CRegion>> regions(1);
    regions.reserve(size_t(GetRGNum()) + 1);
    ForEachTriangle([&](const auto& a, const auto& b, const auto& c) {
        auto triangle = std::make_shared<CRegion>();
        triangle->SetPTNum(3);
        triangle->SetPoints(1, a);
        triangle->SetPoints(2, b);
        triangle->SetPoints(3, c);
        regions.push_back(std::move(triangle));
        // False keeps the walk going; true would end it at this triangle.
        return false;
    });
    // Only the null entry 0 is there, so no triangle was made and the result becomes empty.
    if (regions.size() == 1) regions.clear();
    return regions;
}

bool CRibbonSurface::Pick(const Position& posP, const Position& posB, const Position& posE) const {
    CRegion triangle;
    triangle.SetPTNum(3);
    // Scratch corners, refilled for each triangle, save making a region per triangle.
    std::shared_ptr<Position> corners[3];
    for (int k = 0; k < 3; ++k) {
        corners[k] = std::make_shared<Position>();
        triangle.SetPoints(k + 1, corners[k]);
    }
    return ForEachTriangle([&](const auto& a, const auto& b, const auto& c) {
        corners[0]->CopyCoordinatesFrom(*a);
        corners[1]->CopyCoordinatesFrom(*b);
        corners[2]->CopyCoordinatesFrom(*c);
        return triangle.Pick(posP, posB, posE);
    });
}
