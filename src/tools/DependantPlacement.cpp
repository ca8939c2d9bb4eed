// Placing flexible and vertical-extension points from their construction.
#include "tools/DependantPlacement.h"

#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/PointKind.h"
#include "kernel/PlanarGeometry.h"
#include "kernel/PlanesAndFeet.h"
#include "tools/PointDrag.h"

namespace {

using DocumentQueries::FindPoint;

// The construction has two solutions: the first places q, the second its helper. The helper may be
// missing here, and q is then placed alone.
bool PlaceFlexible(Position& q, bool& reported) {
    const auto a = FindPoint(q.LKID), b = FindPoint(q.LKID2), helper = FindPoint(q.LKID3);
    if (!a || !b) return false;
    if (a->z != b->z) {
        // The construction needs both points in one horizontal plane; DirectedPoint2D says so.
        Position scratch1, scratch2;
        // Called only for the message it gives; both results are thrown away. The caller keeps the
        // flag between calls, so a drag that places the point many times tells the user once.
        if (!reported) Geometry::DirectedPoint2D(*a, *b, q.Para1, q.Para2, scratch1, scratch2);
        reported = true;
        return false;
    }
    Position first = q, second;
    if (!Geometry::DirectedPoint2D(*a, *b, q.Para1, q.Para2, first, second)) return false;
    if (helper) helper->SetCoordinates(second.x, second.y, helper->z);
    q.SetCoordinates(first.x, first.y, q.z);
    return true;
}

// The helper is required here, unlike for a flexible point, because it is the second point of the
// line q is projected on.
bool PlaceVerticalExtension(Position& q) {
    const auto a = FindPoint(q.LKID);
    const auto polygon = DocumentQueries::ElementWithID(Doc().gRegions, q.LKID2);
    const auto helper = FindPoint(q.LKID3);
    if (!a || !polygon || !helper) return false;
    std::shared_ptr<Position> first, second;
    Geometry::RegionVerticalPoint(*a, polygon->Vertices(), q.Para1, first, second);
    // The helper moves first: ProjectOnLine is given the line by the IDs of its two points, so the
    // helper must already stand at its new place.
    helper->CopyCoordinatesFrom(*second);
    const auto foot = PointDrag::ProjectOnLine(*first, q.LKID, q.LKID3);
    if (!foot) return false;
    q.CopyCoordinatesFrom(*foot);
    return true;
}

// Vertices count from 1, and an empty vertex slot is passed over.
bool OnPolygon(const std::string& regionID, const std::string& pointID) {
    const auto polygon = DocumentQueries::ElementWithID(Doc().gRegions, regionID);
    if (!polygon) return false;
    for (int32_t k = 1; k <= polygon->PTNum(); ++k)
        if (polygon->Points(k) && polygon->Points(k)->ID == pointID) return true;
    return false;
}

// The helper LKID3 is not a base, since placing q writes it. For a vertical extension LKID2 names
// a polygon, so each of that polygon's vertices counts as a base too.
bool BuiltOn(const Position& q, const std::string& baseID) {
    if (q.ptype == PointKind::Flexible) return q.LKID == baseID || q.LKID2 == baseID;
    if (q.ptype == PointKind::VerticalExtension) return q.LKID == baseID || OnPolygon(q.LKID2, baseID);
    return false;
}

}  // namespace

namespace DependantPlacement {

// Finds direct dependants only, in collection order. An empty ID is turned away first because it
// would equal the LKID of a point that has none.
std::vector<std::shared_ptr<Position>> DependantsOf(const std::string& baseID) {
    std::vector<std::shared_ptr<Position>> found;
    if (baseID.empty()) return found;
    for (const auto& q : Doc().gPoints)
        if (BuiltOn(*q, baseID)) found.push_back(q);
    return found;
}

bool Place(Position& q, bool& reported) {
    if (q.ptype == PointKind::Flexible) return PlaceFlexible(q, reported);
    if (q.ptype == PointKind::VerticalExtension) return PlaceVerticalExtension(q);
    return false;
}

}  // namespace DependantPlacement
