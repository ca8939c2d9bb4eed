// Selection IDs, mixed selections, and visibility by ID.
#include "kernel/SelectionByID.h"

#include "document/DocumentContainer.h"
#include "kernel/CollectionWalk.h"
#include "kernel/DocumentLookup.h"

#include <string_view>

namespace modInterDraw {

namespace {

// Reports what is selected and switches the visibility of figures in the document that Doc()
// returns. The selection queries read the gSel lists, while hiding and showing work on the full
// lists of figures. Animations have no list of their own here: they are reached through their
// player's anis, numbered from 1 to AniNum, and carry their own Selected and Hide flags. The
// container is held as const, but the figures behind its pointers can still be changed.
template <class Collection>
void SetHide(const Collection& collection, const std::string& ID, bool hide) {
    // An ID that is not in the collection changes nothing.
    if (auto element = ElementWithID(collection, ID)) element->Hide = hide;
}

}  // namespace

// Gathers the IDs from the selection lists first and appends those of selected animations last.
// With nothing selected the result is empty.
std::vector<std::string> GetSelIDs() {
    const DocumentContainer& d = Doc();
    std::vector<std::string> ids;
    ForEachCollection(
        [&](const auto& selection) {
            for (const auto& element : selection) ids.push_back(element->ID);
        },
        d.gSelPoints, d.gSelLines, d.gSelRegions, d.gSelCircles, d.gSelArcs, d.gSelTexts, d.gSelNotes, d.gSelFunCurves,
        d.gSelSurfaces, d.gSelSurRots, d.gSelStretchs, d.gSelLocuses, d.gSelFans, d.gSelRibbons, d.gSelInterLines,
        d.gSelSpheres, d.gSelButtons, d.gSelAniCtrls);
    // Players selected as such are already in from gSelAniCtrls; this pass looks at all players,
    // since an animation can be selected when its player is not. Empty slots are skipped.
    for (const auto& player : d.gAniCtrls)
        for (int16_t j = 1; j <= player->AniNum; ++j)
            if (const auto animation = player->anis(j); animation && animation->Selected) ids.push_back(animation->ID);
    return ids;
}

// Counts the kinds of figure selected, not the figures: five points alone make 1, a point and a
// line make 2.
bool IsMixedSelection() {
    const DocumentContainer& d = Doc();
    int kinds = 0;
    ForEachCollection([&](const auto& selection) { kinds += selection.count() > 0 ? 1 : 0; }, d.gSelPoints,
                      d.gSelLines, d.gSelCircles, d.gSelArcs, d.gSelRegions, d.gSelFunCurves, d.gSelSurfaces,
                      d.gSelInterLines, d.gSelLocuses, d.gSelFans, d.gSelRibbons, d.gSelSurRots, d.gSelStretchs,
                      d.gSelNotes, d.gSelTexts, d.gSelAniCtrls);
    // Each selected animation adds one by itself, so two animations already count as mixed. The
    // loop condition stops the scan at 2, as a higher count cannot change the answer.
    for (const auto& player : d.gAniCtrls)
        for (int16_t j = 1; j <= player->AniNum && kinds < 2; ++j)
            if (const auto animation = player->anis(j); animation && animation->Selected) ++kinds;
    return kinds >= 2;
}

// The first two characters of the ID pick the collection, so that only one list is searched. An ID
// with a prefix not listed below is ignored.
void SetHideByID(const std::string& ID, bool hide) {
    const DocumentContainer& d = Doc();
    // The view makes no copy and stays valid because ID outlives it. An ID shorter than two
    // characters gives a shorter tag, which matches no branch.
    const std::string_view tag = std::string_view(ID).substr(0, 2);
    if (tag == "PT") SetHide(d.gPoints, ID, hide);
    else if (tag == "LN") SetHide(d.gLines, ID, hide);
    else if (tag == "CR") SetHide(d.gCircles, ID, hide);
    else if (tag == "AR") SetHide(d.gArcs, ID, hide);
    else if (tag == "RG") SetHide(d.gRegions, ID, hide);
    else if (tag == "C2") SetHide(d.gFunCurves, ID, hide);
    else if (tag == "C3" || tag == "SF") SetHide(d.gSurfaces, ID, hide);
    else if (tag == "SR") SetHide(d.gSurRots, ID, hide);
    else if (tag == "SS") SetHide(d.gStretchs, ID, hide);
    else if (tag == "FA") SetHide(d.gFans, ID, hide);
    else if (tag == "RB") SetHide(d.gRibbons, ID, hide);
    else if (tag == "SP") SetHide(d.gSpheres, ID, hide);
    else if (tag == "IL") SetHide(d.gInterLines, ID, hide);
    else if (tag == "NT") SetHide(d.gNotes, ID, hide);
    else if (tag == "TT") SetHide(d.gTexts, ID, hide);
    else if (tag == "LO") SetHide(d.gLocuses, ID, hide);
    else if (tag == "BT") SetHide(d.gButtons, ID, hide);
    else if (tag == "AC") SetHide(d.gAniCtrls, ID, hide);
    else if (tag == "AN") {
        // Animations sit inside their players, so they need a lookup of their own instead of
        // SetHide.
        if (auto animation = AnimationWithID(ID)) animation->Hide = hide;
    }
}

void ShowAll() {
    const DocumentContainer& d = Doc();
    // Points are handled apart from the other lists because their labels have a separate flag,
    // which SetHideByID leaves alone.
    for (const auto& point : d.gPoints) {
        point->Hide = false;
        point->HideLabel = false;
    }
    ForEachCollection(
        [](const auto& collection) {
            for (const auto& element : collection) element->Hide = false;
        },
        d.gLines, d.gCircles, d.gArcs, d.gRegions, d.gFunCurves, d.gSurfaces, d.gInterLines, d.gLocuses, d.gFans,
        d.gRibbons, d.gSurRots, d.gStretchs, d.gNotes, d.gTexts);
    // Showing a player does not show its animations, as each has its own flag; both levels are
    // reset.
    for (const auto& player : d.gAniCtrls) {
        for (int16_t j = 1; j <= player->AniNum; ++j)
            if (const auto animation = player->anis(j)) animation->Hide = false;
        player->Hide = false;
    }
}

}  // namespace modInterDraw
