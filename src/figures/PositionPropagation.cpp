// Propagation of a point's move: the figures named by its link records, the points lying on them, one
// level further, and the derived surfaces built on the point.
#include "figures/Position.h"

#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/ArcKind.h"
#include "figures/CircleKind.h"
#include "figures/DerivedSurfaceDependents.h"

#include <memory>
#include <unordered_set>

namespace {

using DocumentQueries::ElementWithID;

// These values are compared with the GEType of a link record and a switch on them picks the
// document collection, so changing one sends existing records to another collection or to none.
enum GEType : int16_t { kLine = 2, kCircle = 3, kRegion = 4, kArc = 5 };

// What a link record reaches: the figure, the figure point standing for the linked point (null when
// the role names none), and whether intSwitch 2 keeps the figure's lying points in place.
struct LinkedPart {
    // Each resolver fills at most one of the four figure pointers, so code holding a LinkedPart
    // can test them one after another without working on two figures.
    std::shared_ptr<CLine> line;
    std::shared_ptr<CCircle> circle;
    std::shared_ptr<CArc> arc;
    std::shared_ptr<CRegion> region;
    std::shared_ptr<Position> part;
    bool keptBySwitch = false;

    // A figure can be found while part is null. The update methods then move no figure point but
    // may still place the figure's lying points again.
    bool Found() const { return line || circle || arc || region; }
};

// Roles count from 1. Any other role, or a role whose point is absent, gives null, which the
// callers take as "no point to move".
std::shared_ptr<Position> OneOfThree(int16_t pos, const std::shared_ptr<Position>& first,
                                     const std::shared_ptr<Position>& second, const std::shared_ptr<Position>& third) {
    switch (pos) {
        case 1: return first;
        case 2: return second;
        case 3: return third;
        default: return nullptr;
    }
}

LinkedPart ResolveLine(const CLinkObj& link) {
    LinkedPart linked;
    linked.line = ElementWithID(Doc().gLines, link.ID);
    if (!linked.line) return linked;
    // Role 1 is the beginning and every other value means the end, so a line that is found never
    // has its role rejected.
    linked.part = link.Pos == 1 ? linked.line->pBegin : linked.line->pEnd;
    linked.keptBySwitch = true;
    return linked;
}

LinkedPart ResolveCircle(const CLinkObj& link) {
    LinkedPart linked;
    const bool centreAndPoint = link.CType == CircleKind::CentreAndPoint;
    const bool threePoints = CircleKind::HasThreeDefiningPoints(link.CType);
    // An unhandled kind returns before the lookup, so Found() is false and the circle is neither
    // marked nor touched.
    if (!centreAndPoint && !threePoints) return linked;
    linked.circle = ElementWithID(Doc().gCircles, link.ID);
    if (!linked.circle) return linked;
    const CCircle& c = *linked.circle;
    if (centreAndPoint)
        linked.part = link.Pos == 2 ? c.StoredPCenter() : c.PCircleR;
    else
        linked.part = OneOfThree(link.Pos, c.PCircleR, c.PCircleR2, c.HasPCircleR3() ? c.PCircleR3() : nullptr);
    // Of the kinds that get this far, only the spatial one is kept under intSwitch 2; the others
    // have their lying points placed again.
    linked.keptBySwitch = link.CType == CircleKind::Spatial;
    return linked;
}

LinkedPart ResolveArc(const CLinkObj& link) {
    LinkedPart linked;
    // Both kinds keep their centre in role 2, where a three-point arc has its middle point; roles
    // 1 and 3 are the ends in either case.
    const bool aboutCentre = link.AType == ArcKind::CentreAndEnds || link.AType == ArcKind::CornerMark;
    if (!aboutCentre && link.AType != ArcKind::ThreePoints) return linked;
    linked.arc = ElementWithID(Doc().gArcs, link.ID);
    if (!linked.arc) return linked;
    const CArc& a = *linked.arc;
    linked.part = OneOfThree(link.Pos, a.pBegin, aboutCentre ? a.StoredCenter() : a.pMid(), a.pEnd);
    linked.keptBySwitch = link.AType == ArcKind::ThreePoints;
    return linked;
}

// A polygon's figure point is its first vertex carrying the point's ID, whatever the role says.
LinkedPart ResolveRegion(const CLinkObj& link, const std::string& pointID) {
    LinkedPart linked;
    linked.region = ElementWithID(Doc().gRegions, link.ID);
    if (!linked.region) return linked;
    // Vertices count from 1 to PTNum, and the search stops at the first match. If no vertex
    // carries the ID, part stays null but the region still counts as found.
    for (int32_t k = 1; k <= linked.region->PTNum(); ++k) {
        const auto& vertex = linked.region->Points(k);
        if (vertex && vertex->ID == pointID) {
            linked.part = vertex;
            break;
        }
    }
    linked.keptBySwitch = true;
    return linked;
}

LinkedPart ResolveKind(const CLinkObj& link, const std::string& pointID) {
    switch (link.GEType) {
        case kLine: return ResolveLine(link);
        case kCircle: return ResolveCircle(link);
        case kArc: return ResolveArc(link);
        case kRegion: return ResolveRegion(link, pointID);
        default: return {};
    }
}

// The figure a link record reaches, marked changed: every caller moves its points or lying points.
LinkedPart Resolve(const CLinkObj& link, const std::string& pointID) {
    // Marking happens here and not in the callers, so a figure is marked even when its role names
    // no point.
    LinkedPart linked = ResolveKind(link, pointID);
    ChangedObjects& changed = Doc().changed;
    if (linked.line) changed.Mark(linked.line);
    if (linked.circle) changed.Mark(linked.circle);
    if (linked.arc) changed.Mark(linked.arc);
    if (linked.region) changed.Mark(linked.region);
    return linked;
}

// Calls visit(record) for the link records 1 to LinkNum that are set.
template <class Visit>
void ForEachLink(const Position& point, Visit visit) {
    // Records are numbered from 1, and an empty slot is skipped without ending the walk.
    for (int32_t i = 1; i <= point.LinkNum; ++i)
        if (const auto link = point.LinkObjs(i)) visit(*link);
}

// The document point of a lying point, which the figure's UpdateStru has just placed, carries its
// place one level further.
void CarryLyingPoint(const std::shared_ptr<Position>& lying) {
    if (!lying) return;
    // UpdateStru sets only the figure points linked to this document point and places no lying
    // points of those figures. That ends the chain after one level, so figures that carry each
    // other's points cannot recurse without end.
    if (const auto point = ElementWithID(Doc().gPoints, lying->ID)) point->UpdateStru(point->ID, lying->x, lying->y, lying->z);
}

template <class Figure>
void ReplaceLyingPointsOf(Figure& figure) {
    // This must come before the loop, which reads the coordinates that this call gives the lying
    // points.
    figure.UpdateStru();
    for (int32_t j = 1; j <= figure.StruPNum; ++j) CarryLyingPoint(figure.StruP(j));
}

void ReplaceLyingPoints(const LinkedPart& linked) {
    if (linked.line) ReplaceLyingPointsOf(*linked.line);
    if (linked.circle) ReplaceLyingPointsOf(*linked.circle);
    if (linked.arc) ReplaceLyingPointsOf(*linked.arc);
    if (linked.region) ReplaceLyingPointsOf(*linked.region);
}

// Sets the figure points standing for the point to (x, y, z); nothing else.
void SetFigurePoints(const Position& point, float x, float y, float z) {
    ForEachLink(point, [&](const CLinkObj& link) {
        const LinkedPart linked = Resolve(link, point.ID);
        if (linked.part) linked.part->SetCoordinates(x, y, z);
    });
}

}  // namespace

void Position::UpdateLinked(float DX, float DY, float DZ, int16_t intSwitch) {
    // Movement here is relative, so a figure point reached through two link records must be
    // shifted once only. With x = 4 and DX = 2 it ends at 6, where a second shift would give 8.
    // The set compares addresses and not IDs, because different figures may hold separate points
    // with the same ID.
    std::unordered_set<const Position*> moved;
    ForEachLink(*this, [&](const CLinkObj& link) {
        const LinkedPart linked = Resolve(link, ID);
        if (!linked.Found()) return;
        if (linked.part && moved.insert(linked.part.get()).second)
            linked.part->SetCoordinates(linked.part->x + DX, linked.part->y + DY, linked.part->z + DZ);
        // The figure point has already moved by now; switch 2 only holds back the division points
        // and lying points that follow.
        if (intSwitch == 2 && linked.keptBySwitch) return;
        if (linked.arc) linked.arc->RespaceDivisionPoints();
        ReplaceLyingPoints(linked);
    });
    // Runs once after all records, so the surfaces are rebuilt when every linked figure point has
    // its new place, and also when the point has no links.
    DerivedSurfaceDependents::Rebuild(*this);
}

// Works on the document point named by strID and not on the object it is called on. An unknown ID
// changes nothing.
void Position::UpdateStru(const std::string& strID, float x, float y, float z) {
    const auto point = ElementWithID(Doc().gPoints, strID);
    if (point) SetFigurePoints(*point, x, y, z);
}

// Places the figure points at an absolute position, so reaching one twice is harmless and no set
// of moved points is needed, unlike in UpdateLinked. The lying points of a region are left alone
// here whatever intSwitch says.
void Position::UpdateLinked1(float x, float y, float z, int16_t intSwitch) {
    ForEachLink(*this, [&](const CLinkObj& link) {
        const LinkedPart linked = Resolve(link, ID);
        if (!linked.Found()) return;
        if (linked.part) linked.part->SetCoordinates(x, y, z);
        if (linked.region || (intSwitch == 2 && linked.keptBySwitch)) return;
        ReplaceLyingPoints(linked);
    });
    DerivedSurfaceDependents::Rebuild(*this);
}

// The target is the given start plus the displacement, not the figure points' present place: x0 =
// 1 with DX = 0.5 gives 1.5 however often it is called. Lying points are not placed again.
void Position::UpdateLinked2(float x0, float y0, float Z0, float DX, float DY, float DZ) {
    SetFigurePoints(*this, x0 + DX, y0 + DY, Z0 + DZ);
    DerivedSurfaceDependents::Rebuild(*this);
}

// Sets figure points alone: unlike UpdateLinked2 it does not rebuild the derived surfaces, and
// lying points stay as they are.
void Position::StruUpdateLinked(float x, float y, float z) { SetFigurePoints(*this, x, y, z); }

// Looks figures up by GEType alone and not through Resolve, which would mark every figure it
// reaches and pass over circles and arcs of kinds it does not handle.
void Position::DrawLinked(int32_t eDrawMode) const {
    DocumentContainer& doc = Doc();
    const auto give = [&](const auto& figure) {
        // A figure already in this mode is left unmarked, so repeating the call with the same mode
        // reports no change.
        if (!figure || figure->DrawMode == eDrawMode) return;
        figure->DrawMode = eDrawMode;
        doc.changed.Mark(figure);
    };
    ForEachLink(*this, [&](const CLinkObj& link) {
        switch (link.GEType) {
            case kLine: give(ElementWithID(doc.gLines, link.ID)); break;
            case kCircle: give(ElementWithID(doc.gCircles, link.ID)); break;
            case kRegion: give(ElementWithID(doc.gRegions, link.ID)); break;
            case kArc: give(ElementWithID(doc.gArcs, link.ID)); break;
            default: break;
        }
    });
}
