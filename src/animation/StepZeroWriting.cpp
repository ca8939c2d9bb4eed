// Putting the animations at step 0 for a write, and everything back after it.
#include "animation/StepZeroWriting.h"

#include "animation/CPlayer.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"

#include <new>
#include <type_traits>
#include <utility>

namespace {

bool MovesPoints(const CAnimation& a) {
    const AnimationKind kind = a.Kind();
    return (kind == AnimationKind::Translation || kind == AnimationKind::Rotation || kind == AnimationKind::Scaling) &&
           !a.Points.empty();
}

template <class Visit>
void ForEachAnimation(Visit&& visit) {
    for (const auto& player : Doc().gPlayers)
        for (int32_t i = 1; i <= player->AniNum; ++i)
            if (const auto a = player->anis(i)) visit(*a);
}

}  // namespace

bool StepZeroWriting::Needed() {
    bool needed = false;
    ForEachAnimation([&](const CAnimation& a) {
        if (a.PathOrColourOffStepZero()) needed = true;
        if (needed || !MovesPoints(a)) return;
        if (a.Step != 0) needed = true;
        for (const CAnimation::CollectedPoint& c : a.Points) {
            const auto p = DocumentQueries::ElementWithID(Doc().gPoints, c.ID);
            if (p && (p->x != c.InitX || p->y != c.InitY || p->z != c.InitZ)) needed = true;
        }
    });
    return needed;
}

StepZeroWriting::StepZeroWriting() {
    if (!Needed()) return;
    KeepEverything();
    active_ = true;
    try {
        ApplyStepZero();
    } catch (...) {
        PutBack();
        active_ = false;
        Doc().changed.MarkAll();
        throw;
    }
}

StepZeroWriting::~StepZeroWriting() {
    if (!active_) return;
    PutBack();
    Doc().changed.MarkAll();
}

void StepZeroWriting::Restore() {
    if (!active_) return;
    PutBack();
    active_ = false;
    try {
        MarkMoved();
    } catch (const std::bad_alloc&) {
        Doc().changed.MarkAll();
    }
}

namespace {

template <class Kept>
void MoveBack(std::vector<Kept>& kept) noexcept {
    using Figure = std::remove_reference_t<decltype(*kept.front().object)>;
    static_assert(std::is_nothrow_move_assignable_v<Figure>, "putting a value back must not allocate");
    for (auto& k : kept) *k.object = std::move(k.value);
}

}  // namespace

void StepZeroWriting::PutBack() noexcept {
    MoveBack(lines_);
    MoveBack(circles_);
    MoveBack(arcs_);
    MoveBack(regions_);
    MoveBack(intersectionLines_);
    MoveBack(notes_);
    MoveBack(curves_);
    MoveBack(surfaces_);
    MoveBack(sectors_);
    MoveBack(ribbons_);
    MoveBack(spheres_);
    MoveBack(rotationSurfaces_);
    MoveBack(extrudedSurfaces_);
    MoveBack(positions_);
    for (auto& kept : loci_) {
        kept.object->PTNum = kept.ptNum;
        if (kept.object->Points.empty()) continue;
        kept.object->Points[0] = kept.slot0;
        if (kept.slot0) kept.slot0->SetCoordinates(kept.x, kept.y, kept.z);
    }
    size_t index = 0;
    ForEachAnimation([&](CAnimation& a) {
        if (index == steps_.size()) return;
        a.Step = steps_[index].step;
        a.Left = steps_[index++].left;
    });
}

// What step 0 moved and what went back is written again at the next snapshot.
void StepZeroWriting::MarkMoved() {
    DocumentContainer& doc = Doc();
    for (const auto& p : doc.gPoints) doc.changed.Mark(p);
    for (const auto& kept : lines_) doc.changed.Mark(kept.object);
    for (const auto& kept : circles_) doc.changed.Mark(kept.object);
    for (const auto& kept : arcs_) doc.changed.Mark(kept.object);
    for (const auto& kept : regions_) doc.changed.Mark(kept.object);
}

void StepZeroWriting::KeepPosition(const std::shared_ptr<Position>& p) {
    if (p) positions_.push_back({p, *p});
}

void StepZeroWriting::KeepEverything() {
    const DocumentContainer& doc = Doc();
    for (const auto& p : doc.gPoints) KeepPosition(p);
    for (const auto& line : doc.gLines) {
        lines_.push_back({line, *line});
        KeepPosition(line->pBegin);
        KeepPosition(line->pEnd);
        for (int32_t k = 1; k <= line->StruPNum; ++k) KeepPosition(line->StruP(k));
    }
    for (const auto& circle : doc.gCircles) {
        circles_.push_back({circle, *circle});
        KeepPosition(circle->StoredPCenter());
        KeepPosition(circle->PCircleR);
        KeepPosition(circle->PCircleR2);
        if (circle->HasPCircleR3()) KeepPosition(circle->PCircleR3());
        for (int32_t k = 1; k <= circle->StruPNum; ++k) KeepPosition(circle->StruP(k));
    }
    for (const auto& arc : doc.gArcs) {
        arcs_.push_back({arc, *arc});
        KeepPosition(arc->StoredCenter());
        KeepPosition(arc->pBegin);
        KeepPosition(arc->pEnd);
        KeepPosition(arc->pMid());
        for (int32_t k = 1; k <= arc->StruPNum; ++k) KeepPosition(arc->StruP(k));
    }
    for (const auto& region : doc.gRegions) {
        regions_.push_back({region, *region});
        for (int32_t k = 1; k <= region->PTNum(); ++k) KeepPosition(region->Points(k));
        for (int32_t k = 1; k <= region->StruPNum; ++k) KeepPosition(region->StruP(k));
    }
    for (const auto& line : doc.gIntersectionLines) intersectionLines_.push_back({line, *line});
    for (const auto& note : doc.gNotes) notes_.push_back({note, *note});
    for (const auto& curve : doc.gFunCurves) curves_.push_back({curve, *curve});
    for (const auto& surface : doc.gSurfaces) surfaces_.push_back({surface, *surface});
    for (const auto& sector : doc.gSectorSurfaces) {
        sectors_.push_back({sector, *sector});
        for (const auto& p : sector->OutlinePoints()) KeepPosition(p);
    }
    for (const auto& ribbon : doc.gRibbonSurfaces) {
        ribbons_.push_back({ribbon, *ribbon});
        for (const auto& p : ribbon->EdgePoints1()) KeepPosition(p);
        for (const auto& p : ribbon->EdgePoints2()) KeepPosition(p);
    }
    for (const auto& sphere : doc.gSpheres) spheres_.push_back({sphere, *sphere});
    for (const auto& surface : doc.gRotationSurfaces) rotationSurfaces_.push_back({surface, *surface});
    for (const auto& surface : doc.gExtrudedSurfaces) extrudedSurfaces_.push_back({surface, *surface});
    for (const auto& locus : doc.gLoci) {
        const auto slot0 = locus->Points.empty() ? nullptr : locus->Points[0];
        loci_.push_back({locus, locus->PTNum, slot0, slot0 ? slot0->x : 0, slot0 ? slot0->y : 0, slot0 ? slot0->z : 0});
    }
    ForEachAnimation([&](const CAnimation& a) { steps_.push_back({a.Step, a.Left}); });
}

// As the records are written: players in order, each animation from the first.
void StepZeroWriting::ApplyStepZero() {
    ForEachAnimation([&](CAnimation& a) {
        a.PathOrColourAtStepZero();
        if (!MovesPoints(a)) return;
        a.Step = 0;
        a.Update(1);
    });
}
