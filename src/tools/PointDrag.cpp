// Gathering and moving the points of a drag.
#include "tools/PointDrag.h"

#include "animation/PointOnHost.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/ArcKind.h"
#include "figures/CircleKind.h"
#include "figures/PointKind.h"
#include "kernel/PlanarGeometry.h"
#include "tools/DependantPlacement.h"
#include "tools/ToolSupport.h"

#include <algorithm>
#include <initializer_list>

namespace {

using DocumentQueries::FindPoint;
using DocumentQueries::ElementWithID;
using ToolSupport::IsSelected;

void List(std::vector<std::string>& ids, const std::string& id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

// A defining point of a selected figure moves with it when it is free or on an object, or when it
// follows a leader that is neither another defining point of the figure nor selected.
void ListDefining(std::vector<std::string>& ids, const std::shared_ptr<Position>& own,
                  std::initializer_list<const Position*> others) {
    if (!own) return;
    const auto p = FindPoint(own->ID);
    if (!p || p->Hide) return;
    bool movable = p->ptype == PointKind::Free || p->ptype == PointKind::OnObject;
    if (p->ptype == PointKind::Following) {
        const std::string host = p->Parent(1);
        movable = !IsSelected(host);
        for (const Position* other : others)
            if (other && other->ID == host) movable = false;
    }
    if (movable) List(ids, own->ID);
}

void GatherLine(std::vector<std::string>& ids, const CLine& l) {
    ListDefining(ids, l.pBegin, {l.pEnd.get()});
    ListDefining(ids, l.pEnd, {l.pBegin.get()});
}

void GatherCircle(std::vector<std::string>& ids, const CCircle& c) {
    if (c.CType == CircleKind::CentreAndPoint) {
        const auto centre = c.StoredPCenter();
        ListDefining(ids, centre, {c.PCircleR.get()});
        ListDefining(ids, c.PCircleR, {centre.get()});
    } else if ((c.CType == CircleKind::ThreePoints || c.CType == CircleKind::Inscribed) && c.HasPCircleR3()) {
        const auto& r3 = c.PCircleR3();
        ListDefining(ids, c.PCircleR, {c.PCircleR2.get(), r3.get()});
        ListDefining(ids, c.PCircleR2, {c.PCircleR.get(), r3.get()});
        ListDefining(ids, r3, {c.PCircleR.get(), c.PCircleR2.get()});
    }
}

void GatherArc(std::vector<std::string>& ids, const CArc& a) {
    if (a.AType == ArcKind::CentreAndEnds || a.AType == ArcKind::CornerMark) {
        const auto centre = a.StoredCenter();
        ListDefining(ids, a.pBegin, {centre.get(), a.pEnd.get()});
        ListDefining(ids, centre, {a.pBegin.get(), a.pEnd.get()});
        ListDefining(ids, a.pEnd, {a.pBegin.get(), centre.get()});
    } else if (a.AType == ArcKind::ThreePoints) {
        const auto mid = a.pMid();
        ListDefining(ids, a.pBegin, {mid.get(), a.pEnd.get()});
        ListDefining(ids, mid, {a.pBegin.get(), a.pEnd.get()});
        ListDefining(ids, a.pEnd, {a.pBegin.get(), mid.get()});
    }
}

// A following vertex moves when some other vertex is not its leader and follows no selected object.
void GatherRegion(std::vector<std::string>& ids, const CRegion& r) {
    const int32_t n = r.PTNum();
    for (int32_t k = 1; k <= n; ++k) {
        const auto& vertex = r.Points(k);
        if (!vertex || std::find(ids.begin(), ids.end(), vertex->ID) != ids.end()) continue;
        const auto p = FindPoint(vertex->ID);
        if (!p || p->Hide) continue;
        bool movable = p->ptype == PointKind::Free || p->ptype == PointKind::OnObject;
        if (p->ptype == PointKind::Following) {
            const std::string host = p->Parent(1);
            for (int32_t m = 1; m <= n && !movable; ++m) {
                if (m == k || !r.Points(m)) continue;
                const auto other = FindPoint(r.Points(m)->ID);
                if (other && other->ID != host && !IsSelected(other->Parent(1))) movable = true;
            }
        }
        if (movable) List(ids, vertex->ID);
    }
}

}  // namespace

PointDrag::PointDrag(SelectState& state, float stepX, float stepY, float cursorY)
    : state_(state), stepX_(stepX), stepY_(stepY), cursorY_(cursorY), flat_(ToolSupport::IsFlat()) {}

std::vector<std::string> PointDrag::Gather() {
    const DocumentContainer& d = Doc();
    std::vector<std::string> ids;
    for (const auto& selected : d.gSelPoints) {
        const auto p = FindPoint(selected->ID);
        if (!p || p->Hide) continue;
        const int32_t k = p->ptype;
        const bool movable = k == PointKind::Free || k == PointKind::OnObject || k == PointKind::Following ||
                             k == PointKind::Flexible ||
                             (k == PointKind::VerticalExtension && !IsSelected(p->Parent(1)));
        if (movable) List(ids, p->ID);
    }
    if (!ToolSupport::IsFlat()) return ids;
    for (const auto& l : d.gSelLines)
        if (d.gLines.Contains(l->ID)) GatherLine(ids, *d.gLines.Item(l->ID));
    for (const auto& c : d.gSelCircles)
        if (d.gCircles.Contains(c->ID)) GatherCircle(ids, *d.gCircles.Item(c->ID));
    for (const auto& a : d.gSelArcs)
        if (d.gArcs.Contains(a->ID)) GatherArc(ids, *d.gArcs.Item(a->ID));
    for (const auto& r : d.gSelRegions) GatherRegion(ids, *r);
    return ids;
}

void PointDrag::MoveAll(const std::vector<std::string>& ids) {
    for (const auto& id : ids) {
        if (!flat_ && id != state_.gCoordPointID) continue;
        if (moved_.count(id)) continue;
        const auto p = FindPoint(id);
        if (p) Move(*p);
    }
}

void PointDrag::Move(Position& p) {
    moved_.insert(p.ID);
    Doc().changed.Mark(&p);
    const float oldX = p.x, oldY = p.y, oldZ = p.z;
    p.SetCoordinates(p.x + stepX_, p.y + stepY_, p.z);
    switch (p.ptype) {
        case PointKind::OnObject: MoveOnHost(p, oldX, oldY, oldZ); break;
        case PointKind::Flexible: SlideOnConstruction(p, p.Para2, oldX, oldY, oldZ); break;
        case PointKind::VerticalExtension: SlideVertical(p, oldX, oldY, oldZ); break;
        default: MoveBase(p); break;
    }
    CarryFollowers(p, p.x - oldX, p.y - oldY, p.z - oldZ);
}

// A point on an object whose host and one of whose figures are both selected moves with them;
// otherwise it slides along its host, and stays where it was when the host cannot take it.
void PointDrag::MoveOnHost(Position& p, float oldX, float oldY, float oldZ) {
    bool hostSelected = false, figureSelected = false;
    for (int32_t j = 1; j <= p.ParentNum; ++j) hostSelected = hostSelected || IsSelected(p.Parent(j));
    for (int32_t k = 1; k <= p.LinkNum; ++k) {
        const auto link = p.LinkObjs(k);
        figureSelected = figureSelected || (link && IsSelected(link->ID));
    }
    if (hostSelected && figureSelected) {
        MoveSelectionCopy(p.ID, stepX_, stepY_, 0);
        p.UpdateLinked1(p.x, p.y, p.z, 0);
        return;
    }
    if (!PointOnHost::Move(p)) p.SetCoordinates(oldX, oldY, oldZ);
}

// The cursor moving up raises the point by 0.05 a move, moving down lowers it; then it is put back
// on the normal of its polygon's plane.
void PointDrag::SlideVertical(Position& p, float oldX, float oldY, float oldZ) {
    p.SetCoordinates(oldX, oldY, oldZ);
    if (cursorY_ < state_.gLastMouseY) p.z += 0.05f;
    if (cursorY_ > state_.gLastMouseY) p.z -= 0.05f;
    state_.gLastMouseY = cursorY_;
    SlideOnConstruction(p, p.Para1, oldX, oldY, oldZ);
}

// The point goes to its foot on the line through its points LKID and LKID3, and distance (Para2 of
// a flexible point, Para1 of a vertical-extension one) to its distance from LKID; it goes back to
// where it was when either point is missing.
void PointDrag::SlideOnConstruction(Position& p, float& distance, float oldX, float oldY, float oldZ) {
    const auto foot = ProjectOnLine(p, p.LKID, p.LKID3);
    const auto base = FindPoint(p.LKID);
    if (!foot || !base) {
        p.SetCoordinates(oldX, oldY, oldZ);
        return;
    }
    p.CopyCoordinatesFrom(*foot);
    distance = Geometry::Distance(*base, p);
    p.StruUpdateLinked(p.x, p.y, p.z);
}

void PointDrag::MoveBase(Position& p) {
    MoveSelectionCopy(p.ID, stepX_, stepY_, 0);
    p.UpdateLinked(stepX_, stepY_, 0, 0);
    RebuildDependant(p);
}

// The flexible and vertical-extension points built on a moved base point are placed anew from
// their construction; one that cannot be placed stays where it is.
void PointDrag::RebuildDependant(const Position& base) {
    for (const auto& q : DependantPlacement::DependantsOf(base.ID)) {
        if (moved_.count(q->ID)) continue;
        const float oldX = q->x, oldY = q->y, oldZ = q->z;
        if (!DependantPlacement::Place(*q, state_.reported)) continue;
        Doc().changed.Mark(q);
        if (const auto helper = FindPoint(q->LKID3)) Doc().changed.Mark(helper);
        moved_.insert(q->ID);
        q->UpdateLinked(q->x - oldX, q->y - oldY, q->z - oldZ, 0);
    }
}

// Following points move by what their leader actually moved.
void PointDrag::CarryFollowers(const Position& leader, float dx, float dy, float dz) {
    for (int32_t j = 1; j <= leader.ChildNum; ++j) {
        const auto c = FindPoint(leader.Child(j));
        if (!c || c->ptype != PointKind::Following || moved_.count(c->ID)) continue;
        moved_.insert(c->ID);
        Doc().changed.Mark(c);
        c->SetCoordinates(c->x + dx, c->y + dy, c->z + dz);
        MoveSelectionCopy(c->ID, dx, dy, dz);
        c->UpdateLinked1(c->x, c->y, c->z, 0);
    }
}

void PointDrag::MoveSelectionCopy(const std::string& id, float dx, float dy, float dz) {
    const auto copy = ElementWithID(Doc().gSelPoints, id);
    if (copy) copy->SetCoordinates(copy->x + dx, copy->y + dy, copy->z + dz);
}

std::shared_ptr<Position> PointDrag::ProjectOnLine(const Position& p, const std::string& id1, const std::string& id2) {
    const auto a = FindPoint(id1), b = FindPoint(id2);
    if (!a || !b) return nullptr;
    return Geometry::ProjectOnSegment(p, *a, *b, 2);
}
