// Adding to the keyed collection of animation players.
#include "animation/CPlayers.h"

#include "common/VbError.h"

// Checks the whole animation list before it builds a player from it and files that under the key,
// so a short list or a null entry throws while the collection is still unchanged. Step, Steps and
// RunTimes keep their defaults.
std::shared_ptr<CPlayer> CPlayers::Add(const std::string& ID, int32_t Status, float PosX, float PosY,
                                            int32_t AniRunMode, int32_t AniNum,
                                            const std::vector<std::shared_ptr<CAnimation>>& anis,
                                            const std::string& key) {
    // Entry 0 counts towards the size: AniNum 2 needs three entries. With AniNum 0 or below, the
    // list is not looked at.
    if (AniNum > 0 && anis.size() < static_cast<size_t>(AniNum) + 1) throw SubscriptError();
    for (int32_t i = 1; i <= AniNum; ++i)
        RequireObject(anis[static_cast<size_t>(i)], "animation " + std::to_string(i) + " of player " + ID);
    auto player = std::make_shared<CPlayer>();
    player->ID = ID;
    player->Status = Status;
    player->PosX = PosX;
    player->PosY = PosY;
    player->AniRunMode = AniRunMode;
    player->AniNum = AniNum;
    for (int32_t i = 1; i <= AniNum; ++i) player->SetAnis(i, anis[static_cast<size_t>(i)]);
    KeyedCollection<CPlayer>::Add(player, key);
    return player;
}
