// Walking a player to a step chosen by hand.
#include "animation/PlayerSeek.h"

#include "animation/AnimationSweep.h"
#include "animation/CPlayer.h"
#include "animation/CurvePointStarts.h"
#include "document/DocumentContainer.h"

#include <algorithm>

namespace {

// Every animation, the last first, at the step in the direction given.
void ApplyAll(CPlayer& player, int32_t step, int16_t direction) {
    player.RunDirect = direction;
    for (int32_t i = player.AniNum; i >= 1; --i) {
        const auto animation = player.anis(i);
        if (!animation) continue;
        animation->Step = static_cast<int16_t>(step);
        animation->Update(direction);
    }
}

// The animations' steps without applying them: a step back leaves them one below the step applied.
void SetSteps(CPlayer& player, int32_t step) {
    for (int32_t i = 1; i <= player.AniNum; ++i)
        if (const auto animation = player.anis(i)) animation->Step = static_cast<int16_t>(step);
}

// Parameters, points on paths and colourings depend on the step alone: after a step back they are
// applied at the step reached, which the back steps left them one above.
void ApplyStepOnly(CPlayer& player) {
    for (int32_t i = player.AniNum; i >= 1; --i) {
        const auto animation = player.anis(i);
        if (!animation) continue;
        const AnimationKind kind = animation->Kind();
        if (kind == AnimationKind::Parameter || kind == AnimationKind::PointOnPath || kind == AnimationKind::Colouring)
            animation->Update(-1);
    }
}

}  // namespace

namespace PlayerSeek {

void Seek(CPlayer& player, int32_t step) {
    const int32_t steps = std::max<int16_t>(player.Steps, 1);
    const int32_t target = std::clamp(step, 0, steps);
    if (player.Step == target) return;
    Doc().changed.Mark(&player);
    CurvePointStarts::BeforeStep();
    // Step 0 puts every collected point back where it started.
    if (player.Step < 0 || player.Step > steps) {
        ApplyAll(player, 0, -1);
        player.Step = 0;
    }
    while (player.Step < target) {
        ++player.Step;
        ApplyAll(player, player.Step, 1);
    }
    // A step back applied at k takes the points from step k to step k - 1.
    const bool back = player.Step > target;
    while (player.Step > target) {
        ApplyAll(player, player.Step, -1);
        --player.Step;
        SetSteps(player, player.Step);
    }
    // Step 0 puts the collected points at their start, as a tick going back does: a point moved
    // mid-run does not keep its move there.
    if (back && target == 0) ApplyAll(player, 0, -1);
    if (back) ApplyStepOnly(player);
    // As after a tick: curves, graphs and what is built on the moved points follow.
    AnimationSweep::AfterTickOrSeek();
}

}  // namespace PlayerSeek
