// Placing flexible and vertical-extension points from their construction.
#include "tools/DependantPlacement.h"

#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/PointKind.h"
#include "kernel/PlanarGeometry.h"
#include "kernel/PlanesAndFeet.h"
#include "tools/PointDrag.h"

namespace {

std::shared_ptr<Position> DocumentPoint(const std::string& id) {
    return DocumentQueries::ElementWithID(Doc().gPoints, id);
}

bool PlaceFlexible(Position& q, bool& reported) {
    const auto a = DocumentPoint(q.LKID), b = DocumentPoint(q.LKID2), helper = DocumentPoint(q.LKID3);
    if (!a || !b) return false;
    if (a->z != b->z) {
        // The construction needs both points in one horizontal plane; DirectedPoint2D says so.
        Position scratch1, scratch2;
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

bool PlaceVerticalExtension(Position& q) {
    const auto a = DocumentPoint(q.LKID);
    const auto polygon = DocumentQueries::ElementWithID(Doc().gRegions, q.LKID2);
    const auto helper = DocumentPoint(q.LKID3);
    if (!a || !polygon || !helper) return false;
    std::shared_ptr<Position> first, second;
    Geometry::RegionVerticalPoint(*a, polygon->Vertices(), q.Para1, first, second);
    helper->CopyCoordinatesFrom(*second);
    const auto foot = PointDrag::ProjectOnLine(*first, q.LKID, q.LKID3);
    if (!foot) return false;
    q.CopyCoordinatesFrom(*foot);
    return true;
}

}  // namespace

namespace DependantPlacement {

bool Place(Position& q, bool& reported) {
    if (q.ptype == PointKind::Flexible) return PlaceFlexible(q, reported);
    if (q.ptype == PointKind::VerticalExtension) return PlaceVerticalExtension(q);
    return false;
}

}  // namespace DependantPlacement
