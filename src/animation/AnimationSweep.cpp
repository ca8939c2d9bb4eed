// The sweep after an animation step, through the document's one re-derivation.
#include "animation/AnimationSweep.h"

#include "animation/CPlayer.h"
#include "animation/CAnimation.h"
#include "animation/CurvePointStarts.h"
#include "animation/LocusStart.h"
#include "animation/PointOnHost.h"
#include "animation/StepZeroWriting.h"
#include "document/DerivationOrder.h"
#include "document/DocumentContainer.h"

#include <string>
#include <vector>

void AnimationSweep::Run(const CAnimation& animation) {
    std::vector<std::string> moved(animation.Para2.begin(), animation.Para2.end());
    if (!animation.Para1.empty()) moved.push_back(animation.Para1);
    for (const CAnimation::CollectedPoint& p : animation.Points) moved.push_back(p.ID);
    // At step 0 the crossings put back are placed again, built on the moved points or not.
    if (animation.Step <= 0)
        for (const CAnimation::KeptCrossing& c : animation.Crossings) moved.push_back(c.ID);
    DerivationOrder::OfDocument().RederiveIDs(moved, true);
}

void AnimationSweep::AfterSteps() {
    LocusStart::FromStepZero(0, true);
    Resample();
    Doc().gFunCurves.analysed.unchecked = true;
}

void AnimationSweep::AfterTickOrSeek() {
    // Every player back at step 0: a driven point its step 0 placed on a curve as the run left it
    // stands at its start first, or the document would seem to stand off step 0.
    bool playersAtStepZero = true;
    for (const auto& player : Doc().gPlayers) playersAtStepZero = playersAtStepZero && player->Step == 0;
    if (playersAtStepZero) CurvePointStarts::PutDrivenAtStart();
    const bool atStepZero = CurvePointStarts::DocumentAtStepZero();
    if (atStepZero) CurvePointStarts::Arrive();
    AfterSteps();
    // The step's own recording took slot 0 before the points on curves were put back and placed.
    if (atStepZero)
        LocusStart::FromStepZero();
    else
        CurvePointStarts::Left();
}

void AnimationSweep::Resample() {
    DocumentContainer& d = Doc();
    std::vector<const void*> sampled;
    sampled.reserve(size_t(d.gNotes.count() + d.gFunCurves.count() + d.gSurfaces.count()));
    // Notes first: a computed one may name a parameter, and curves may name it.
    for (const auto& note : d.gNotes) sampled.push_back(note.get());
    for (const auto& curve : d.gFunCurves) sampled.push_back(curve.get());
    for (const auto& surface : d.gSurfaces) sampled.push_back(surface.get());
    // The surfaces and lines built on other objects are made again whatever moved, as parameters
    // their expressions read may have.
    const auto all = [&](const auto& collection) {
        for (const auto& object : collection) sampled.push_back(object.get());
    };
    all(d.gSectorSurfaces);
    all(d.gRibbonSurfaces);
    all(d.gSpheres);
    all(d.gRotationSurfaces);
    all(d.gExtrudedSurfaces);
    all(d.gIntersectionLines);
    DerivationOrder::OfDocument().Rederive(sampled, true);
}

namespace {

// A point a path step left off its host that no animation standing off step 0 drives any more (its
// animation or player went, or drives another point) goes back onto its host, the host recording it,
// as a reading of the text places it; what is built on it follows.
void ReturnStrandedPoints() {
    DocumentContainer& doc = Doc();
    std::vector<std::string> moved;
    for (const auto& p : doc.runMarked.Points()) {
        if (!p->LeftHost) continue;
        bool driven = false;
        for (const auto& player : doc.gPlayers)
            for (int32_t i = 1; i <= player->AniNum && !driven; ++i)
                if (const auto a = player->anis(i))
                    driven = a->Kind() == AnimationKind::PointOnPath && a->Para1 == p->ID && a->Step != 0;
        if (driven) continue;
        if (!PointOnHost::Move(*p)) p->LeftHost = false;
        doc.changed.Mark(p);
        moved.push_back(p->ID);
    }
    if (!moved.empty()) DerivationOrder::OfDocument().RederiveIDs(moved, true);
}

}  // namespace

void AnimationSweep::CollectAsRead() {
    const CPlayers& players = Doc().gPlayers;
    // Without a player only a point a run marked has anything to take.
    if (players.count() == 0 && Doc().runMarked.None()) return;
    ReturnStrandedPoints();
    CurvePointStarts::TakeEdits();
    if (players.count() == 0) return;
    const auto each = [&](auto&& visit) {
        for (const auto& player : players)
            for (int32_t i = 1; i <= player->AniNum; ++i)
                if (const auto a = player->anis(i)) visit(*a);
    };
    const auto movesPoints = [](const CAnimation& a) {
        const AnimationKind kind = a.Kind();
        return kind == AnimationKind::Translation || kind == AnimationKind::Rotation || kind == AnimationKind::Scaling;
    };
    bool startsAtStepZero = false;
    each([&](const CAnimation& a) {
        startsAtStepZero = startsAtStepZero ||
                           (a.Step == 0 && (movesPoints(a) || a.Kind() == AnimationKind::PointOnPath));
    });
    // The animations standing at step 0 take their points where an edit put them, as every other
    // animation puts them at its own step 0: a place a run gives a point is no start.
    if (startsAtStepZero) {
        StepZeroWriting othersAtStepZero(StepZeroWriting::Scope::OffStepZero);
        each([&](CAnimation& a) {
            if (a.Step == 0 && movesPoints(a)) a.Init();
            if (a.PathPointMovedAtStepZero()) a.InitPath();
        });
        othersAtStepZero.Restore();
    }
    // A colour set by hand on what a colouring standing at step 0 colours gives way to its step-0
    // colour, the one the text holds.
    each([](CAnimation& a) {
        if (a.Kind() == AnimationKind::Colouring && a.PathOrColourOffStepZero()) a.UpdateColour();
    });
    StepZeroWriting atStepZero;
    each([](CAnimation& a) {
        if (a.Kind() != AnimationKind::PointOnPath) a.Init();
        // Step 0 put a driven point elsewhere than its start (an edit off step 0 moved its host): it
        // starts from there, as a reading of the text starts it.
        else if (a.PathOrColourOffStepZero()) a.InitPath();
    });
    atStepZero.Restore();
}
