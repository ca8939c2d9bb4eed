// The order of the passes, the points lying on the figures that take part in the drag, and the
// perpendicular, parallel and bisector lines.
#include "tools/DependentRebuild.h"

#include "common/RoundedPi.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/LineKind.h"
#include "graphs/CurveFoot.h"
#include "kernel/PlanarGeometry.h"
#include "kernel/PlanesAndFeet.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using RoundedPi::kPiF;
using RoundedPi::kTwoPiF;
using DocumentQueries::ElementWithID;


// Equal as stored: -0 and 0 differ in the record, and a NaN equals itself.
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

// A missing point counts as not selected, so callers can pass optional figure points unchecked.
bool IsSelected(const std::shared_ptr<Position>& p) { return p && DocumentQueries::IsSelPoint(*p); }

bool AnyVertexSelected(const CRegion& r) {
    for (int32_t k = 1; k <= r.PTNum(); ++k)
        if (IsSelected(r.Points(k))) return true;
    return false;
}

// Comparing bits makes the smallest change count as a move, while a coordinate that stays the same
// NaN does not mark its object again on each pass.
bool SamePlace(const Position& a, const Position& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

// Re-places the figure's lying points and carries each one's move on from its document point.
template <class Figure>
void Replace(Figure& figure) {
    // Taken before UpdateStru, which may change the count. Lying points count from 1, so the
    // vectors below get n + 1 places and leave index 0 unused.
    const int32_t n = figure.StruPNum;
    if (n < 1) return;
    // The lying points' places, and their document points', before: placing a lying point writes
    // its document point too, without handing the move on.
    std::vector<Position> before(static_cast<size_t>(n) + 1), documentBefore(static_cast<size_t>(n) + 1);
    for (int32_t i = 1; i <= n; ++i)
        if (const auto lying = figure.StruP(i)) {
            before[static_cast<size_t>(i)].CopyCoordinatesFrom(*lying);
            const auto p = ElementWithID(Doc().gPoints, lying->ID);
            // A lying point without a document point falls back on its own place, which keeps the
            // entry filled; the second loop then skips it.
            documentBefore[static_cast<size_t>(i)].CopyCoordinatesFrom(p ? *p : *lying);
        }
    figure.UpdateStru();
    if (figure.StruPNum != n) Doc().changed.Mark(&figure);
    // Bounded by both counts: entries beyond n have no earlier place to compare with, and entries
    // beyond the new count are gone.
    for (int32_t i = 1; i <= figure.StruPNum && i <= n; ++i) {
        const auto lying = figure.StruP(i);
        if (!lying) continue;
        if (!SamePlace(*lying, before[static_cast<size_t>(i)])) Doc().changed.Mark(&figure);
        // The document point goes where the lying point is, and what is built on it with it.
        const auto p = ElementWithID(Doc().gPoints, lying->ID);
        const Position& old = documentBefore[static_cast<size_t>(i)];
        if (!p || SamePlace(old, *lying)) continue;
        // The document point is put back at its old place so that Carry sees the whole move. If
        // UpdateStru took it from x = 2 to x = 5, Carry would otherwise find a difference of 0 and
        // hand nothing on; from 2 it hands on 3.
        p->CopyCoordinatesFrom(old);
        DependentRebuild::Carry(*p, lying->x, lying->y, lying->z);
    }
}

}  // namespace

// Lying points go first because the constructions read the places they leave, and the intersecting
// lines are rebuilt last, when the passes that move points are done.
void DependentRebuild::Run() {
    LyingPoints();
    Constructions();
    IntersectingLines();
}

// Each pass runs once and reads what the earlier ones left, so changing the order can change the
// result. Only the intersection points use showReturned.
void DependentRebuild::Constructions(bool showReturned) {
    PerpendicularAndImageLines();
    ParallelLines();
    ConstructedPoints();
    TransformedCircles();
    Arcs();
    TransformedRegions();
    BisectorLines();
    IntersectionPoints(showReturned);
    TangentPoints();
}

void DependentRebuild::IntersectingLines() {
    for (const auto& line : Doc().gIntersectionLines) line->InitLines();
}

// Moves p and then hands the difference to UpdateLinked. The differences must be taken before
// SetCoordinates overwrites the old place: a move from x = 1 to x = 4 hands on dx = 3.
void DependentRebuild::Carry(Position& p, float x, float y, float z) {
    const float dx = x - p.x, dy = y - p.y, dz = z - p.z;
    // An unmoved point is not marked as changed, though UpdateLinked below still runs with zero
    // differences.
    if (!SameBits(x, p.x) || !SameBits(y, p.y) || !SameBits(z, p.z)) Doc().changed.Mark(&p);
    p.SetCoordinates(x, y, z);
    p.UpdateLinked(dx, dy, dz, 0);
}

// A figure takes part when it is selected itself or one of its defining points is. Figures without
// lying points are passed over before any selection lookup.
void DependentRebuild::LyingPoints() {
    const DocumentContainer& d = Doc();
    for (const auto& line : d.gLines)
        if (line->StruPNum > 0 &&
            (IsSelected(line->pBegin) || IsSelected(line->pEnd) || DocumentQueries::IsSelLine(*line)))
            Replace(*line);
    for (const auto& circle : d.gCircles)
        if (circle->StruPNum > 0 && (IsSelected(circle->StoredPCenter()) || IsSelected(circle->PCircleR) ||
                                     DocumentQueries::IsSelCircle(*circle)))
            Replace(*circle);
    for (const auto& arc : d.gArcs)
        if (arc->StruPNum > 0 && (IsSelected(arc->StoredCenter()) || IsSelected(arc->pBegin) ||
                                  IsSelected(arc->pEnd) || DocumentQueries::IsSelArc(*arc)))
            Replace(*arc);
    for (const auto& region : d.gRegions)
        if (region->StruPNum > 0 && (AnyVertexSelected(*region) || DocumentQueries::IsSelRegion(*region)))
            Replace(*region);
}

// The caller's predicate stands in for the selection, and it is asked about figure IDs as well as
// point IDs. No count is checked here because Replace returns at once for a figure without lying
// points.
void DependentRebuild::LyingPointsOf(const std::function<bool(const std::string&)>& moved) {
    const DocumentContainer& d = Doc();
    const auto passes = [&](const std::shared_ptr<Position>& p) { return p && moved(p->ID); };
    for (const auto& line : d.gLines)
        if (moved(line->ID) || passes(line->pBegin) || passes(line->pEnd)) Replace(*line);
    for (const auto& circle : d.gCircles)
        if (moved(circle->ID) || passes(circle->StoredPCenter()) || passes(circle->PCircleR) ||
            passes(circle->PCircleR2))
            Replace(*circle);
    for (const auto& arc : d.gArcs)
        if (moved(arc->ID) || passes(arc->StoredCenter()) || passes(arc->pBegin) || passes(arc->pEnd)) Replace(*arc);
    for (const auto& region : d.gRegions) {
        bool any = moved(region->ID);
        // Stops at the first vertex that passes, so a polygon is re-placed once however many of
        // its vertices moved.
        for (int32_t k = 1; !any && k <= region->PTNum(); ++k) any = passes(region->Points(k));
        if (any) Replace(*region);
    }
}

namespace {

// The figure's own point takes the place of the document point it stands for.
template <class Figure>
void Follow(Figure& figure, const std::shared_ptr<Position>& own) {
    // A point without an ID stands for no document point and keeps its place.
    if (!own || own->ID.empty()) return;
    const auto p = ElementWithID(Doc().gPoints, own->ID);
    // When the figure holds the document's own object there is nothing to copy, and a point
    // already in place leaves its figure unmarked.
    if (!p || p == own || SamePlace(*p, *own)) return;
    // A plain copy rather than Carry: the document point has not moved, so there is no difference
    // to hand on.
    own->CopyCoordinatesFrom(*p);
    Doc().changed.Mark(&figure);
}

}  // namespace

void DependentRebuild::FigurePoints() {
    const DocumentContainer& d = Doc();
    for (const auto& line : d.gLines) {
        Follow(*line, line->pBegin);
        Follow(*line, line->pEnd);
    }
    for (const auto& circle : d.gCircles) {
        Follow(*circle, circle->StoredPCenter());
        Follow(*circle, circle->PCircleR);
        Follow(*circle, circle->PCircleR2);
        // The third point is asked for only when the circle says it has one.
        if (circle->HasPCircleR3()) Follow(*circle, circle->PCircleR3());
    }
    for (const auto& arc : d.gArcs) {
        Follow(*arc, arc->StoredCenter());
        Follow(*arc, arc->pBegin);
        Follow(*arc, arc->pEnd);
        Follow(*arc, arc->pMid());
    }
    for (const auto& region : d.gRegions)
        for (int32_t k = 1; k <= region->PTNum(); ++k) Follow(*region, region->Points(k));
}

void DependentRebuild::CurveLyingPoints() {
    for (const auto& curve : Doc().gFunCurves)
        for (const auto& lying : curve->StruP) {
            const auto p = lying ? ElementWithID(Doc().gPoints, lying->ID) : nullptr;
            // The foot is sought from where the document point stands now, not from the lying
            // copy, so a point that was just moved lands near its new place.
            const auto foot = p ? CurveFoot::Nearest(*curve, *p) : nullptr;
            if (!foot) continue;
            // Only a separate copy is written here. Where the curve holds the document point
            // itself, writing the foot into it would leave Carry a difference of zero, and what is
            // built on the point would stay behind.
            if (lying != p) lying->CopyCoordinatesFrom(*foot);
            Carry(*p, foot->x, foot->y, foot->z);
        }
}

// Both kinds share one loop, so they are rebuilt in the order of the collection and a later line
// reads what an earlier one has moved.
void DependentRebuild::PerpendicularAndImageLines() {
    for (const auto& line : Doc().gLines) {
        if (line->LType == LineKind::Perpendicular) PerpendicularLine(*line);
        if (line->LType == LineKind::Image) ImageLine(*line);
    }
}

// Drops a perpendicular from the line's begin point and carries its end point to the foot. The
// first two letters of LKID tell whether the parent is looked up among the lines or the polygons;
// with any other prefix no foot is found and the end stays.
void DependentRebuild::PerpendicularLine(const CLine& line) {
    if (!line.pBegin || !line.pEnd) return;
    std::shared_ptr<Position> foot;
    const std::string tag = line.LKID.substr(0, 2);
    if (tag == "LN") {
        const auto parent = ElementWithID(Doc().gLines, line.LKID);
        if (parent) foot = Geometry::PerpFoot(*line.pBegin, *parent->pBegin, *parent->pEnd);
    } else if (tag == "RG") {
        const auto parent = ElementWithID(Doc().gRegions, line.LKID);
        // Fewer than three vertices fix no plane to drop the perpendicular on.
        if (parent && parent->PTNum() >= 3) foot = Geometry::RegionFoot(*line.pBegin, parent->Vertices());
    }
    // The document point is looked up by ID because the line may hold a copy of its own, and only
    // a move of the document point reaches what is built on it.
    const auto end = ElementWithID(Doc().gPoints, line.pEnd->ID);
    if (foot && end) Carry(*end, foot->x, foot->y, foot->z);
}

// A parallel is its parent's segment moved to start at the parallel's begin point.
void DependentRebuild::ParallelLines() {
    for (const auto& line : Doc().gLines) {
        if (line->LType != LineKind::Parallel || !line->pBegin || !line->pEnd) continue;
        const auto parent = ElementWithID(Doc().gLines, line->LKID);
        const auto end = ElementWithID(Doc().gPoints, line->pEnd->ID);
        if (!parent || !end) continue;
        // The shift from the parent's begin to the parallel's begin is applied to the parent's
        // end. With a parent from (0, 0) to (4, 2) and a parallel beginning at (1, 5), the shift
        // is (1, 5) and the end goes to (5, 7).
        const float dx = line->pBegin->x - parent->pBegin->x;
        const float dy = line->pBegin->y - parent->pBegin->y;
        const float dz = line->pBegin->z - parent->pBegin->z;
        Carry(*end, parent->pEnd->x + dx, parent->pEnd->y + dy, parent->pEnd->z + dz);
    }
}

// A bisector's end lies 100 from its vertex in the xy-plane, at z = 0, halfway between the arms.
void DependentRebuild::BisectorLines() {
    for (const auto& line : Doc().gLines) {
        if (line->LType != LineKind::AngleBisector || !line->pBegin || !line->pEnd) continue;
        const auto arm1 = ElementWithID(Doc().gPoints, line->LKID);
        const auto arm2 = ElementWithID(Doc().gPoints, line->LKID2);
        const auto end = ElementWithID(Doc().gPoints, line->pEnd->ID);
        if (!arm1 || !arm2 || !end) continue;
        const float a1 = Geometry::GetAngle(*line->pBegin, *arm1);
        const float a2 = Geometry::GetAngle(*line->pBegin, *arm2);
        const float lo = std::min(a1, a2), hi = std::max(a1, a2);
        const float spread = hi - lo;
        // Halves the smaller of the two angles between the arms. Arms at 30 and 90 degrees give
        // 60. Arms at 20 and 300 degrees are 280 apart, so the second form is used: (20 + 360 -
        // 300) / 2 - (360 - 300) = -20, the middle of the 80 degrees across zero.
        const float b = spread <= kPiF ? lo + (hi - lo) / 2 : (lo + kTwoPiF - hi) / 2 - (kTwoPiF - hi);
        // For a vertex at (10, 5) and b = 0 the end comes to (110, 5).
        const float tipX = static_cast<float>(line->pBegin->x + 100 * std::cos(double(b)));
        const float tipY = static_cast<float>(line->pBegin->y + 100 * std::sin(double(b)));
        Carry(*end, tipX, tipY, 0);
    }
}
