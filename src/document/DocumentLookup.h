// Finding document objects by their IDs: the position of an ID in the document's collections or in
// the selection sets, and whether an object is selected.
#pragma once

#include "animation/CLocus.h"
#include "annotations/CNote.h"
#include "annotations/CText.h"
#include "derived/CSectorSurface.h"
#include "derived/CIntersectionLine.h"
#include "derived/CRibbonSurface.h"
#include "derived/CSphere.h"
#include "derived/CExtrudedSurface.h"
#include "derived/CRotationSurface.h"
#include "figures/CArc.h"
#include "figures/CCircle.h"
#include "figures/CLine.h"
#include "figures/CRegion.h"
#include "figures/Position.h"
#include "graphs/CFunCurve.h"
#include "graphs/CSurface.h"

#include <cstdint>
#include <memory>
#include <string>

class CPlayer;
class CAnimation;

namespace DocumentQueries {

// Looks for the first object whose ID equals ID exactly, collection after collection: points, lines,
// regions, circles, arcs, texts, notes, function curves, surfaces, surfaces of rotation, extruded
// surfaces, loci, sectors, ribbons, intersecting lines, spheres, buttons, players, and then the
// animations of every player. True with index set to the 1-based position in the collection that
// holds it (for an animation: the player's position, and subIndex its number in the player); False
// with index and subIndex untouched. Positions are Longs: a collection is bounded by memory alone.
bool FindID(const std::string& ID, int32_t& index, int32_t& subIndex);

// The same over the selection sets, in the same order; animations are never looked for.
bool FindSelID(const std::string& ID, int32_t& index);

// Whether the selection set of the object's kind holds an element with the object's ID.
bool IsSelPoint(const Position& obj);
bool IsSelLine(const CLine& obj);
bool IsSelCircle(const CCircle& obj);
bool IsSelArc(const CArc& obj);
bool IsSelRegion(const CRegion& obj);
bool IsSelFunCurve(const CFunCurve& obj);
bool IsSelSurface(const CSurface& obj);
bool IsSelRotationSurface(const CRotationSurface& obj);
bool IsSelExtrudedSurface(const CExtrudedSurface& obj);
bool IsSelLocus(const CLocus& obj);
bool IsSelSectorSurface(const CSectorSurface& obj);
bool IsSelRibbonSurface(const CRibbonSurface& obj);
bool IsSelIntersectionLine(const CIntersectionLine& obj);
bool IsSelSphere(const CSphere& obj);
bool IsSelNote(const CNote& obj);
bool IsSelText(const CText& obj);

// The first element of the collection whose ID equals ID exactly; null when there is none.
template <class Collection>
auto ElementWithID(const Collection& collection, const std::string& ID) -> decltype(collection.Item(1)) {
    const long position = collection.PositionOfID(ID);
    return position == 0 ? nullptr : collection.Item(position);
}

// The first animation of any player whose ID equals ID exactly; null when there is none.
std::shared_ptr<CAnimation> AnimationWithID(const std::string& ID);

// The document point with this ID; an ID that names no point raises one error.
std::shared_ptr<Position> PointWithID(const std::string& ID);
// The document point with this ID; null when there is none (an empty ID names none).
std::shared_ptr<Position> FindPoint(const std::string& ID);
// The document point a figure's own point stands for; null for no point or when there is none.
std::shared_ptr<Position> DocumentPointOf(const std::shared_ptr<Position>& own);
// The document line with this ID; an ID that names no line raises one error (nothing else happens).
std::shared_ptr<CLine> LineWithID(const std::string& ID);
// The document polygon with this ID; an ID that names no polygon raises one error.
std::shared_ptr<CRegion> RegionWithID(const std::string& ID);

}  // namespace DocumentQueries
