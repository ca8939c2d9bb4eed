// Deleting the selection.
#include "document/SelectionDeletion.h"

#include "document/DocumentContainer.h"

#include <memory>
#include <vector>

namespace DocumentQueries {

namespace {

// Removes the document element named by each element of the selection, then empties the selection.
template <class Collection>
void RemoveNamed(Collection& selection, Collection& document) {
    for (long i = selection.count(); i >= 1; --i) {
        // The position is looked up by ID anew for each element, because earlier removals may have
        // shifted it. Position 0 means the document no longer has that ID.
        const long position = document.PositionOfID(selection.Item(i)->ID);
        if (position != 0) document.Remove(position);
    }
    // Emptied only after the loop, which reads the IDs from it.
    selection.Clear();
}

// Keeps the player's animations that are not marked Selected, in their order.
void RemoveSelectedAnimations(CPlayer& player) {
    // Holds shared ownership of the animations while the player's slots are rewritten. Empty slots
    // are dropped along with the selected animations.
    std::vector<std::shared_ptr<CAnimation>> kept;
    for (int32_t j = 1; j <= player.AniNum; ++j)
        if (auto animation = player.anis(j); animation && !animation->Selected) kept.push_back(std::move(animation));
    // The old count is needed below to clear the slots left over at the end. With four animations
    // and the second selected, slots 1 to 3 get the first, third and fourth, and slot 4 gets null.
    const int32_t before = player.AniNum;
    player.AniNum = static_cast<int32_t>(kept.size());
    for (int32_t j = 1; j <= before; ++j)
        player.SetAnis(j, j <= player.AniNum ? kept[static_cast<size_t>(j - 1)] : nullptr);
}

}  // namespace

void DeleteSelected() {
    DocumentContainer& d = Doc();
    // Gathered before RemoveSelected, which empties gSelPlayers and takes the players out of
    // gPlayers. The shared pointers keep them alive until their timers are removed.
    std::vector<std::shared_ptr<CPlayer>> leaving;
    for (const auto& selected : d.gSelPlayers)
        if (const long position = d.gPlayers.PositionOfID(selected->ID); position != 0)
            leaving.push_back(d.gPlayers.Item(position));
    RemoveSelected();
    // Runs after the removal, on players the document no longer holds.
    for (const auto& player : leaving) player->RemoveTimer();
}

void RemoveSelected() {
    DocumentContainer& d = Doc();
    RemoveNamed(d.gSelPoints, d.gPoints);
    RemoveNamed(d.gSelLines, d.gLines);
    RemoveNamed(d.gSelCircles, d.gCircles);
    RemoveNamed(d.gSelArcs, d.gArcs);
    RemoveNamed(d.gSelRegions, d.gRegions);
    RemoveNamed(d.gSelFunCurves, d.gFunCurves);
    RemoveNamed(d.gSelSurfaces, d.gSurfaces);
    RemoveNamed(d.gSelRotationSurfaces, d.gRotationSurfaces);
    RemoveNamed(d.gSelExtrudedSurfaces, d.gExtrudedSurfaces);
    RemoveNamed(d.gSelLoci, d.gLoci);
    RemoveNamed(d.gSelSectorSurfaces, d.gSectorSurfaces);
    RemoveNamed(d.gSelRibbonSurfaces, d.gRibbonSurfaces);
    RemoveNamed(d.gSelIntersectionLines, d.gIntersectionLines);
    RemoveNamed(d.gSelSpheres, d.gSpheres);
    // Goes through every player, selected or not, since a selected animation may belong to a
    // player that stays.
    for (const auto& player : d.gPlayers) RemoveSelectedAnimations(*player);
    RemoveNamed(d.gSelPlayers, d.gPlayers);
    RemoveNamed(d.gSelTexts, d.gTexts);
    RemoveNamed(d.gSelNotes, d.gNotes);
    RemoveNamed(d.gSelButtons, d.gButtons);
}

}  // namespace DocumentQueries
