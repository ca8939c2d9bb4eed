// Keeping objects' values aside and putting them back.
#include "animation/KeptValues.h"

#include "document/DocumentContainer.h"

#include <type_traits>
#include <utility>

namespace {

// A pointer that does not own its object; making one allocates nothing.
template <class Object>
std::shared_ptr<Object> Unowned(Object* object) {
    // The aliasing constructor with an empty owner gives a pointer with no control block. It lets
    // Keep share KeepWithOwn with the document's collections, but it does not prolong the object's
    // life.
    return std::shared_ptr<Object>(std::shared_ptr<Object>(), object);
}

// The points an object owns, each to keep: none unless one of these below.
template <class Object, class Keep>
void ForOwnPoints(const Object&, Keep&&) {}

// Slots are counted from 1 and may be null; the callback in KeepWithOwn skips the null ones, so no
// check is needed here.
template <class Figure, class Keep>
void ForLyingPoints(const Figure& figure, Keep&& keep) {
    for (int32_t k = 1; k <= figure.StruPNum; ++k) keep(figure.StruP(k));
}

template <class Keep>
void ForOwnPoints(const CLine& line, Keep&& keep) {
    keep(line.pBegin);
    keep(line.pEnd);
    ForLyingPoints(line, keep);
}

template <class Keep>
void ForOwnPoints(const CCircle& circle, Keep&& keep) {
    keep(circle.StoredPCenter());
    keep(circle.PCircleR);
    keep(circle.PCircleR2);
    // The third radius point is asked for only when the circle has one.
    if (circle.HasPCircleR3()) keep(circle.PCircleR3());
    ForLyingPoints(circle, keep);
}

template <class Keep>
void ForOwnPoints(const CArc& arc, Keep&& keep) {
    keep(arc.StoredCenter());
    keep(arc.pBegin);
    keep(arc.pEnd);
    keep(arc.pMid());
    ForLyingPoints(arc, keep);
}

template <class Keep>
void ForOwnPoints(const CRegion& region, Keep&& keep) {
    for (int32_t k = 1; k <= region.PTNum(); ++k) keep(region.Points(k));
    ForLyingPoints(region, keep);
}

template <class Keep>
void ForOwnPoints(const CFunCurve& curve, Keep&& keep) {
    for (const auto& lying : curve.StruP) keep(lying);
}

template <class Keep>
void ForOwnPoints(const CSectorSurface& sector, Keep&& keep) {
    for (const auto& p : sector.OutlinePoints()) keep(p);
}

template <class Keep>
void ForOwnPoints(const CRibbonSurface& ribbon, Keep&& keep) {
    for (const auto& p : ribbon.EdgePoints1()) keep(p);
    for (const auto& p : ribbon.EdgePoints2()) keep(p);
}

// The values are moved out, so a second call would assign moved-from values. Each object is
// assigned in place, so pointers to it held elsewhere stay valid. An empty list is fine: front()
// stands only inside decltype, which is not evaluated.
template <class Kept>
void PutEachBack(std::vector<Kept>& kept) noexcept {
    using Object = std::remove_reference_t<decltype(*kept.front().object)>;
    static_assert(std::is_nothrow_move_assignable_v<Object>, "putting a value back must not allocate");
    for (auto& k : kept) *k.object = std::move(k.value);
}

}  // namespace

// The object's own value and the values of its points are kept as separate entries, because the
// object reaches its points through pointers and a point can be moved without the object itself
// changing. The object must not be null; its points may be.
template <class Object>
void KeptValues::KeepWithOwn(const std::shared_ptr<Object>& object) {
    std::get<std::vector<Kept<Object>>>(values_).push_back({object, *object});
    ForOwnPoints(*object, [this](const std::shared_ptr<Position>& point) {
        if (point) std::get<std::vector<Kept<Position>>>(values_).push_back({point, *point});
    });
}

template <class Collection>
void KeptValues::KeepEach(const Collection& objects) {
    for (const auto& object : objects) KeepWithOwn(object);
}

// The kind must match the real type behind the pointer, since the casts from void* check nothing.
// A figure and its construction arrive with the same address, so whichever comes first is kept and
// the other is dropped by kept_.
void KeptValues::Keep(OrderedKind kind, void* object) {
    if (!object || !kept_.insert(object).second) return;
    switch (kind) {
        case OrderedKind::Point: return KeepWithOwn(Unowned(static_cast<Position*>(object)));
        case OrderedKind::Line:
        case OrderedKind::LineConstruction: return KeepWithOwn(Unowned(static_cast<CLine*>(object)));
        case OrderedKind::Circle:
        case OrderedKind::CircleConstruction: return KeepWithOwn(Unowned(static_cast<CCircle*>(object)));
        case OrderedKind::Arc:
        case OrderedKind::ArcConstruction: return KeepWithOwn(Unowned(static_cast<CArc*>(object)));
        case OrderedKind::Region:
        case OrderedKind::RegionConstruction: return KeepWithOwn(Unowned(static_cast<CRegion*>(object)));
        case OrderedKind::FunCurve: return KeepWithOwn(Unowned(static_cast<CFunCurve*>(object)));
        case OrderedKind::Surface: return KeepWithOwn(Unowned(static_cast<CSurface*>(object)));
        case OrderedKind::Note: return KeepWithOwn(Unowned(static_cast<CNote*>(object)));
        case OrderedKind::Sector: return KeepWithOwn(Unowned(static_cast<CSectorSurface*>(object)));
        case OrderedKind::Ribbon: return KeepWithOwn(Unowned(static_cast<CRibbonSurface*>(object)));
        case OrderedKind::Sphere: return KeepWithOwn(Unowned(static_cast<CSphere*>(object)));
        case OrderedKind::RotationSurface: return KeepWithOwn(Unowned(static_cast<CRotationSurface*>(object)));
        case OrderedKind::ExtrudedSurface: return KeepWithOwn(Unowned(static_cast<CExtrudedSurface*>(object)));
        case OrderedKind::IntersectionLine: return KeepWithOwn(Unowned(static_cast<CIntersectionLine*>(object)));
        case OrderedKind::Count: return;
    }
}

// Does not consult kept_, so a point reached both through gPoints and through a figure is kept
// twice. Both copies are taken in the same pass and hold the same value, so the order in which
// they go back does not matter.
void KeptValues::KeepDocument() {
    const DocumentContainer& doc = Doc();
    KeepEach(doc.gPoints);
    KeepEach(doc.gLines);
    KeepEach(doc.gCircles);
    KeepEach(doc.gArcs);
    KeepEach(doc.gRegions);
    KeepEach(doc.gIntersectionLines);
    KeepEach(doc.gNotes);
    KeepEach(doc.gFunCurves);
    KeepEach(doc.gSurfaces);
    KeepEach(doc.gSectorSurfaces);
    KeepEach(doc.gRibbonSurfaces);
    KeepEach(doc.gSpheres);
    KeepEach(doc.gRotationSurfaces);
    KeepEach(doc.gExtrudedSurfaces);
    KeepLocusStarts();
}

void KeptValues::KeepAnimations() {
    for (const auto& player : Doc().gPlayers) {
        KeptPlayer& kept = players_.emplace_back(KeptPlayer{player, player->AniNum, {}});
        for (int32_t i = 1; i <= player->AniNum; ++i) {
            const auto animation = player->anis(i);
            // Null slots are stored too, so that slot i always sits at index i - 1 and goes back
            // to its own number. The shared pointer keeps an animation alive even if the player
            // drops it meanwhile.
            kept.animations.push_back(animation);
            // An animation found in more than one slot has its value kept once, while every slot
            // still remembers it.
            if (animation && kept_.insert(animation.get()).second) KeepWithOwn(animation);
        }
    }
    KeepLocusStarts();
}

void KeptValues::KeepLocusStarts() {
    for (const auto& locus : Doc().gLoci) {
        const auto slot0 = locus->Points.empty() ? nullptr : locus->Points[0];
        // With no slot 0 the coordinates are stored as 0 and PutBack does not use them.
        loci_.push_back({locus, locus->PTNum, slot0, slot0 ? slot0->x : 0, slot0 ? slot0->y : 0, slot0 ? slot0->z : 0});
    }
}

void KeptValues::PutBack() noexcept {
    // A point put back with a mark a run left may have dropped out of the document's list since.
    for (const Kept<Position>& kept : std::get<std::vector<Kept<Position>>>(values_))
        if (RunMarkedPoints::Marked(kept.value)) Doc().runMarked.Lost();
    // Must come after the loop above, which reads the run marks from the kept values: this step
    // moves those values away.
    std::apply([](auto&... kept) { (PutEachBack(kept), ...); }, values_);
    // The lists only ever had entries set within their length, so setting them again grows nothing.
    for (KeptPlayer& kept : players_) {
        for (size_t i = 0; i < kept.animations.size(); ++i)
            kept.object->SetAnis(static_cast<int32_t>(i + 1), std::move(kept.animations[i]));
        // Slots filled past the kept number are not cleared here; setting AniNum back puts them
        // outside the loops that run from 1 to AniNum.
        kept.object->AniNum = kept.aniNum;
    }
    for (KeptLocus& kept : loci_) {
        kept.object->PTNum = kept.ptNum;
        if (kept.object->Points.empty()) continue;
        // The pointer goes back first, then the place, since either may have changed: the slot may
        // hold another point now, or the same point may have been moved. A kept null empties the
        // slot again.
        kept.object->Points[0] = kept.slot0;
        if (kept.slot0) kept.slot0->SetCoordinates(kept.x, kept.y, kept.z);
    }
}
