// Lookups by ID over the document's collections and selection sets.
#include "kernel/DocumentLookup.h"

#include "common/VbError.h"
#include "document/DocumentContainer.h"

#include <limits>

namespace modInterDraw {

namespace {

// First element of the collection with this ID; index is written only on a match.
template <class Collection>
bool Scan(const Collection& collection, const std::string& ID, int16_t& index) {
    long position = 0;
    for (const auto& element : collection) {
        ++position;
        if (element->ID != ID) continue;
        if (position > std::numeric_limits<int16_t>::max()) throw OverflowError();
        index = static_cast<int16_t>(position);
        return true;
    }
    return false;
}

template <class Collection>
bool Holds(const Collection& selection, const std::string& ID) {
    for (const auto& element : selection)
        if (element->ID == ID) return true;
    return false;
}

}  // namespace

bool FindID(const std::string& ID, int16_t& index, int16_t& /*subIndex*/) {
    const DocumentContainer& doc = Doc();
    return Scan(doc.gPoints, ID, index) || Scan(doc.gLines, ID, index) ||
           Scan(doc.gRegions, ID, index) ||
           Scan(doc.gCircles, ID, index) ||
           Scan(doc.gArcs, ID, index);
}

bool FindSelID(const std::string& ID, int16_t& index) {
    const DocumentContainer& doc = Doc();
    return Scan(doc.gSelPoints, ID, index) || Scan(doc.gSelLines, ID, index) ||
           Scan(doc.gSelRegions, ID, index) ||
           Scan(doc.gSelCircles, ID, index) ||
           Scan(doc.gSelArcs, ID, index);
}

bool IsSelPoint(const Position& obj) { return Holds(Doc().gSelPoints, obj.ID); }
bool IsSelLine(const CLine& obj) { return Holds(Doc().gSelLines, obj.ID); }
bool IsSelRegion(const CRegion& obj) { return Holds(Doc().gSelRegions, obj.ID); }
bool IsSelCircle(const CCircle& obj) { return Holds(Doc().gSelCircles, obj.ID); }
bool IsSelArc(const CArc& obj) { return Holds(Doc().gSelArcs, obj.ID); }

namespace {

// The element of the collection at the position FindID gives, when it carries this very ID: an ID
// of another kind fails here.
template <class Collection>
auto WithID(const Collection& collection, const std::string& ID, const char* kind) {
    int16_t index = 0;
    int16_t subIndex = 0;
    if (FindID(ID, index, subIndex) && index <= collection.count() && collection.Item(index)->ID == ID)
        return collection.Item(index);
    throw VbError(VbError::KeyNotFound, std::string("No ") + kind + " with ID \"" + ID + "\" in the document");
}

}  // namespace

std::shared_ptr<Position> PointWithID(const std::string& ID) { return WithID(Doc().gPoints, ID, "point"); }
std::shared_ptr<CLine> LineWithID(const std::string& ID) { return WithID(Doc().gLines, ID, "line"); }
std::shared_ptr<CRegion> RegionWithID(const std::string& ID) { return WithID(Doc().gRegions, ID, "region"); }

}  // namespace modInterDraw
