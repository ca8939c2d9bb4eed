// The keyed collection of animation players: all players of the document, or the selected ones.
#pragma once

#include "animation/CPlayer.h"
#include "animation/CAnimation.h"
#include "common/KeyedCollection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CPlayers : public KeyedCollection<CPlayer> {
public:
    // Makes a new player holding the very animations 1 to AniNum of anis (entry 0 unused), adds it
    // under key (no key when empty) and returns it. A missing entry fails; nothing is added then.
    std::shared_ptr<CPlayer> Add(const std::string& ID, int32_t Status, float PosX, float PosY, int32_t AniRunMode,
                                     int32_t AniNum, const std::vector<std::shared_ptr<CAnimation>>& anis,
                                     const std::string& key);
};
