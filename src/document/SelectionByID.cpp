// Selection IDs, mixed selections, and visibility by ID.
#include "document/SelectionByID.h"

#include "document/AnimationWalk.h"
#include "document/CollectionWalk.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"

#include <string_view>

namespace DocumentQueries {

namespace {

// Sets Hide on the first element of one of the document's collections with this ID.
template <auto Collection>
void SetHideIn(const std::string& ID, bool hide) {
    // The field is set through Doc().changed, which gets the element as well as its Hide; an ID
    // that finds no element leaves the document as it was.
    if (auto element = ElementWithID(Doc().*Collection, ID)) Doc().changed.Set(element, element->Hide, hide);
}

// Animations sit inside their players, not in a document collection of their own, so they need
// this setter beside the template.
void SetHideOfAnimation(const std::string& ID, bool hide) {
    // Hide is written directly, with no mark: SnapshotWriter marks every player each time it
    // writes, and a player's record holds its animations'.
    if (auto animation = AnimationWithID(ID)) animation->Hide = hide;
}

// Where each kind tag's objects are held.
struct TagSetter {
    // Two characters, compared exactly and case-sensitively with the start of an ID.
    std::string_view tag;
    void (*set)(const std::string& ID, bool hide);
};
using D = DocumentContainer;
// SetHideByID takes the first entry whose tag matches, so a tag must appear once. C3 and SF both
// lead to gSurfaces, where one collection holds both kinds of record. A kind without an entry here
// can't be hidden or shown by ID.
constexpr TagSetter kHideSetters[] = {
    {"PT", SetHideIn<&D::gPoints>},   {"LN", SetHideIn<&D::gLines>},      {"CR", SetHideIn<&D::gCircles>},
    {"AR", SetHideIn<&D::gArcs>},     {"RG", SetHideIn<&D::gRegions>},    {"C2", SetHideIn<&D::gFunCurves>},
    {"C3", SetHideIn<&D::gSurfaces>}, {"SF", SetHideIn<&D::gSurfaces>},   {"SR", SetHideIn<&D::gRotationSurfaces>},
    {"SS", SetHideIn<&D::gExtrudedSurfaces>}, {"FA", SetHideIn<&D::gSectorSurfaces>},       {"RB", SetHideIn<&D::gRibbonSurfaces>},
    {"SP", SetHideIn<&D::gSpheres>},  {"IL", SetHideIn<&D::gIntersectionLines>}, {"NT", SetHideIn<&D::gNotes>},
    {"TT", SetHideIn<&D::gTexts>},    {"LO", SetHideIn<&D::gLoci>},    {"BT", SetHideIn<&D::gButtons>},
    {"AC", SetHideIn<&D::gPlayers>}, {"AN", SetHideOfAnimation},
};

}  // namespace

std::vector<std::string> GetSelIDs() {
    const DocumentContainer& d = Doc();
    std::vector<std::string> ids;
    // The order of the sets here is the order of the result. FirstSelectedID goes through the sets
    // in the same order, so a change to one list belongs in the other too.
    ForEachCollection(
        [&](const auto& selection) {
            for (const auto& element : selection) ids.push_back(element->ID);
        },
        d.gSelPoints, d.gSelLines, d.gSelRegions, d.gSelCircles, d.gSelArcs, d.gSelTexts, d.gSelNotes, d.gSelFunCurves,
        d.gSelSurfaces, d.gSelRotationSurfaces, d.gSelExtrudedSurfaces, d.gSelLoci, d.gSelSectorSurfaces, d.gSelRibbonSurfaces, d.gSelIntersectionLines,
        d.gSelSpheres, d.gSelButtons, d.gSelPlayers);
    // Animations have no selection set; their Selected flag is the only sign, so they are walked
    // separately and come last.
    ForEachAnimation([&](const CAnimation& animation) {
        if (animation.Selected) ids.push_back(animation.ID);
    });
    return ids;
}

bool IsMixedSelection() {
    const DocumentContainer& d = Doc();
    // Counts non-empty sets, not objects: three points alone give 1, three points and a line give
    // 2. Animations add one each, so two selected animations already give 2.
    int kinds = 0;
    ForEachCollection([&](const auto& selection) { kinds += selection.count() > 0 ? 1 : 0; }, d.gSelPoints, d.gSelLines,
                      d.gSelCircles, d.gSelArcs, d.gSelRegions, d.gSelFunCurves, d.gSelSurfaces, d.gSelIntersectionLines,
                      d.gSelLoci, d.gSelSectorSurfaces, d.gSelRibbonSurfaces, d.gSelRotationSurfaces, d.gSelExtrudedSurfaces, d.gSelNotes, d.gSelTexts,
                      d.gSelPlayers);
    ForEachAnimation([&](const CAnimation& animation) { kinds += animation.Selected ? 1 : 0; });
    return kinds >= 2;
}

void SetHideByID(const std::string& ID, bool hide) {
    // An ID such as "PT12" gives "PT", and the setter then searches gPoints for the whole ID. An
    // ID shorter than two characters gives a shorter tag, which matches no entry, so nothing
    // happens.
    const std::string_view tag = std::string_view(ID).substr(0, 2);
    for (const TagSetter& entry : kHideSetters) {
        if (entry.tag != tag) continue;
        entry.set(ID, hide);
        return;
    }
}

void ShowAll() {
    DocumentContainer& d = Doc();
    // Points are handled apart from the other collections because they have a second flag,
    // HideLabel, to clear.
    for (const auto& point : d.gPoints) {
        d.changed.Set(point, point->Hide, false);
        d.changed.Set(point, point->HideLabel, false);
    }
    ForEachCollection(
        [&](const auto& collection) {
            for (const auto& element : collection) d.changed.Set(element, element->Hide, false);
        },
        d.gLines, d.gCircles, d.gArcs, d.gRegions, d.gFunCurves, d.gSurfaces, d.gIntersectionLines, d.gLoci, d.gSectorSurfaces,
        d.gRibbonSurfaces, d.gRotationSurfaces, d.gExtrudedSurfaces, d.gSpheres, d.gNotes, d.gTexts, d.gButtons);
    // Players come last, each with its own animations, which can be hidden while their player is
    // shown. These flags are set directly, as in SetHideOfAnimation.
    for (const auto& player : d.gPlayers) {
        ForEachAnimation(*player, [](CAnimation& animation) { animation.Hide = false; });
        player->Hide = false;
    }
}

}  // namespace DocumentQueries
