// Players for the tests: a player of a run mode and steps, a parameter stepping on it, and a
// translation of objects on it.
#pragma once

#include "animation/CPlayer.h"
#include "animation/CAnimation.h"
#include "document/DocumentContainer.h"

#include <memory>
#include <string>
#include <vector>

namespace PlayerTest {

inline std::shared_ptr<CPlayer> AddPlayer(const std::string& id, RunMode mode, int16_t steps) {
    auto player = Doc().gPlayers.Add(id, PlayerStatus::Stopped, 5, 80, static_cast<int32_t>(mode), 0, {}, id);
    player->Steps = steps;
    player->RunTimes = static_cast<int32_t>(steps) * 100;
    return player;
}

// The parameter named name from `from` to `to` over the player's run, at `from`.
inline std::shared_ptr<CAnimation> AddParameter(CPlayer& player, const std::string& id, const std::string& name,
                                                float from, float to) {
    auto a = std::make_shared<CAnimation>();
    a->ID = id;
    a->ACID = player.ID;
    a->AniType = static_cast<int32_t>(AnimationKind::Parameter);
    a->Para1 = name;
    a->RangeFrom1 = from;
    a->RangeTo1 = to;
    a->RangeTo2 = from;
    a->TimeTo = 1;
    a->Steps = player.Steps;
    player.AppendAnimation(a);
    return a;
}

// The objects moved by (dx, dy) over the player's run, their points collected.
inline std::shared_ptr<CAnimation> AddTranslation(CPlayer& player, const std::string& id,
                                                  std::vector<std::string> objects, float dx, float dy) {
    auto a = std::make_shared<CAnimation>();
    a->ID = id;
    a->ACID = player.ID;
    a->AniType = static_cast<int32_t>(AnimationKind::Translation);
    a->TimeTo = 1;
    a->RangeTo1 = dx;
    a->RangeTo2 = dy;
    a->Steps = player.Steps;
    a->Para2 = std::move(objects);
    a->Init();
    player.AppendAnimation(a);
    return a;
}

}  // namespace PlayerTest
