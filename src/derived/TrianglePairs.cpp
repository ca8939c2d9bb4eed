// The broad phase of the intersecting line: a grid of cells in x and y over the second surface.
#include "derived/TrianglePairs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace TrianglePairs {

namespace {

struct Box {
    std::array<double, 3> low, high;
    bool finite = true;
};

Box BoxOf(const CRegion& triangle) {
    Box box;
    for (int k = 0; k < 3; ++k) {
        box.low[k] = HUGE_VAL;
        box.high[k] = -HUGE_VAL;
    }
    for (int32_t v = 1; v <= 3; ++v) {
        const Position& p = *triangle.Points(v);
        const double c[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            if (!std::isfinite(c[k])) box.finite = false;
            box.low[k] = std::min(box.low[k], c[k]);
            box.high[k] = std::max(box.high[k], c[k]);
        }
    }
    return box;
}

// The same test the triangle intersection starts with: no axis on which the boxes lie apart.
bool Meet(const Box& a, const Box& b) {
    if (!a.finite || !b.finite) return true;  // left to the exact test
    for (int k = 0; k < 3; ++k)
        if (a.high[k] < b.low[k] || b.high[k] < a.low[k]) return false;
    return true;
}

// Cells over the finite boxes of the second surface; a coordinate maps to its cell by a floor that is
// monotone, so two ranges that share a value share a cell.
class Grid {
public:
    explicit Grid(const std::vector<Box>& boxes) {
        double lowX = HUGE_VAL, lowY = HUGE_VAL, highX = -HUGE_VAL, highY = -HUGE_VAL;
        size_t finite = 0;
        for (const Box& b : boxes)
            if (b.finite) {
                ++finite;
                lowX = std::min(lowX, b.low[0]), highX = std::max(highX, b.high[0]);
                lowY = std::min(lowY, b.low[1]), highY = std::max(highY, b.high[1]);
            }
        side_ = std::clamp<int32_t>(int32_t(std::sqrt(double(finite))), 1, 256);
        originX_ = finite ? lowX : 0;
        originY_ = finite ? lowY : 0;
        spanX_ = finite && highX > lowX ? (highX - lowX) / side_ : 1;
        spanY_ = finite && highY > lowY ? (highY - lowY) / side_ : 1;
        cells_.resize(size_t(side_) * size_t(side_));
        for (uint32_t k = 0; k < boxes.size(); ++k) {
            if (!boxes[k].finite) {
                everywhere_.push_back(k);
                continue;
            }
            ForCells(boxes[k], [&](std::vector<uint32_t>& cell) { cell.push_back(k); });
        }
    }

    // Calls visit on every cell the finite box covers.
    template <class VisitCell>
    void ForCells(const Box& box, VisitCell&& visit) {
        const int32_t x0 = Cell(box.low[0], originX_, spanX_), x1 = Cell(box.high[0], originX_, spanX_);
        const int32_t y0 = Cell(box.low[1], originY_, spanY_), y1 = Cell(box.high[1], originY_, spanY_);
        for (int32_t x = x0; x <= x1; ++x)
            for (int32_t y = y0; y <= y1; ++y) visit(cells_[size_t(x) * size_t(side_) + size_t(y)]);
    }

    const std::vector<uint32_t>& Everywhere() const { return everywhere_; }

private:
    int32_t Cell(double v, double origin, double span) const {
        const double cell = std::floor((v - origin) / span);
        return int32_t(std::clamp(cell, 0.0, double(side_ - 1)));
    }

    int32_t side_ = 1;
    double originX_ = 0, originY_ = 0, spanX_ = 1, spanY_ = 1;
    std::vector<std::vector<uint32_t>> cells_;
    std::vector<uint32_t> everywhere_;
};

}  // namespace

void AllPairs(const Triangles& first, const Triangles& second, const Visit& visit) {
    for (size_t i = 1; i < first.size(); ++i)
        for (size_t k = 1; k < second.size(); ++k) visit(*first[i], *second[k]);
}

void Overlapping(const Triangles& first, const Triangles& second, const Visit& visit) {
    if (first.size() < 2 || second.size() < 2) return;
    std::vector<Box> boxes;  // of second[1..], from 0
    boxes.reserve(second.size() - 1);
    for (size_t k = 1; k < second.size(); ++k) boxes.push_back(BoxOf(*second[k]));
    Grid grid(boxes);
    std::vector<uint32_t> seen(boxes.size(), 0);
    std::vector<uint32_t> candidates;
    for (size_t i = 1; i < first.size(); ++i) {
        const Box box = BoxOf(*first[i]);
        candidates.clear();
        const auto take = [&](uint32_t k) {
            if (seen[k] == i) return;
            seen[k] = uint32_t(i);
            if (Meet(box, boxes[k])) candidates.push_back(k);
        };
        if (box.finite) {
            grid.ForCells(box, [&](const std::vector<uint32_t>& cell) {
                for (uint32_t k : cell) take(k);
            });
            for (uint32_t k : grid.Everywhere()) take(k);
        } else {
            for (uint32_t k = 0; k < boxes.size(); ++k) take(k);
        }
        std::sort(candidates.begin(), candidates.end());
        for (uint32_t k : candidates) visit(*first[i], *second[size_t(k) + 1]);
    }
}

}  // namespace TrianglePairs
