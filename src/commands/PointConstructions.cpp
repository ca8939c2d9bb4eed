// The point constructions.
#include "commands/PointConstructions.h"

#include "commands/ConstructionFrame.h"
#include "commands/DividingPoints.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "kernel/PlanesAndFeet.h"
#include "kernel/SpaceVectors.h"
#include "kernel/TriangleCentres.h"

#include <cmath>

namespace PointConstructions {

namespace {

using namespace ConstructionFrame;
using DocumentQueries::ElementWithID;

// Turns the current selection into derived points that remember their parents. Each command tests
// the selection first and leaves through a prompt before any object is added, so a refusal needs
// no rollback. After that it computes the position, adds a labelled point carrying its kind and
// the parents' IDs, and ends in Done. The middle point is handed to DividingPoints instead.
constexpr int32_t kConstructionColour = 5;
constexpr int32_t kVerticalExtension = 12;
constexpr float kExtensionDistance = 3.0f;

std::shared_ptr<Position> Centre(TriangleCentre kind, const Position& a, const Position& b, const Position& c) {
    switch (kind) {
        case TriangleCentre::Circumcentre: return Geometry::Circumcenter(a, b, c);
        case TriangleCentre::Incentre: return Geometry::Incenter(a, b, c);
        case TriangleCentre::Orthocentre: return Geometry::Orthocenter(a, b, c);
        case TriangleCentre::Barycentre: return Geometry::Barycenter(a, b, c);
        // Leaves the switch for the return below, which also gives a result for a value outside
        // the enum.
        case TriangleCentre::Fermat: break;
    }
    return Geometry::FermatPoint(a, b, c);
}

// The centres are taken in the xy-plane: corners on one line there make no triangle.
bool CollinearInPlane(const Position& a, const Position& b, const Position& c) {
    // Twice the signed area of the triangle, z ignored. Corners (0,0), (4,0), (0,3) give 4*3 - 0*0
    // = 12; (0,0), (1,1), (2,2) give 1*2 - 2*1 = 0 and count as collinear.
    const double d = (double(b.x) - a.x) * (double(c.y) - a.y) - (double(c.x) - a.x) * (double(b.y) - a.y);
    return std::fabs(2 * d) < 0.000001;
}

// A polygon whose plane is vertical, or whose first three vertices span no plane, has no normal
// that rises in z.
bool HasRisingNormal(const CRegion& region) {
    if (region.PTNum() < 3) return false;
    const Vector3<double> n = Geometry::NewellNormal(region.Vertices(), region.PTNum());
    const double length = Length(n);
    // The tolerance scales with the normal, so the polygon's size does not matter: (0,0,5) passes,
    // (5,0,0) fails. A zero or non-finite length is refused.
    return std::isfinite(length) && length > 0 && std::fabs(n.z) > 0.000001 * length;
}

}  // namespace

void MiddlePoint() {
    if (!DividingPoints::SelectionFits("Please select 2 points, 1 segment, 1 circle or 1 arc. ")) return;
    // The middle is the division into 2 equal parts.
    DividingPoints::Divide(2);
    Done();
}

void TriangleCentrePoint(TriangleCentre kind) {
    DocumentContainer& doc = Doc();
    const char* prompt = "Please select 3 points first. ";
    if (doc.gSelPoints.count() < 3) {
        Refuse(prompt);
        return;
    }
    const auto a = doc.gSelPoints.Item(1), b = doc.gSelPoints.Item(2), c = doc.gSelPoints.Item(3);
    // Must precede Centre, which does not test for corners on one line itself.
    if (CollinearInPlane(*a, *b, *c)) {
        Refuse(prompt);
        return;
    }
    const auto place = Centre(kind, *a, *b, *c);
    const auto point = AddLabelledPoint(*place, static_cast<int32_t>(kind), a->ID, b->ID);
    point->SetDrawMode(kConstructionColour);
    // The third parent is set separately; the first two went in when the point was added.
    point->LKID3 = c->ID;
    Done();
}

void VerticalExtensionPoint() {
    DocumentContainer& doc = Doc();
    const char* prompt = "Please select at least 1 point and 1 polygon. ";
    const long points = doc.gSelPoints.count(), regions = doc.gSelRegions.count();
    if (points < 1 || regions < 1) {
        Refuse(prompt);
        return;
    }
    const auto p = doc.gSelPoints.Item(1);
    // The selection supplies only the ID; the polygon to be changed is the one in gRegions.
    const auto region = ElementWithID(doc.gRegions, doc.gSelRegions.Item(1)->ID);
    if (!region || !HasRisingNormal(*region)) {
        Refuse(prompt);
        return;
    }
    std::shared_ptr<Position> near, far;
    Geometry::RegionVerticalPoint(*p, region->Vertices(), kExtensionDistance, near, far);
    const auto f = AddLabelledPoint(*near, kVerticalExtension, p->ID, region->ID);
    f->Para1 = kExtensionDistance;
    const auto h = AddHiddenPoint(*far);
    // Ties the visible point to its hidden partner.
    f->LKID3 = h->ID;
    if (const auto parent = ElementWithID(doc.gPoints, p->ID)) ReferTo(*parent, f->ID);
    // Vertices are counted from 1 to PTNum, and empty slots are skipped.
    for (int32_t i = 1; i <= region->PTNum(); ++i) {
        const auto& vertex = region->Vertices()[size_t(i)];
        if (!vertex) continue;
        // The reference is recorded on the polygon's vertex and, when one has that ID, on the
        // document's point.
        ReferTo(*vertex, f->ID);
        if (const auto point = ElementWithID(doc.gPoints, vertex->ID)) ReferTo(*point, f->ID);
    }
    Doc().changed.Mark(region);
    Done();
}

}  // namespace PointConstructions
