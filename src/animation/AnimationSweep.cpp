// The sweep after an animation step, through the passes the drag's rebuild runs.
#include "animation/AnimationSweep.h"

#include "animation/CAnimation.h"
#include "tools/DependentRebuild.h"

#include <algorithm>
#include <string>
#include <unordered_set>

void AnimationSweep::Run(const CAnimation& animation) {
    DependentRebuild::PerpendicularAndImageLines();
    DependentRebuild::ParallelLines();
    DependentRebuild::ConstructedPoints();
    DependentRebuild::TransformedCircles();
    DependentRebuild::Arcs();
    DependentRebuild::TransformedRegions();
    DependentRebuild::BisectorLines();
    DependentRebuild::IntersectionPoints();
    DependentRebuild::TangentPoints();
    std::unordered_set<std::string> moved(animation.Para2.begin(), animation.Para2.end());
    if (!animation.Para1.empty()) moved.insert(animation.Para1);
    for (const CAnimation::CollectedPoint& p : animation.Points) moved.insert(p.ID);
    DependentRebuild::LyingPointsOf([&](const std::string& id) { return moved.contains(id); });
}
