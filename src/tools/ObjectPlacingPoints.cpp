// Constructed points re-derived from their parents: triangle centres, transformation images, middle
// and equidistant points, division points.
#include "tools/ObjectPlacing.h"

#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "document/FieldCursor.h"
#include "figures/PointKind.h"
#include "kernel/PlanarGeometry.h"
#include "kernel/PlanesAndFeet.h"
#include "kernel/TriangleCentres.h"

#include <cmath>
#include <optional>

namespace {

using DocumentQueries::ElementWithID;

// Re-derives the coordinates of a constructed point from the parents its LKID fields name.
// ConstructedPoint picks one helper by the point's kind; the helper looks the parents up in the
// document by ID and returns a computed position without touching the point. An empty result means
// that a parent is missing or the parameters fit no construction, and then nothing is written.
std::shared_ptr<Position> PointNamed(const std::string& id) { return ElementWithID(Doc().gPoints, id); }

std::string Trimmed(const std::string& id) { return std::string(FieldCursor::Trim(id)); }

// Para1 and Para2 are floats that carry a mode number, so they are matched with a tolerance:
// 1.00005 still counts as 1, 1.001 does not.
bool Near(float v, float target) { return std::fabs(v - target) < 0.0001f; }

std::optional<Position> TriangleCentre(const Position& p) {
    const auto a = PointNamed(p.LKID), b = PointNamed(p.LKID2), c = PointNamed(p.LKID3);
    if (!a || !b || !c) return std::nullopt;
    switch (p.ptype) {
        case PointKind::Circumcentre: return *Geometry::Circumcenter(*a, *b, *c);
        case PointKind::Incentre: return *Geometry::Incenter(*a, *b, *c);
        case PointKind::Orthocentre: return *Geometry::Orthocenter(*a, *b, *c);
        case PointKind::Barycentre: return *Geometry::Barycenter(*a, *b, *c);
        default: return *Geometry::FermatPoint(*a, *b, *c);
    }
}

std::optional<Position> Image(const Position& p) {
    const auto source = PointNamed(p.LKID);
    if (!source) return std::nullopt;
    // The first two letters of the second parent's ID decide which rotation or reflection applies;
    // a prefix without a branch below gives no image.
    const std::string tag = p.LKID2.substr(0, 2);
    try {
        switch (p.TransType) {
            case 1: return source->Move(p.MoveType, p.Para1, p.Para2, p.Para3, p.LKID3, p.LKID4);
            case 2:
                if (tag == "PT") return source->RotateP(p.LKID2, p.Para1);
                if (tag == "LN") return source->RotL3D(p.LKID2, p.Para1);
                return std::nullopt;
            case 3: return source->Zoom(p.Para1);
            case 4:
                if (tag == "PT") return source->MirrorP(p.LKID2);
                if (tag == "LN") return source->MirrorL(p.LKID2);
                if (tag == "RG") return source->MirrorR(p.LKID2);
                return std::nullopt;
            default: return std::nullopt;
        }
    } catch (const VbError&) {
        // A VbError from the transformation counts as no image, so the point keeps its place and
        // the caller sees no error.
        return std::nullopt;
    }
}

// Point Pos of the Para1 - 1 points dividing the way from LKID to LKID2 into equal parts.
std::optional<Position> Equidistant(const Position& p) {
    const auto a = PointNamed(p.LKID), b = PointNamed(p.LKID2);
    // Rounding comes first, so a Para1 of 0.3 becomes 0 and is refused before the division. With A
    // at x = 0, B at x = 10, Para1 = 5 and Pos = 2, the step is 2 and the point lands at x = 4.
    const float n = std::nearbyint(p.Para1);
    if (!a || !b || n == 0) return std::nullopt;
    const float sx = (b->x - a->x) / n, sy = (b->y - a->y) / n, sz = (b->z - a->z) / n;
    Position q;
    q.SetCoordinates(a->x + p.Pos * sx, a->y + p.Pos * sy, a->z + p.Pos * sz);
    return q;
}

// An extension point beyond B or a point interpolated from A towards B, by distance or by factor.
std::optional<Position> Division(const Position& p) {
    const bool extension = Near(p.Para1, 1), interpolated = !extension && Near(p.Para1, 2);
    if (!extension && !interpolated) return std::nullopt;
    Position a, b;
    if (p.LKID.substr(0, 2) == "PT") {
        const auto pa = PointNamed(Trimmed(p.LKID)), pb = PointNamed(Trimmed(p.LKID2));
        if (!pa || !pb) return std::nullopt;
        a = *pa;
        b = *pb;
    } else {
        const auto segment = ElementWithID(Doc().gLines, Trimmed(p.LKID));
        if (!segment || !segment->pBegin || !segment->pEnd) return std::nullopt;
        a = *segment->pBegin;
        b = *segment->pEnd;
    }
    const bool absolute = Near(p.Para2, 1);
    const float length = Geometry::Distance(a, b);
    if (extension) return *Geometry::PointAtDistance(a, b, absolute ? p.Para3 : p.Para3 * length);
    if (absolute && length == 0) return std::nullopt;
    // A distance is turned into a fraction of AB: Para3 = 4 on a length of 10 gives k = 0.4, the
    // same as a factor of 0.4. k is not limited to 0 to 1, so a larger one lands beyond B and a
    // negative one before A.
    const float k = absolute ? p.Para3 / length : p.Para3;
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    Position q;
    q.SetCoordinates(a.x + k * dx, a.y + k * dy, a.z + k * dz);
    return q;
}

}  // namespace

void ObjectPlacing::ConstructedPoint(Position& p) {
    std::optional<Position> place;
    if (PointKind::IsTriangleCentre(p.ptype))
        place = TriangleCentre(p);
    else if (p.ptype == PointKind::Image)
        place = Image(p);
    else if (p.ptype == PointKind::Middle && p.LKID.substr(0, 2) == "PT")
        place = Equidistant(p);
    else if (p.ptype == PointKind::Division)
        place = Division(p);
    // Without a place the point stays where it was.
    if (place) SetPlace(p, place->x, place->y, place->z);
}
