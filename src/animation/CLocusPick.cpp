// The locus on the canvas: its box, and the hit tests of the pick ray and the rubber band.
#include "animation/CLocus.h"

#include "figures/CLine.h"
#include "figures/LineShape.h"

#include <algorithm>
#include <memory>

namespace {

// A bare segment between copies of two slots, as the hit tests of a line read it.
class Segment {
public:
    Segment() {
        line_.lt = LineShape::Segment;
        line_.pBegin = std::make_shared<Position>();
        line_.pEnd = std::make_shared<Position>();
    }
    const CLine& Between(const Position& from, const Position& to) {
        line_.pBegin->CopyCoordinatesFrom(from);
        line_.pEnd->CopyCoordinatesFrom(to);
        return line_;
    }

private:
    CLine line_;
};

}  // namespace

void CLocus::GetBox(BoundingBox& box) const {
    if (PlayerSteps() < 0) {
        box = BoundingBox{1, -1, 1, -1, 1, -1};
        return;
    }
    const Position first = Slot(1);
    box = BoundingBox{first.x, first.x, first.y, first.y, first.z, first.z};
    for (int32_t k = 2; k <= PTNum; ++k) {
        const Position p = Slot(k);
        box.MinX = std::min(box.MinX, p.x);
        box.MaxX = std::max(box.MaxX, p.x);
        box.MinY = std::min(box.MinY, p.y);
        box.MaxY = std::max(box.MaxY, p.y);
        box.MinZ = std::min(box.MinZ, p.z);
        box.MaxZ = std::max(box.MaxZ, p.z);
    }
}

bool CLocus::Pick(const Position& posP, const Position& posB, const Position& posE) const {
    const int32_t steps = PlayerSteps();
    Segment segment;
    for (int32_t k = 1; k < steps; ++k)
        if (SegmentDrawn(k, steps) && segment.Between(Slot(k), SegmentEnd(k, steps)).Pick(posP, posB, posE)) return true;
    return false;
}

bool CLocus::BoxSel(float x1, float y1, float x2, float y2) const {
    if (PlayerSteps() < 0) return false;
    Segment segment;
    for (int32_t k = 1; k < PTNum; ++k)
        if (segment.Between(Slot(k), Slot(k + 1)).BoxSel(x1, y1, x2, y2)) return true;
    return segment.Between(Slot(PTNum), Slot(1)).BoxSel(x1, y1, x2, y2);
}
