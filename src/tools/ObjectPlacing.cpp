// The registration of every kind's placing function, figures following their points and placing
// their lying points, points on their hosts, the perpendicular, parallel and bisector lines' ends, and
// the notes computed, the curves, graphs and surfaces made again.
#include "tools/ObjectPlacing.h"

#include "annotations/NoteValues.h"
#include "common/RoundedPi.h"
#include "common/SameBits.h"
#include "common/VbError.h"
#include "document/DerivationOrder.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/ArcKind.h"
#include "figures/LineKind.h"
#include "figures/PointKind.h"
#include "figures/RotatedCircleImage.h"
#include "graphs/CurveFoot.h"
#include "kernel/PlanarGeometry.h"
#include "kernel/PlanesAndFeet.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using RoundedPi::kPiF;
using RoundedPi::kTwoPiF;
using DocumentQueries::ElementWithID;

bool SamePlace(const Position& a, const Position& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

// The figure's own point takes the place of the document point it stands for.
template <class Figure>
void Follow(Figure& figure, const std::shared_ptr<Position>& own) {
    if (!own || own->ID.empty()) return;
    const auto p = ElementWithID(Doc().gPoints, own->ID);
    if (!p || p == own || SamePlace(*p, *own)) return;
    own->CopyCoordinatesFrom(*p);
    Doc().changed.Mark(&figure);
}

// Re-places the figure's lying points, which writes their document points; the figure is marked
// when one of its own records moves.
template <class Figure>
void PlaceLyingPoints(Figure& figure) {
    const int32_t n = figure.StruPNum;
    if (n < 1) return;
    std::vector<Position> before(static_cast<size_t>(n) + 1);
    for (int32_t i = 1; i <= n; ++i)
        if (const auto lying = figure.StruP(i)) before[static_cast<size_t>(i)].CopyCoordinatesFrom(*lying);
    try {
        figure.UpdateStru();
    } catch (const VbError&) {
        return;
    }
    if (figure.StruPNum != n) Doc().changed.Mark(&figure);
    for (int32_t i = 1; i <= figure.StruPNum && i <= n; ++i)
        if (const auto lying = figure.StruP(i); lying && !SamePlace(*lying, before[static_cast<size_t>(i)]))
            Doc().changed.Mark(&figure);
}

template <class Object>
void SampleAgain(void* object, const RederiveRun&) {
    static_cast<Object*>(object)->GetPoints();
}

template <class Object>
void InitSurface(void* object, const RederiveRun&) {
    static_cast<Object*>(object)->InitPos();
}

void CutLines(void* line, const RederiveRun&) { static_cast<CIntersectionLine*>(line)->InitLines(); }

// A note computes its value before what names its variable, which comes after it in the order.
void ComputeNote(void* note, const RederiveRun& run) { NoteValues::Place(*static_cast<CNote*>(note), run); }

// The document point a line's own begin point stands for, which is placed before the line follows it;
// the own point when there is none.
const Position& BeginOf(const CLine& line) {
    const auto p = ElementWithID(Doc().gPoints, line.pBegin->ID);
    return p ? *p : *line.pBegin;
}

}  // namespace

void ObjectPlacing::Register() {
    DerivationOrder::Register(OrderedKind::Point, &PlacePoint);
    DerivationOrder::Register(OrderedKind::Line, &PlaceLine);
    DerivationOrder::Register(OrderedKind::Circle, &PlaceCircle);
    DerivationOrder::Register(OrderedKind::Arc, &PlaceArc);
    DerivationOrder::Register(OrderedKind::Region, &PlaceRegion);
    DerivationOrder::Register(OrderedKind::LineConstruction, &PlaceLineConstruction);
    DerivationOrder::Register(OrderedKind::CircleConstruction, &PlaceCircleConstruction);
    DerivationOrder::Register(OrderedKind::ArcConstruction, &PlaceArcConstruction);
    DerivationOrder::Register(OrderedKind::RegionConstruction, &PlaceRegionConstruction);
    DerivationOrder::Register(OrderedKind::FunCurve, &SampleAgain<CFunCurve>);
    DerivationOrder::Register(OrderedKind::Surface, &SampleAgain<CSurface>);
    DerivationOrder::Register(OrderedKind::Sector, &InitSurface<CSectorSurface>);
    DerivationOrder::Register(OrderedKind::Ribbon, &InitSurface<CRibbonSurface>);
    DerivationOrder::Register(OrderedKind::Sphere, &InitSurface<CSphere>);
    DerivationOrder::Register(OrderedKind::RotationSurface, &SampleAgain<CRotationSurface>);
    DerivationOrder::Register(OrderedKind::ExtrudedSurface, &SampleAgain<CExtrudedSurface>);
    DerivationOrder::Register(OrderedKind::IntersectionLine, &CutLines);
    DerivationOrder::Register(OrderedKind::Note, &ComputeNote);
}

void ObjectPlacing::SetPlace(Position& p, float x, float y, float z) {
    if (SameBits(x, p.x) && SameBits(y, p.y) && SameBits(z, p.z)) return;
    Doc().changed.Mark(&p);
    p.SetCoordinates(x, y, z);
}

void ObjectPlacing::PlaceLine(void* object, const RederiveRun&) {
    CLine& line = *static_cast<CLine*>(object);
    Follow(line, line.pBegin);
    Follow(line, line.pEnd);
    PlaceLyingPoints(line);
}

// A flat circle turned about a line into space takes its centres and axis from its source, as its
// construction and a reading make them, never from the document point its centre names: that is
// the image of the source's centre point, which may lie off the plane the source is drawn in.
void ObjectPlacing::PlaceCircle(void* object, const RederiveRun&) {
    CCircle& circle = *static_cast<CCircle*>(object);
    if (RotatedCircleImage::Is(circle) && RotatedCircleImage::Follow(circle)) return PlaceLyingPoints(circle);
    Follow(circle, circle.StoredPCenter());
    Follow(circle, circle.PCircleR);
    Follow(circle, circle.PCircleR2);
    if (circle.HasPCircleR3()) Follow(circle, circle.PCircleR3());
    PlaceLyingPoints(circle);
}

void ObjectPlacing::PlaceArc(void* object, const RederiveRun&) {
    CArc& arc = *static_cast<CArc*>(object);
    Follow(arc, arc.StoredCenter());
    Follow(arc, arc.pBegin);
    Follow(arc, arc.pEnd);
    Follow(arc, arc.pMid());
    if (arc.AType == ArcKind::OnCircle) ArcOnCircle(arc);
    if (arc.RespaceDivisionPoints()) Doc().changed.Mark(&arc);
    PlaceLyingPoints(arc);
}

void ObjectPlacing::PlaceRegion(void* object, const RederiveRun&) {
    CRegion& region = *static_cast<CRegion*>(object);
    for (int32_t k = 1; k <= region.PTNum(); ++k) Follow(region, region.Points(k));
    PlaceLyingPoints(region);
}

void ObjectPlacing::PlacePoint(void* object, const RederiveRun& run) {
    Position& p = *static_cast<Position*>(object);
    switch (p.ptype) {
        case PointKind::OnObject: return PointOnHost(p, run);
        case PointKind::Intersection: return IntersectionPoint(p, run.ShowReturned());
        case PointKind::Tangent: return TangentPoint(p);
        default: return ConstructedPoint(p);
    }
}

// A point on a figure goes where the figure's record of it puts it: the figure placed earlier in
// this run has put it there already. A point on a curve takes the nearest place of its samples
// (CurveFoot::Place: one standing there already stays). One a path step carried off its host stands
// where the step put it.
void ObjectPlacing::PointOnHost(Position& p, const RederiveRun& run) {
    if (p.LeftHost) return;
    const DocumentContainer& d = Doc();
    const std::string host = p.Parent(1);
    const std::string tag = host.substr(0, 2);
    const auto placeOn = [&](const auto& figure) {
        if (figure && !run.Placed(figure.get())) PlaceLyingPoints(*figure);
    };
    if (tag == "LN") return placeOn(ElementWithID(d.gLines, host));
    if (tag == "CR") return placeOn(ElementWithID(d.gCircles, host));
    if (tag == "AR") return placeOn(ElementWithID(d.gArcs, host));
    if (tag == "RG") return placeOn(ElementWithID(d.gRegions, host));
    if (tag != "C2") return;
    const auto curve = ElementWithID(d.gFunCurves, host);
    const auto foot = curve ? CurveFoot::Place(*curve, p) : nullptr;
    if (!foot) return;
    for (const auto& lying : curve->StruP)
        if (lying && lying->ID == p.ID && lying.get() != &p) lying->CopyCoordinatesFrom(*foot);
    SetPlace(p, foot->x, foot->y, foot->z);
}

void ObjectPlacing::PlaceLineConstruction(void* object, const RederiveRun&) {
    CLine& line = *static_cast<CLine*>(object);
    switch (line.LType) {
        case LineKind::Perpendicular: return PerpendicularLine(line);
        case LineKind::Parallel: return ParallelLine(line);
        case LineKind::AngleBisector: return BisectorLine(line);
        case LineKind::Image: return ImageLine(line);
        default: return;
    }
}

void ObjectPlacing::PerpendicularLine(const CLine& line) {
    if (!line.pBegin || !line.pEnd) return;
    std::shared_ptr<Position> foot;
    const std::string tag = line.LKID.substr(0, 2);
    if (tag == "LN") {
        const auto parent = ElementWithID(Doc().gLines, line.LKID);
        if (parent) foot = Geometry::PerpFoot(BeginOf(line), *parent->pBegin, *parent->pEnd);
    } else if (tag == "RG") {
        const auto parent = ElementWithID(Doc().gRegions, line.LKID);
        if (parent && parent->PTNum() >= 3) foot = Geometry::RegionFoot(BeginOf(line), parent->Vertices());
    }
    const auto end = ElementWithID(Doc().gPoints, line.pEnd->ID);
    if (foot && end) SetPlace(*end, foot->x, foot->y, foot->z);
}

// A parallel is its parent's segment moved to start at the parallel's begin point.
void ObjectPlacing::ParallelLine(const CLine& line) {
    if (!line.pBegin || !line.pEnd) return;
    const auto parent = ElementWithID(Doc().gLines, line.LKID);
    const auto end = ElementWithID(Doc().gPoints, line.pEnd->ID);
    if (!parent || !end) return;
    const Position& begin = BeginOf(line);
    const float dx = begin.x - parent->pBegin->x;
    const float dy = begin.y - parent->pBegin->y;
    const float dz = begin.z - parent->pBegin->z;
    SetPlace(*end, parent->pEnd->x + dx, parent->pEnd->y + dy, parent->pEnd->z + dz);
}

// A bisector's end lies 100 from its vertex in the xy-plane, at z = 0, halfway between the arms.
void ObjectPlacing::BisectorLine(const CLine& line) {
    if (!line.pBegin || !line.pEnd) return;
    const auto arm1 = ElementWithID(Doc().gPoints, line.LKID);
    const auto arm2 = ElementWithID(Doc().gPoints, line.LKID2);
    const auto end = ElementWithID(Doc().gPoints, line.pEnd->ID);
    if (!arm1 || !arm2 || !end) return;
    const Position& vertex = BeginOf(line);
    const float a1 = Geometry::GetAngle(vertex, *arm1);
    const float a2 = Geometry::GetAngle(vertex, *arm2);
    const float lo = std::min(a1, a2), hi = std::max(a1, a2);
    const float spread = hi - lo;
    const float b = spread <= kPiF ? lo + (hi - lo) / 2 : (lo + kTwoPiF - hi) / 2 - (kTwoPiF - hi);
    const float tipX = static_cast<float>(vertex.x + 100 * std::cos(double(b)));
    const float tipY = static_cast<float>(vertex.y + 100 * std::sin(double(b)));
    SetPlace(*end, tipX, tipY, 0);
}
