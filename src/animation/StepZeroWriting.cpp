// Putting the animations at step 0 for a write, and everything back after it.
#include "animation/StepZeroWriting.h"

#include "animation/CPlayer.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"

#include <new>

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

void StepZeroWriting::PutBack() noexcept {
    kept_.PutBack();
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
    for (const auto& line : doc.gLines) doc.changed.Mark(line);
    for (const auto& circle : doc.gCircles) doc.changed.Mark(circle);
    for (const auto& arc : doc.gArcs) doc.changed.Mark(arc);
    for (const auto& region : doc.gRegions) doc.changed.Mark(region);
}

void StepZeroWriting::KeepEverything() {
    kept_.KeepDocument();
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
