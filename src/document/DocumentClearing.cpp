// Hiding, unselecting and deleting over every collection of the document.
#include "document/DocumentClearing.h"

#include "document/AnimationWalk.h"
#include "document/CollectionWalk.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"

namespace DocumentQueries {

namespace {

// Calls change on the element of the document collection named by each element of the selection.
template <class Collection, class Change>
void ForEachNamed(const Collection& selection, const Collection& document, Change&& change) {
    // The selection holds copies, so each ID is looked up and change gets the document's own
    // object; an ID the document lacks finds nothing and is skipped.
    for (const auto& selected : selection)
        if (auto element = ElementWithID(document, selected->ID)) {
            // Marked so that the next undo snapshot writes this object's record again instead of
            // keeping the old one.
            Doc().changed.Mark(element);
            change(*element);
        }
}

// Hide is set on the document objects alone: the copies in the selection keep their own value, and
// the set stays filled.
template <class Collection>
void HideNamed(const Collection& selection, const Collection& document) {
    ForEachNamed(selection, document, [](auto& element) { element.Hide = true; });
}

// Takes the Selected flag off the document objects named in the selection, then empties it.
template <class Collection>
void UnselectNamed(Collection& selection, const Collection& document) {
    // The flags come off before the set is cleared, because its IDs are the only way this function
    // finds the objects.
    ForEachNamed(selection, document, [](auto& element) { element.Selected = false; });
    selection.Clear();
}

// An object drawn selected takes the look it has when nothing is selected.
template <class Collection>
void UnselectLooks(const Collection& document) {
    for (const auto& element : document) {
        // Objects in any other draw mode are left untouched.
        if (element->DrawMode != DrawMode::Selected) continue;
        int32_t resting = DrawMode::Own;
        // Only kinds with a ptype member compile this test, so the same template also serves
        // lines, circles and the rest, which go back to Own.
        if constexpr (requires { element->ptype; })
            if (!PointKind::HasOwnLook(element->ptype)) resting = DrawMode::Constructed;
        Doc().changed.Set(element, element->DrawMode, resting);
    }
}

// The first fourteen sets are just cleared, since ClearSelection resets the look of their objects
// separately. Players, texts, notes and buttons carry a Selected flag on the document object,
// which must come off as well.
void EmptySelectionSets() {
    DocumentContainer& d = Doc();
    ForEachCollection([](auto& selection) { selection.Clear(); }, d.gSelPoints, d.gSelLines, d.gSelRegions,
                      d.gSelCircles, d.gSelArcs, d.gSelFunCurves, d.gSelSurfaces, d.gSelRotationSurfaces, d.gSelExtrudedSurfaces,
                      d.gSelLoci, d.gSelSectorSurfaces, d.gSelRibbonSurfaces, d.gSelIntersectionLines, d.gSelSpheres);
    UnselectNamed(d.gSelPlayers, d.gPlayers);
    // Animations have no selection set to name them, so the flag is taken off every one.
    ForEachAnimation([](CAnimation& animation) { animation.Selected = false; });
    UnselectNamed(d.gSelTexts, d.gTexts);
    UnselectNamed(d.gSelNotes, d.gNotes);
    UnselectNamed(d.gSelButtons, d.gButtons);
}

}  // namespace

void HideSelected() {
    DocumentContainer& d = Doc();
    HideNamed(d.gSelPoints, d.gPoints);
    HideNamed(d.gSelLines, d.gLines);
    HideNamed(d.gSelRegions, d.gRegions);
    HideNamed(d.gSelCircles, d.gCircles);
    HideNamed(d.gSelArcs, d.gArcs);
    HideNamed(d.gSelTexts, d.gTexts);
    HideNamed(d.gSelNotes, d.gNotes);
    HideNamed(d.gSelFunCurves, d.gFunCurves);
    HideNamed(d.gSelSurfaces, d.gSurfaces);
    HideNamed(d.gSelRotationSurfaces, d.gRotationSurfaces);
    HideNamed(d.gSelExtrudedSurfaces, d.gExtrudedSurfaces);
    HideNamed(d.gSelLoci, d.gLoci);
    HideNamed(d.gSelSectorSurfaces, d.gSectorSurfaces);
    HideNamed(d.gSelRibbonSurfaces, d.gRibbonSurfaces);
    HideNamed(d.gSelIntersectionLines, d.gIntersectionLines);
    HideNamed(d.gSelSpheres, d.gSpheres);
    HideNamed(d.gSelButtons, d.gButtons);
    // Hiding a player takes all its animations along, whether or not they are selected themselves.
    ForEachNamed(d.gSelPlayers, d.gPlayers, [](CPlayer& player) {
        player.Hide = true;
        ForEachAnimation(player, [](CAnimation& animation) { animation.Hide = true; });
    });
    // Catches selected animations whose player is not selected. The "or" keeps one that is already
    // hidden and not selected from being shown again.
    ForEachAnimation([](CAnimation& animation) { animation.Hide = animation.Hide || animation.Selected; });
}

void ClearSelection() {
    DocumentContainer& d = Doc();
    EmptySelectionSets();
    // Walks the whole collections rather than the sets, which are empty by now, so an object drawn
    // selected that no set named is reset too.
    ForEachCollection([](const auto& document) { UnselectLooks(document); }, d.gPoints, d.gLines, d.gRegions,
                      d.gCircles, d.gArcs, d.gFunCurves, d.gSurfaces, d.gRotationSurfaces, d.gExtrudedSurfaces, d.gLoci,
                      d.gSectorSurfaces, d.gRibbonSurfaces, d.gIntersectionLines, d.gSpheres);
}

// The selection is emptied first, while the document still holds the objects its IDs lead to. Draw
// modes are not reset, as the objects themselves go.
void DeleteAll() {
    EmptySelectionSets();
    DocumentContainer& d = Doc();
    // The snapshot writer lets go of the objects first, so that their memory is freed with them.
    d.snapshotWriter.ForgetObjects();
    ForEachCollection([](auto& collection) { collection.Clear(); }, d.gPoints, d.gLines, d.gRegions, d.gCircles,
                      d.gArcs, d.gFunCurves, d.gSurfaces, d.gRotationSurfaces, d.gExtrudedSurfaces, d.gLoci, d.gSectorSurfaces, d.gRibbonSurfaces,
                      d.gIntersectionLines, d.gSpheres);
    // Positions count from 1. Going from the last down, as 3, 2, 1 for three players, means a
    // removal never shifts a player still to be visited.
    for (long i = d.gPlayers.count(); i >= 1; --i) {
        d.gPlayers.Item(i)->RemoveTimer();
        d.gPlayers.Remove(i);
    }
    ForEachCollection([](auto& collection) { collection.Clear(); }, d.gTexts, d.gNotes, d.gButtons);
}

}  // namespace DocumentQueries
