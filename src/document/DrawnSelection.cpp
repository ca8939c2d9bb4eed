// Which objects are left unselected across an undo or redo step.
#include "document/DrawnSelection.h"

#include "document/AnimationWalk.h"
#include "document/CollectionWalk.h"
#include "document/DocumentContainer.h"
#include "document/SelectionByID.h"
#include "figures/PointKind.h"

namespace DrawnSelection {

namespace {

// Calls visit on every collection of objects that may be drawn selected.
template <class Visit>
void ForEachSelectable(Visit&& visit) {
    DocumentContainer& doc = Doc();
    DocumentQueries::ForEachCollection(visit, doc.gPoints, doc.gLines, doc.gCircles, doc.gArcs, doc.gRegions,
                                       doc.gSurfaces, doc.gTexts, doc.gNotes, doc.gFunCurves, doc.gSectorSurfaces,
                                       doc.gRibbonSurfaces, doc.gSpheres, doc.gRotationSurfaces, doc.gExtrudedSurfaces,
                                       doc.gIntersectionLines, doc.gLoci, doc.gButtons, doc.gPlayers);
}

// What an object drawn selected looks like once it is not: its own look, for a point of a derived
// kind the constructed one.
template <class Object>
int32_t RestingMode(const Object& object) {
    if constexpr (requires { object.ptype; })
        if (!PointKind::HasOwnLook(object.ptype)) return DrawMode::Constructed;
    return DrawMode::Own;
}

}  // namespace

std::unordered_set<std::string> UnselectedIDs() {
    std::unordered_set<std::string> ids;
    ForEachSelectable([&](const auto& collection) {
        for (const auto& object : collection)
            if (!Of(*object)) ids.insert(object->ID);
    });
    DocumentQueries::ForEachAnimation([&](const CAnimation& animation) {
        if (!animation.Selected) ids.insert(animation.ID);
    });
    for (const std::string& id : DocumentQueries::GetSelIDs()) ids.erase(id);
    return ids;
}

void LeaveUnselected(const std::unordered_set<std::string>& ids) {
    ForEachSelectable([&](const auto& collection) {
        for (const auto& object : collection) {
            if (ids.count(object->ID) == 0) continue;
            if constexpr (requires { object->DrawMode; }) {
                if (object->DrawMode == DrawMode::Selected) object->DrawMode = RestingMode(*object);
            } else {
                object->Selected = false;
            }
        }
    });
    DocumentQueries::ForEachAnimation([&](CAnimation& animation) {
        if (ids.count(animation.ID) != 0) animation.Selected = false;
    });
}

}  // namespace DrawnSelection
