// Putting the animations at step 0 for a write, and everything back after it.
#include "animation/StepZeroWriting.h"

#include "animation/AnimationSweep.h"
#include "animation/CPlayer.h"
#include "animation/CurvePointStarts.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"

#include <new>

namespace {

bool MovesPoints(const CAnimation& a) {
    const AnimationKind kind = a.Kind();
    return (kind == AnimationKind::Translation || kind == AnimationKind::Rotation || kind == AnimationKind::Scaling) &&
           !a.Points.empty();
}

// A parameter whose value is not the minimum its record writes.
bool ParameterOffStepZero(const CAnimation& a) {
    return a.Kind() == AnimationKind::Parameter && a.RangeTo2 != a.RangeFrom1;
}

template <class Visit>
void ForEachAnimation(Visit&& visit) {
    for (const auto& player : Doc().gPlayers)
        for (int32_t i = 1; i <= player->AniNum; ++i)
            if (const auto a = player->anis(i)) visit(*a);
}

// Whether the animation stands off step 0 itself, which the scope OffStepZero puts there.
bool OffItsStepZero(const CAnimation& a) {
    return ParameterOffStepZero(a) || (a.Kind() != AnimationKind::Parameter && a.Step != 0);
}

}  // namespace

bool StepZeroWriting::Needed(Scope scope) {
    bool needed = false;
    ForEachAnimation([&](const CAnimation& a) {
        if (scope == Scope::OffStepZero) {
            needed = needed || OffItsStepZero(a);
            return;
        }
        if (a.PathOrColourOffStepZero() || ParameterOffStepZero(a)) needed = true;
        if (needed || !MovesPoints(a)) return;
        if (a.Step != 0) needed = true;
        for (const CAnimation::CollectedPoint& c : a.Points) {
            const auto p = DocumentQueries::ElementWithID(Doc().gPoints, c.ID);
            if (p && (p->x != c.InitX || p->y != c.InitY || p->z != c.InitZ)) needed = true;
        }
    });
    return needed;
}

StepZeroWriting::StepZeroWriting(Scope scope) {
    if (!Needed(scope) && !CurvePointStarts::AnyAwayFromStart()) return;
    KeepEverything();
    active_ = true;
    try {
        ApplyStepZero(scope);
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

void StepZeroWriting::PutBack() noexcept {
    if (kept_) kept_->PutBack();
    size_t index = 0;
    ForEachAnimation([&](CAnimation& a) {
        if (index == steps_.size()) return;
        KeptStep& kept = steps_[index++];
        if (!kept.applied) return;
        a.Step = kept.step;
        a.Left = kept.left;
        a.RangeTo2 = kept.value;
        a.Note = std::move(kept.note);
    });
}

// What step 0 moved and what went back is written again at the next snapshot.
void StepZeroWriting::MarkMoved() {
    DocumentContainer& doc = Doc();
    for (const auto& p : doc.gPoints) doc.changed.Mark(p);
    for (const auto& line : doc.gLines) doc.changed.Mark(line);
    for (const auto& circle : doc.gCircles) doc.changed.Mark(circle);
    for (const auto& arc : doc.gArcs) doc.changed.Mark(arc);
    for (const auto& region : doc.gRegions) doc.changed.Mark(region);
}

void StepZeroWriting::KeepEverything() {
    kept_.emplace().KeepDocument();
    ForEachAnimation([&](const CAnimation& a) { steps_.push_back({a.Step, a.Left, a.RangeTo2, a.Note}); });
}

// As the records are written: players in order, each animation from the first. A parameter at its
// minimum reaches what reads it, as a seek to step 0 does: what stands on a curve is written where it
// stood when the run left step 0, or where the curve of the text puts it.
void StepZeroWriting::ApplyStepZero(Scope scope) {
    bool parameterMoved = false;
    size_t index = 0;
    ForEachAnimation([&](CAnimation& a) {
        KeptStep& kept = steps_[index++];
        if (scope == Scope::OffStepZero && !OffItsStepZero(a)) return;
        kept.applied = true;
        if (ParameterOffStepZero(a)) {
            a.Step = 0;
            a.Update(1);
            parameterMoved = true;
        }
        a.PathOrColourAtStepZero();
        if (!MovesPoints(a)) return;
        a.Step = 0;
        a.Update(1);
    });
    const bool pointsBack = CurvePointStarts::PutBack();
    if (parameterMoved || pointsBack) AnimationSweep::Resample();
}
