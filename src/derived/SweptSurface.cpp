// The grid of a swept surface: its rebuild's start, its box and its hit test.
#include "derived/SweptSurface.h"

#include "common/NumberText.h"
#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "figures/CLine.h"
#include "figures/CRegion.h"
#include "figures/RecordFields.h"

// Keeps what the swept kinds have in common: the two ends of the record, the sampled grid, its box
// and its hit test. A rebuild starts with ClearGrid and fills the grid afterwards through
// SetSteps, while GetBox and Pick only read the result. The generation number given out by
// ClearGrid ties a cached drawing to one grid.
std::string SweptSurface::SaveHead() const {
    using RecordFields::Wrapped;
    const auto n = [](int32_t value) { return std::to_string(value) + ' '; };
    std::string r;
    r.reserve(160);
    r += ID + ' ' + Wrapped(NameS) + ' ';
    r += n(FillStyle) + n(FirstColor) + n(SecondColor) + n(LineColor) + n(LineWidth) + n(Material) + n(Show) +
         n(Smoothness) + n(DrawMode);
    r += Wrapped(ColorName) + ' ' + n(StepU) + n(StepV);
    return r;
}

std::string SweptSurface::SaveTail() const {
    using RecordFields::Flag;
    using RecordFields::Wrapped;
    return Flag(ShowTex) + ' ' + std::to_string(TexMode) + ' ' + Flag(ShowTrans) + ' ' +
           NumberText::FormatSingle(TransAlpha) + ' ' + Wrapped(TexName) + ' ' + Flag(Selected) + ' ' + Flag(Hide) +
           ";;";
}

void SweptSurface::ClearGrid() {
    // A number no grid had before, so that a drawing made from an earlier grid is never taken for it.
    static uint64_t generations = 0;
    samples_ = {};
    // Counting up before use makes the first number 1, so a cleared grid never carries the 0 a new
    // Drawing starts with. The counter is shared by all surfaces.
    samples_.generation = ++generations;
}

void SweptSurface::SetSteps(int32_t stepU, int32_t stepV) {
    // FillGrid sizes its loops from StepU and StepV right after this call, so both must hold the
    // new values on return.
    Doc().changed.Set(this, StepU, stepU);
    Doc().changed.Set(this, StepV, stepV);
}

BoundingBox SweptSurface::GetBox() const {
    // Every minimum starts above and every maximum below ordinary coordinates, so the first point
    // sets both ends.
    BoundingBox box{9999999, -9999999, 9999999, -9999999, 9999999, -9999999};
    for (const SurfaceSamples::Point& p : samples_.grid) box.Widen(p.x, p.y, p.z);
    return box;
}

namespace {

std::shared_ptr<Position> PointAt(const SurfaceSamples::Point& p) {
    auto point = std::make_shared<Position>();
    point->SetCoordinates(p.x, p.y, p.z);
    return point;
}

}  // namespace

bool SweptSurface::Pick(const Position& posP, const Position& posB, const Position& posE) const {
    try {
        return PickGrid(posP, posB, posE);
    } catch (const VbError&) {
        return false;  // a scratch figure that cannot be tested is not hit
    }
}

bool SweptSurface::PickGrid(const Position& posP, const Position& posB, const Position& posE) const {
    const SurfaceSamples& s = samples_;
    if (s.grid.empty()) return false;
    // A swept point has a single column and StepU 0, so the cell loop below would test nothing;
    // its path is tested segment by segment instead.
    if (ParentIsPoint()) {
        CLine segment;
        for (int32_t v = 0; v < s.stepV; ++v) {
            segment.pBegin = PointAt(s.Vertex(0, v));
            segment.pEnd = PointAt(s.Vertex(0, v + 1));
            if (segment.Pick(posP, posB, posE)) return true;
        }
        return false;
    }
    CRegion cell;
    cell.SetPTNum(4);
    for (int32_t u = 0; u < s.stepU; ++u)
        for (int32_t v = 0; v < s.stepV; ++v) {
            // Corners are numbered from 1 and follow the outline of the cell; swapping the last
            // two would make the quadrilateral cross itself.
            cell.SetPoints(1, PointAt(s.Vertex(u, v)));
            cell.SetPoints(2, PointAt(s.Vertex(u + 1, v)));
            cell.SetPoints(3, PointAt(s.Vertex(u + 1, v + 1)));
            cell.SetPoints(4, PointAt(s.Vertex(u, v + 1)));
            if (cell.Pick(posP, posB, posE)) return true;
        }
    return false;
}
