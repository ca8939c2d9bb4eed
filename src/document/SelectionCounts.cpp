// Counting the selection and the document.
#include "document/SelectionCounts.h"

#include "document/AnimationWalk.h"
#include "document/CollectionWalk.h"
#include "document/DocumentContainer.h"

namespace DocumentQueries {

namespace {

template <class... Collections>
int32_t Total(const Collections&... collections) {
    // The counts are added in their own type and narrowed to int32_t once, at the end. The closing
    // 0 starts the sum: counts of 3 and 2 give 3 + (2 + 0) = 5.
    return static_cast<int32_t>((collections.count() + ... + 0));
}

}  // namespace

int32_t SelPointCount() { return Total(Doc().gSelPoints); }

// gSelSurfaces is also in SelRegionCount, so the separate counts can't be added up to get
// SelCount: one selected surface gives 1 here, 1 there and 1 in SelCount.
int32_t SelLineCount() {
    const DocumentContainer& d = Doc();
    return Total(d.gSelLines, d.gSelCircles, d.gSelArcs, d.gSelFunCurves, d.gSelSurfaces, d.gSelIntersectionLines,
                 d.gSelLoci);
}

int32_t SelRegionCount() {
    const DocumentContainer& d = Doc();
    return Total(d.gSelRegions, d.gSelSurfaces, d.gSelRotationSurfaces, d.gSelExtrudedSurfaces, d.gSelSectorSurfaces, d.gSelRibbonSurfaces,
                 d.gSelSpheres);
}

// Each selection set is listed once, so no object in a set counts twice; a new selection set has
// to be added to this list and to ObjectCount's counterpart.
int32_t SelCount() {
    const DocumentContainer& d = Doc();
    int32_t selectedAnimations = 0;
    ForEachAnimation([&](const CAnimation& animation) { selectedAnimations += animation.Selected ? 1 : 0; });
    return selectedAnimations + Total(d.gSelPoints, d.gSelLines, d.gSelCircles, d.gSelRegions, d.gSelArcs,
                                      d.gSelFunCurves, d.gSelSurfaces, d.gSelRotationSurfaces, d.gSelExtrudedSurfaces, d.gSelIntersectionLines,
                                      d.gSelSectorSurfaces, d.gSelRibbonSurfaces, d.gSelSpheres, d.gSelPlayers, d.gSelNotes,
                                      d.gSelTexts, d.gSelLoci, d.gSelButtons);
}

int32_t ObjectCount() {
    const DocumentContainer& d = Doc();
    int32_t animations = 0;
    // Animations are counted by AniNum, without visiting them. A player with a zero or negative
    // AniNum adds nothing, so it can't lower the total.
    for (const auto& player : d.gPlayers)
        if (player->AniNum > 0) animations += player->AniNum;
    return animations + Total(d.gPoints, d.gLines, d.gCircles, d.gRegions, d.gArcs, d.gFunCurves, d.gSurfaces,
                              d.gRotationSurfaces, d.gExtrudedSurfaces, d.gIntersectionLines, d.gSectorSurfaces, d.gRibbonSurfaces, d.gSpheres, d.gPlayers,
                              d.gNotes, d.gTexts, d.gLoci, d.gButtons);
}

std::string FirstSelectedID() {
    const DocumentContainer& d = Doc();
    std::string id;
    // Returns true once it has stored an ID, which ends the search at the first set that isn't
    // empty. Positions in a collection start at 1.
    const auto first = [&](const auto& selection) {
        if (selection.count() < 1) return false;
        id = selection.Item(1)->ID;
        return true;
    };
    if (AnyCollection(first, d.gSelPoints, d.gSelLines, d.gSelRegions, d.gSelCircles, d.gSelArcs, d.gSelTexts,
                      d.gSelNotes, d.gSelFunCurves, d.gSelSurfaces, d.gSelRotationSurfaces, d.gSelExtrudedSurfaces, d.gSelLoci,
                      d.gSelSectorSurfaces, d.gSelRibbonSurfaces, d.gSelIntersectionLines, d.gSelSpheres, d.gSelButtons, d.gSelPlayers))
        return id;
    // The walk isn't stopped at the first match, so the test for an empty id keeps later selected
    // animations from replacing it.
    ForEachAnimation([&](const CAnimation& animation) {
        if (id.empty() && animation.Selected) id = animation.ID;
    });
    return id;
}

}  // namespace DocumentQueries
