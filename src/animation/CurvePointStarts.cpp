// Where the points lying on function curves stood when a run left step 0.
#include "animation/CurvePointStarts.h"

#include "animation/CPlayer.h"
#include "animation/StepZeroWriting.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/PointKind.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// The points lying on function curves that no animation drives along a path: a driven point stands at
// step 0 where its animation starts it (CAnimation::Start), which its own edits move.
class CurvePoints {
public:
    CurvePoints() {
        for (const auto& player : Doc().gPlayers)
            for (int32_t i = 1; i <= player->AniNum; ++i)
                if (const auto a = player->anis(i); a && a->Kind() == AnimationKind::PointOnPath) {
                    driven_.insert(a->Para1);
                    if (a->Step <= 0 && a->Start.ID == a->Para1) startsAtStepZero_.push_back(a.get());
                }
    }

    static bool OnCurve(const Position& p) {
        return p.ptype == PointKind::OnObject && p.ParentNum >= 1 && p.Parent(1).starts_with("C2");
    }

    bool Contains(const Position& p) const { return OnCurve(p) && !driven_.contains(p.ID); }

    // The animations driving a point along a path that stand at step 0, where they start it.
    const std::vector<const CAnimation*>& StartingAtStepZero() const { return startsAtStepZero_; }

private:
    std::unordered_set<std::string> driven_;
    std::vector<const CAnimation*> startsAtStepZero_;
};

// Puts the point at the place; whether it moved.
bool PutAt(Position& p, float x, float y, float z) {
    if (p.x == x && p.y == y && p.z == z) return false;
    p.SetCoordinates(x, y, z);
    return true;
}

// Whether the document stands at step 0, when TakeEdits asks.
enum class Standing { AtStepZero, OffStepZero, Unasked };

// Asking whether the document stands off step 0 reads every point the animations collected, a look-up
// each; a pass over the document's points costs about this many points a look-up.
constexpr size_t kPointsPerLookup = 32;

// Answered at once where that costs less than a pass over the points; else left to the pass, which asks
// only when it meets a point with no start.
Standing StandingForEdits() {
    const DocumentContainer& doc = Doc();
    if (doc.gPlayers.count() == 0) return Standing::AtStepZero;
    size_t lookups = 0;
    for (const auto& player : doc.gPlayers) {
        if (player->Step != 0) return Standing::OffStepZero;
        for (int32_t i = 1; i <= player->AniNum; ++i)
            if (const auto a = player->anis(i)) lookups += 1 + a->Points.size();
    }
    if (lookups * kPointsPerLookup > size_t(doc.gPoints.count())) return Standing::Unasked;
    return StepZeroWriting::Needed() ? Standing::OffStepZero : Standing::AtStepZero;
}

// The point starts from where it stands.
void StartHere(Position& p) {
    p.RunStart = p.RunLeft = std::array<float, 3>{p.x, p.y, p.z};
    Doc().runMarked.Add(p.ID);
}

}  // namespace

namespace CurvePointStarts {

bool DocumentAtStepZero() {
    for (const auto& player : Doc().gPlayers)
        if (player->Step != 0) return false;
    return !StepZeroWriting::Needed();
}

bool AnyAwayFromStart() {
    DocumentContainer& doc = Doc();
    if (doc.runMarked.None()) return false;
    const CurvePoints onCurves;
    for (const auto& p : doc.runMarked.Points())
        if (p->RunStart && onCurves.Contains(*p) && *p->RunStart != std::array<float, 3>{p->x, p->y, p->z}) return true;
    return false;
}

void Keep() {
    const CurvePoints onCurves;
    for (const auto& p : Doc().gPoints)
        if (onCurves.Contains(*p)) StartHere(*p);
}

void BeforeStep() {
    if (DocumentAtStepZero())
        Keep();
    else
        TakeEdits();
}

void Left() {
    for (const auto& p : Doc().gPoints)
        if (p->RunStart) p->RunLeft = std::array<float, 3>{p->x, p->y, p->z};
}

void TakeEdits() {
    DocumentContainer& doc = Doc();
    const CurvePoints onCurves;
    const Standing standing = StandingForEdits();
    // At step 0 a point with no start keeps none: only those with a start, which the document lists,
    // are looked at, so that such a push costs what the runs marked.
    if (standing == Standing::AtStepZero) {
        for (const auto& p : doc.runMarked.Points())
            if (p->RunStart && onCurves.Contains(*p) && p->RunLeft != std::array<float, 3>{p->x, p->y, p->z})
                StartHere(*p);
        return;
    }
    std::optional<bool> offStepZero;
    if (standing == Standing::OffStepZero) offStepZero = true;
    for (const auto& p : doc.gPoints) {
        if (!onCurves.Contains(*p)) continue;
        if (p->RunStart) {
            if (p->RunLeft == std::array<float, 3>{p->x, p->y, p->z}) continue;
        } else {
            // Every player stands at step 0 here.
            if (!offStepZero) offStepZero = StepZeroWriting::Needed();
            if (!*offStepZero) continue;
        }
        StartHere(*p);
    }
}

namespace {

// A driven point lying on a curve stands at its animation's start: the animation's step 0 put it
// there, but placed on the curve as the run left it, from which the curve of step 0 takes it elsewhere.
bool PutDrivenAtStart(const CurvePoints& onCurves) {
    bool moved = false;
    for (const CAnimation* a : onCurves.StartingAtStepZero()) {
        const auto p = DocumentQueries::ElementWithID(Doc().gPoints, a->Para1);
        if (p && CurvePoints::OnCurve(*p)) moved = PutAt(*p, a->Start.InitX, a->Start.InitY, a->Start.InitZ) || moved;
    }
    return moved;
}

}  // namespace

bool PutDrivenAtStart() { return PutDrivenAtStart(CurvePoints()); }

bool PutBack() {
    bool moved = false;
    const CurvePoints onCurves;
    for (const auto& p : Doc().gPoints) {
        if (!p->RunStart || !onCurves.Contains(*p)) continue;
        const auto& [x, y, z] = *p->RunStart;
        moved = PutAt(*p, x, y, z) || moved;
    }
    return PutDrivenAtStart(onCurves) || moved;
}

void Arrive() {
    PutBack();
    for (const auto& p : Doc().gPoints) {
        p->RunStart.reset();
        p->RunLeft.reset();
    }
}

}  // namespace CurvePointStarts
