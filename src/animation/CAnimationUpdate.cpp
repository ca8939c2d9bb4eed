// The animation's step: collecting its points and moving them by translation, rotation or scaling;
// parameters step in CAnimationParameter.cpp.
#include "animation/CAnimation.h"

#include "animation/AnimationSweep.h"
#include "animation/PointOnHost.h"

#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/CircleKind.h"
#include "figures/PointKind.h"
#include "figures/Position.h"

#include <unordered_set>

namespace {

// A point an animation may move itself: a free point, or one lying on exactly one object. The
// others follow what they are built on.
bool Movable(const std::string& id) {
    const auto p = DocumentQueries::ElementWithID(Doc().gPoints, id);
    return p && (p->ptype == PointKind::Free || (p->ptype == PointKind::OnObject && p->ParentNum == 1));
}

// The document points an animation moves for an object, by their IDs, in the object's order: a
// point, a line's ends, a circle's centre and circle point with the points lying on it, the three
// points of a circle through or inscribed in them, a polygon's vertices; of the defining points only
// the movable ones.
std::vector<std::string> MovedPointsOf(const std::string& id) {
    const DocumentContainer& doc = Doc();
    std::vector<std::string> ids;
    const auto add = [&](const std::shared_ptr<Position>& p) {
        if (p && !p->ID.empty() && Movable(p->ID)) ids.push_back(p->ID);
    };
    const std::string tag = id.substr(0, 2);
    if (tag == "PT") {
        if (Movable(id)) ids.push_back(id);
    } else if (tag == "LN") {
        if (const auto line = DocumentQueries::ElementWithID(doc.gLines, id)) {
            add(line->pBegin);
            add(line->pEnd);
        }
    } else if (tag == "CR") {
        const auto circle = DocumentQueries::ElementWithID(doc.gCircles, id);
        if (circle && circle->CType == CircleKind::CentreAndPoint) {
            add(circle->StoredPCenter());
            add(circle->PCircleR);
            for (int32_t i = 1; i <= circle->StruPNum; ++i)
                if (const auto lying = circle->StruP(i); lying && !lying->ID.empty()) ids.push_back(lying->ID);
        } else if (circle && (circle->CType == CircleKind::ThreePoints || circle->CType == CircleKind::Inscribed)) {
            add(circle->PCircleR);
            add(circle->PCircleR2);
            if (circle->HasPCircleR3()) add(circle->PCircleR3());
        }
    } else if (tag == "RG") {
        if (const auto region = DocumentQueries::ElementWithID(doc.gRegions, id))
            for (int32_t i = 1; i <= region->PTNum(); ++i) add(region->Points(i));
    }
    return ids;
}

Position At(float x, float y, float z) {
    Position p;
    p.x = x;
    p.y = y;
    p.z = z;
    return p;
}

// The document's intersection and tangent points where they stand.
std::vector<CAnimation::KeptCrossing> CrossingsNow() {
    std::vector<CAnimation::KeptCrossing> kept;
    for (const auto& p : Doc().gPoints)
        if (p->ptype == PointKind::Intersection || p->ptype == PointKind::Tangent)
            kept.push_back({p->ID, p->x, p->y, p->z});
    return kept;
}

}  // namespace

void CAnimation::Init() {
    if (Kind() == AnimationKind::PointOnPath) return InitPath();
    // Collected aside: memory that runs out leaves the points as they were.
    std::vector<CollectedPoint> collected;
    std::vector<const Position*> points;
    std::unordered_set<std::string> taken;
    for (const std::string& object : Para2) {
        for (const std::string& id : MovedPointsOf(object)) {
            const auto point = DocumentQueries::ElementWithID(Doc().gPoints, id);
            if (!point || !taken.insert(id).second) continue;
            collected.push_back({id, point->x, point->y, point->z, {}});
            points.push_back(point.get());
        }
    }
    // Recorded together: a host's lying points are read once, however many of them are collected.
    std::vector<HostRecord> records = HostRecord::OfEach(points);
    for (size_t i = 0; i < collected.size(); ++i) collected[i].Host = std::move(records[i]);
    std::vector<KeptCrossing> crossings = collected.empty() ? std::vector<KeptCrossing>() : CrossingsNow();
    Points = std::move(collected);
    Crossings = std::move(crossings);
}

void CAnimation::PutCrossingsBack() const {
    DocumentContainer& doc = Doc();
    for (const KeptCrossing& kept : Crossings) {
        const auto p = DocumentQueries::ElementWithID(doc.gPoints, kept.ID);
        if (!p || (p->ptype != PointKind::Intersection && p->ptype != PointKind::Tangent)) continue;
        p->x = kept.x;
        p->y = kept.y;
        p->z = kept.z;
        doc.changed.Mark(p);
    }
}

void CAnimation::Update(int16_t runDirect) {
    const AnimationKind kind = Kind();
    if (kind == AnimationKind::Parameter) return UpdateParameter();
    if (kind == AnimationKind::PointOnPath) return UpdatePath(runDirect);
    if (kind == AnimationKind::Colouring) return UpdateColour();
    if (kind != AnimationKind::Translation && kind != AnimationKind::Rotation && kind != AnimationKind::Scaling) return;
    const int16_t start = StartStep(), end = EndStep();
    if (end == start) return;
    const float span = static_cast<float>(end - start);
    const float inc1 = (RangeTo1 - RangeFrom1) / span, inc2 = (RangeTo2 - RangeFrom2) / span,
                inc3 = (RangeTo3 - RangeFrom3) / span;
    const float r = static_cast<float>(runDirect);
    const bool inWindow = start <= Step && Step <= end;
    const bool moving = start < Step && Step <= end;
    // The scale after k window steps.
    const auto scale = [&](int32_t k) { return RangeFrom1 + static_cast<float>(k) * inc1; };
    DocumentContainer& doc = Doc();
    // A rotation turns about a centre point or an axis line; without either nothing moves.
    const bool aboutAxis = Para1.rfind("LN", 0) == 0;
    if (kind == AnimationKind::Rotation &&
        !(aboutAxis ? doc.gLines.Contains(Para1) : Para1.rfind("PT", 0) == 0 && doc.gPoints.Contains(Para1)))
        return;
    const auto turn = [&](const Position& p, float angle) {
        return aboutAxis ? p.RotL3D(Para1, angle) : p.RotateP(Para1, angle);
    };
    for (const CollectedPoint& collected : Points) {
        const auto point = DocumentQueries::ElementWithID(doc.gPoints, collected.ID);
        if (!point) continue;
        const Position initial = At(collected.InitX, collected.InitY, collected.InitZ);
        Position now = *point;
        if (Step <= 0) now = initial;
        if (Step > Steps) {
            if (kind == AnimationKind::Translation)
                now = At(initial.x + RangeTo1, initial.y + RangeTo2, initial.z + RangeTo3);
            else if (kind == AnimationKind::Rotation)
                now = turn(initial, RangeTo1);
            else
                now = initial.Zoom(RangeTo1);
        }
        const Position old = At(now.x, now.y, now.z);
        Position next = old;
        if (moving) {
            if (kind == AnimationKind::Translation) {
                next = At(old.x + r * inc1, old.y + r * inc2, old.z + r * inc3);
            } else if (kind == AnimationKind::Rotation) {
                next = turn(old, r * inc1);
            } else {
                // Forward from k - 1 to k, or back from k to k - 1.
                const int32_t k = Step - start;
                const float from = runDirect >= 0 ? scale(k - 1) : scale(k);
                const float to = runDirect >= 0 ? scale(k) : scale(k - 1);
                next = from == 0 ? initial.Zoom(to) : old.Zoom(to / from);
            }
        }
        point->x = next.x;
        point->y = next.y;
        point->z = next.z;
        doc.changed.Mark(point);
        if (!(inWindow || Step <= 0)) continue;
        // At step 0 a point on an object takes back what its host recorded of it at the start: worked
        // back from the place, the host's parameter would creep at every save after a run.
        if (Step <= 0 && collected.Host.PutBack()) continue;
        // A point on an object goes back onto its host, which records its new place there.
        if (point->ptype == PointKind::OnObject && PointOnHost::Move(*point)) continue;
        point->UpdateLinked2(old.x, old.y, old.z, next.x - old.x, next.y - old.y, next.z - old.z);
    }
    if (Points.empty()) return;
    if (Step <= 0) PutCrossingsBack();
    AnimationSweep::Run(*this);
    RecordLoci(true, runDirect);
}
