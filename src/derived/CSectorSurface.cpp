// The sector: its outline, profile, triangles and hit tests.
#include "derived/CSectorSurface.h"

#include "derived/EdgeSamples.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/CLine.h"
#include "figures/CRegion.h"

#include <algorithm>

// Joins an apex point to a sampled outline and answers for the resulting fan of triangles. InitPos
// stores the outline and has to run before the rest, while the apex is fetched from the document
// at each use. Profile, GetRegions and Pick therefore test for a missing apex; GetBox and BoxSel
// work from the outline alone.
std::shared_ptr<Position> CSectorSurface::Apex() const { return DocumentQueries::ElementWithID(Doc().gPoints, LKID); }

// Unlike an edge of the ribbon, the base may not be a line.
void CSectorSurface::InitPos() { EdgeSamples::Take(LKID2, EdgeSamples::Lines::Refused, points_, pointsNum_); }

std::vector<Position> CSectorSurface::Profile() const {
    std::vector<Position> profile;
    const auto apex = Apex();
    if (!apex || pointsNum_ < 1) return profile;
    // A base of 12 steps still gives 51 outline positions, point 12 being repeated for k = 13 to
    // 50; with the apex at both ends that makes 53.
    const int32_t last = std::max(pointsNum_, 50);
    profile.reserve(size_t(last) + 3);
    const auto add = [&](const Position& p) {
        Position copy;
        copy.SetCoordinates(p.x, p.y, p.z);
        profile.push_back(copy);
    };
    add(*apex);
    for (int32_t k = 0; k <= last; ++k) add(OutlinePoint(std::min(k, pointsNum_)));
    add(*apex);
    return profile;
}

std::vector<std::shared_ptr<CRegion>> CSectorSurface::GetRegions() const {
    std::vector<std::shared_ptr<CRegion>> regions;
    const auto apex = Apex();
    if (!apex) return regions;
    // Entry 0 stays null so that region i ends at outline point i. An apex without an outline
    // gives just that null entry.
    regions.resize(size_t(pointsNum_) + 1);
    for (int32_t i = 1; i <= pointsNum_; ++i) {
        auto triangle = std::make_shared<CRegion>();
        triangle->SetPTNum(3);
        triangle->SetPoints(1, apex);
        triangle->SetPoints(2, points_[size_t(i) - 1]);
        triangle->SetPoints(3, points_[size_t(i)]);
        regions[size_t(i)] = std::move(triangle);
    }
    return regions;
}

bool CSectorSurface::Pick(const Position& posP, const Position& posB, const Position& posE) const {
    const auto apex = Apex();
    if (!apex || pointsNum_ < 1) return false;
    CRegion triangle;
    triangle.SetPTNum(3);
    auto a = std::make_shared<Position>(), b = std::make_shared<Position>(), c = std::make_shared<Position>();
    triangle.SetPoints(1, a);
    triangle.SetPoints(2, b);
    triangle.SetPoints(3, c);
    // The apex is common to all the triangles, so it is set once and the loop moves only b and c.
    a->SetCoordinates(apex->x, apex->y, apex->z);
    for (int32_t i = 0; i < pointsNum_; ++i) {
        const Position &p = OutlinePoint(i), &q = OutlinePoint(i + 1);
        b->SetCoordinates(p.x, p.y, p.z);
        c->SetCoordinates(q.x, q.y, q.z);
        if (triangle.Pick(posP, posB, posE)) return true;
    }
    return false;
}

BoundingBox CSectorSurface::GetBox() const {
    if (pointsNum_ < 1) return {};
    const Position& first = OutlinePoint(1);
    // Starting from a real point keeps the origin out of the box unless the outline reaches it.
    BoundingBox box = BoundingBox::At(first.x, first.y, first.z);
    for (int32_t i = 2; i <= pointsNum_; ++i) {
        const Position& p = OutlinePoint(i);
        box.Widen(p.x, p.y, p.z);
    }
    return box;
}

bool CSectorSurface::BoxSel(float x1, float y1, float x2, float y2) const {
    if (pointsNum_ < 1) return false;
    const auto piece = CLine::Line1(std::make_shared<Position>(), std::make_shared<Position>());
    const auto caught = [&](const Position& from, const Position& to) {
        piece->pBegin->SetCoordinates(from.x, from.y, from.z);
        piece->pEnd->SetCoordinates(to.x, to.y, to.z);
        return piece->BoxSel(x1, y1, x2, y2);
    };
    // With four points this tests 1-2, 2-3 and 3-4, and the return adds 4-1. With a single point
    // the loop is empty and only the piece 1-1 is tested.
    for (int32_t i = 1; i <= pointsNum_ - 1; ++i)
        if (caught(OutlinePoint(i), OutlinePoint(i + 1))) return true;
    return caught(OutlinePoint(pointsNum_), OutlinePoint(1));
}
