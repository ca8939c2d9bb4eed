// Lookups by ID over the document's collections and selection sets.
#include "document/DocumentLookup.h"

#include "common/VbError.h"
#include "document/CollectionWalk.h"
#include "document/DocumentContainer.h"

#include <limits>

namespace DocumentQueries {

namespace {

// Finds objects by ID in the document's collections and selection sets. One helper asks a
// collection for the ID's 1-based position, where 0 means absent; another walks the players and
// their animations, which have no collection of their own here. Lookups that report a position
// narrow it from long to int32_t, and one above the int32_t maximum throws instead of wrapping.
// Lookups that return an object give null or raise an error for an unknown ID, so callers choose
// by whether absence is expected.
int32_t ToPosition(long position) {
    if (position > std::numeric_limits<int32_t>::max()) throw OverflowError();
    return static_cast<int32_t>(position);
}

// Whether the collection holds an element with this ID; index is written only on a match.
template <class Collection>
bool Scan(const Collection& collection, const std::string& ID, int32_t& index) {
    const long position = collection.PositionOfID(ID);
    if (position == 0) return false;
    // The conversion may throw, and does so before the assignment, so index keeps the caller's
    // value then too.
    index = ToPosition(position);
    return true;
}

// The player position and animation number of the first animation with this ID.
bool ScanAnimations(const std::string& ID, long& player, int32_t& number) {
    // Counted up before each player is examined, so it matches the 1-based positions Item takes: a
    // match in the third player's second animation gives player 3, number 2.
    long p = 0;
    for (const auto& control : Doc().gPlayers) {
        ++p;
        for (int32_t j = 1; j <= control->AniNum; ++j) {
            const auto animation = control->anis(j);
            // A number within AniNum may still yield null, so the pointer is tested before its ID
            // is read.
            if (animation && animation->ID == ID) {
                player = p;
                number = j;
                return true;
            }
        }
    }
    return false;
}

// Needs only presence, so the position is never narrowed and cannot overflow here.
template <class Collection>
bool Holds(const Collection& selection, const std::string& ID) {
    return selection.PositionOfID(ID) != 0;
}

}  // namespace

// A match in a collection leaves subIndex alone. Animation numbers start at 1, so a caller that
// sets it to 0 first can tell an animation from a player.
bool FindID(const std::string& ID, int32_t& index, int32_t& subIndex) {
    const DocumentContainer& d = Doc();
    const auto scan = [&](const auto& collection) { return Scan(collection, ID, index); };
    if (AnyCollection(scan, d.gPoints, d.gLines, d.gRegions, d.gCircles, d.gArcs, d.gTexts, d.gNotes, d.gFunCurves,
                      d.gSurfaces, d.gRotationSurfaces, d.gExtrudedSurfaces, d.gLoci, d.gSectorSurfaces, d.gRibbonSurfaces, d.gIntersectionLines, d.gSpheres,
                      d.gButtons, d.gPlayers))
        return true;
    long player = 0;
    int32_t number = 0;
    if (!ScanAnimations(ID, player, number)) return false;
    // Narrowed before subIndex is written, so an overflow leaves both outputs untouched.
    index = ToPosition(player);
    subIndex = number;
    return true;
}

// The index counts within the selection set, so it does not locate the object in the document's
// own collection.
bool FindSelID(const std::string& ID, int32_t& index) {
    const DocumentContainer& d = Doc();
    const auto scan = [&](const auto& collection) { return Scan(collection, ID, index); };
    return AnyCollection(scan, d.gSelPoints, d.gSelLines, d.gSelRegions, d.gSelCircles, d.gSelArcs, d.gSelTexts,
                         d.gSelNotes, d.gSelFunCurves, d.gSelSurfaces, d.gSelRotationSurfaces, d.gSelExtrudedSurfaces, d.gSelLoci,
                         d.gSelSectorSurfaces, d.gSelRibbonSurfaces, d.gSelIntersectionLines, d.gSelSpheres, d.gSelButtons, d.gSelPlayers);
}

// These tests compare IDs, not addresses, so a copy of a selected object also counts as selected.
bool IsSelPoint(const Position& obj) { return Holds(Doc().gSelPoints, obj.ID); }
bool IsSelLine(const CLine& obj) { return Holds(Doc().gSelLines, obj.ID); }
bool IsSelCircle(const CCircle& obj) { return Holds(Doc().gSelCircles, obj.ID); }
bool IsSelArc(const CArc& obj) { return Holds(Doc().gSelArcs, obj.ID); }
bool IsSelRegion(const CRegion& obj) { return Holds(Doc().gSelRegions, obj.ID); }
bool IsSelFunCurve(const CFunCurve& obj) { return Holds(Doc().gSelFunCurves, obj.ID); }
bool IsSelSurface(const CSurface& obj) { return Holds(Doc().gSelSurfaces, obj.ID); }
bool IsSelRotationSurface(const CRotationSurface& obj) { return Holds(Doc().gSelRotationSurfaces, obj.ID); }
bool IsSelExtrudedSurface(const CExtrudedSurface& obj) { return Holds(Doc().gSelExtrudedSurfaces, obj.ID); }
bool IsSelLocus(const CLocus& obj) { return Holds(Doc().gSelLoci, obj.ID); }
bool IsSelSectorSurface(const CSectorSurface& obj) { return Holds(Doc().gSelSectorSurfaces, obj.ID); }
bool IsSelRibbonSurface(const CRibbonSurface& obj) { return Holds(Doc().gSelRibbonSurfaces, obj.ID); }
bool IsSelIntersectionLine(const CIntersectionLine& obj) { return Holds(Doc().gSelIntersectionLines, obj.ID); }
bool IsSelSphere(const CSphere& obj) { return Holds(Doc().gSelSpheres, obj.ID); }
bool IsSelNote(const CNote& obj) { return Holds(Doc().gSelNotes, obj.ID); }
bool IsSelText(const CText& obj) { return Holds(Doc().gSelTexts, obj.ID); }

std::shared_ptr<CAnimation> AnimationWithID(const std::string& ID) {
    long player = 0;
    int32_t number = 0;
    if (!ScanAnimations(ID, player, number)) return nullptr;
    // The player position stays a long here, so this lookup has no int32_t limit on it.
    return Doc().gPlayers.Item(player)->anis(number);
}

namespace {

// The element of the kind's collection with this ID; an ID no element of the kind has fails.
template <class Collection>
auto WithID(const Collection& collection, const std::string& ID, const char* kind) {
    // The kind serves only the error text, such as: No line with ID "X" in the document.
    if (auto element = ElementWithID(collection, ID)) return element;
    throw VbError(VbError::KeyNotFound, std::string("No ") + kind + " with ID \"" + ID + "\" in the document");
}

}  // namespace

std::shared_ptr<Position> PointWithID(const std::string& ID) { return WithID(Doc().gPoints, ID, "point"); }
std::shared_ptr<Position> FindPoint(const std::string& ID) {
    // Returning early keeps an empty ID from matching a point whose own ID is empty.
    return ID.empty() ? nullptr : ElementWithID(Doc().gPoints, ID);
}
std::shared_ptr<Position> DocumentPointOf(const std::shared_ptr<Position>& own) {
    // Only the ID links the two, so the result may be a different object from the one passed in.
    return own ? ElementWithID(Doc().gPoints, own->ID) : nullptr;
}
std::shared_ptr<CLine> LineWithID(const std::string& ID) { return WithID(Doc().gLines, ID, "line"); }
std::shared_ptr<CRegion> RegionWithID(const std::string& ID) { return WithID(Doc().gRegions, ID, "region"); }

}  // namespace DocumentQueries
