// Walks over the animations the players hold.
#pragma once

#include "animation/CPlayer.h"
#include "document/DocumentContainer.h"

namespace DocumentQueries {

// Calls visit on the player's animations 1 to AniNum in order, passing over entries not set.
template <class Visit>
void ForEachAnimation(const CPlayer& player, Visit&& visit) {
    for (int32_t j = 1; j <= player.AniNum; ++j)
        if (const auto animation = player.anis(j)) visit(*animation);
}

// Calls visit on every animation of every player of the document, player after player.
template <class Visit>
void ForEachAnimation(Visit&& visit) {
    for (const auto& player : Doc().gPlayers) ForEachAnimation(*player, visit);
}

}  // namespace DocumentQueries
