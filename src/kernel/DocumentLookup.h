// Finding document objects by their IDs: the position of an ID in the document's collections or in
// the selection sets, and whether an object is selected.
#pragma once

#include "figures/CArc.h"
#include "figures/CCircle.h"
#include "figures/CLine.h"
#include "figures/CRegion.h"
#include "figures/Position.h"

#include <cstdint>
#include <memory>
#include <string>

namespace modInterDraw {

// Scans the collections in the document's order (points, lines, regions, circles, arcs) for the
// first element whose ID equals ID exactly. True with index set to its 1-based position in the
// collection that holds it; False with index and subIndex untouched. subIndex is reserved for the
// animations of a player. A match beyond position 32767 overflows.
bool FindID(const std::string& ID, int16_t& index, int16_t& subIndex);

// The same over the selection sets.
bool FindSelID(const std::string& ID, int16_t& index);

// Whether the selection set of the object's kind holds an element with the object's ID.
bool IsSelPoint(const Position& obj);
bool IsSelLine(const CLine& obj);
bool IsSelRegion(const CRegion& obj);
bool IsSelCircle(const CCircle& obj);
bool IsSelArc(const CArc& obj);

// The first element of the collection whose ID equals ID exactly; null when there is none.
template <class Collection>
auto ElementWithID(const Collection& collection, const std::string& ID) -> decltype(collection.Item(1)) {
    for (const auto& element : collection)
        if (element->ID == ID) return element;
    return nullptr;
}

// The document point with this ID; an ID that names no point raises one error.
std::shared_ptr<Position> PointWithID(const std::string& ID);
// The document line with this ID; an ID that names no line raises one error (nothing else happens).
std::shared_ptr<CLine> LineWithID(const std::string& ID);
// The document polygon with this ID; an ID that names no polygon raises one error.
std::shared_ptr<CRegion> RegionWithID(const std::string& ID);

}  // namespace modInterDraw
