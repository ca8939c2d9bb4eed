// The sweep after an animation step, through the passes the drag's rebuild runs.
#include "animation/AnimationSweep.h"

#include "animation/CPlayer.h"
#include "animation/CAnimation.h"
#include "animation/LocusStart.h"
#include "document/DocumentContainer.h"
#include "graphs/CurveAnalyses.h"
#include "tools/ChangeRebuild.h"
#include "tools/DependentRebuild.h"

#include <algorithm>
#include <string>
#include <unordered_set>

void AnimationSweep::Run(const CAnimation& animation) {
    std::unordered_set<std::string> moved(animation.Para2.begin(), animation.Para2.end());
    if (!animation.Para1.empty()) moved.insert(animation.Para1);
    for (const CAnimation::CollectedPoint& p : animation.Points) moved.insert(p.ID);
    ChangeRebuild::UntilSettled([&] {
        DependentRebuild::Constructions();
        DependentRebuild::LyingPointsOf([&](const std::string& id) { return moved.contains(id); });
    });
}

void AnimationSweep::AfterSteps() {
    LocusStart::FromStepZero(0, true);
    CurveAnalyses::SampleAll();
    for (const auto& surface : Doc().gSurfaces) surface->GetPoints();
    // Points on curves follow the curves sampled again, and everything built on them with them.
    for (const auto& curve : Doc().gFunCurves)
        if (!curve->StruP.empty()) return ChangeRebuild::Run();
    ChangeRebuild::DerivedSurfaces();
}

void AnimationSweep::CollectAtStepZero() {
    for (const auto& player : Doc().gPlayers)
        for (int32_t i = 1; i <= player->AniNum; ++i) {
            const auto a = player->anis(i);
            if (!a || a->Step != 0) continue;
            const AnimationKind kind = a->Kind();
            if (kind == AnimationKind::Translation || kind == AnimationKind::Rotation || kind == AnimationKind::Scaling)
                a->Init();
        }
}
