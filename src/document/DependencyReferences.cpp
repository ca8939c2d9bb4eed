// The references of each kind of object, read from the fields its record writes.
#include "document/DependencyReferences.h"

#include "derived/CExtrudedSurface.h"
#include "derived/CIntersectionLine.h"
#include "derived/CRibbonSurface.h"
#include "derived/CRotationSurface.h"
#include "derived/CSectorSurface.h"
#include "derived/CSphere.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "document/FieldCursor.h"
#include "figures/ArcKind.h"
#include "figures/CArc.h"
#include "figures/CCircle.h"
#include "figures/CLine.h"
#include "figures/CRegion.h"
#include "figures/CircleKind.h"
#include "figures/LineKind.h"
#include "figures/PointKind.h"
#include "figures/Position.h"
#include "figures/RotatedCircleImage.h"
#include "annotations/CNote.h"
#include "annotations/NoteKind.h"
#include "graphs/CFunCurve.h"
#include "graphs/CSurface.h"

#include <cctype>
#include <functional>
#include <memory>

namespace DependencyReferences {

namespace {

// Trims first, so a blank field counts as no reference and an empty ID never enters a list.
// Duplicates are kept. The list holds views, not copies: they are good only while the record's
// text stays unchanged.
void AddID(std::vector<std::string_view>& out, std::string_view id) {
    id = FieldCursor::Trim(id);
    if (!id.empty()) out.push_back(id);
}

// A null pointer means the figure has no such point, and nothing is added.
void AddPoint(std::vector<std::string_view>& out, const std::shared_ptr<Position>& own) {
    if (own) AddID(out, own->ID);
}

// The caller chooses the list. A point has no construction node, so its sources go to its own
// references; a figure's go to its construction. CycleCut clears the same four fields, so a field
// added here must be cleared there too.
template <class Figure>
void AddSourceAndReferences(References& r, const Figure& f) {
    AddID(r.parents, f.LKID);
    AddID(r.parents, f.LKID2);
    AddID(r.parents, f.LKID3);
    AddID(r.parents, f.LKID4);
}

// A lying point is placed by the figure, so it goes among the children and comes after the figure
// in the order.
template <class Figure>
void AddLyingPoints(References& r, const Figure& f) {
    for (int32_t k = 1; k <= f.StruPNum; ++k) AddPoint(r.children, f.StruP(k));
}

void OfPoint(const Position& p, References& own) {
    // The type decides which fields count, so IDs left in fields the type doesn't use make no
    // dependency.
    switch (p.ptype) {
        // Only the first entry of the parent list is read here, and none of the LKID fields.
        case PointKind::OnObject: AddID(own.parents, p.Parent(1)); break;
        case PointKind::Intersection:
        case PointKind::Tangent:
        case PointKind::Division:
        case PointKind::Middle:
        case PointKind::Image:
            AddSourceAndReferences(own, p);
            break;
        default:
            // The remaining types that have sources are the triangle centres; any other point is
            // built on nothing.
            if (PointKind::IsTriangleCentre(p.ptype)) AddSourceAndReferences(own, p);
            break;
    }
}

// The ends are parents of the line, and those a construction places are also that construction's
// children. Keeping two lists avoids a cycle: a single node that both placed pEnd and was built on
// it would depend on itself. For a parallel to M through P with end Q, the order is P and M, then
// the construction, then Q, then the line.
void OfLine(const CLine& line, References& own, References& construction) {
    AddPoint(own.parents, line.pBegin);
    AddPoint(own.parents, line.pEnd);
    AddLyingPoints(own, line);
    switch (line.LType) {
        case LineKind::Perpendicular:
        case LineKind::Parallel:
        case LineKind::AngleBisector:
            // The beginning is given and only the end is placed, so pBegin is a parent here,
            // unlike in an image, where both ends are children.
            AddPoint(construction.parents, line.pBegin);
            AddID(construction.parents, line.LKID);
            AddID(construction.parents, line.LKID2);
            AddPoint(construction.children, line.pEnd);
            break;
        case LineKind::Image:
            AddSourceAndReferences(construction, line);
            AddPoint(construction.children, line.pBegin);
            AddPoint(construction.children, line.pEnd);
            break;
        default: break;
    }
}

void OfCircle(const CCircle& circle, References& own, References& construction) {
    AddPoint(own.parents, circle.StoredPCenter());
    AddPoint(own.parents, circle.PCircleR);
    AddPoint(own.parents, circle.PCircleR2);
    // The third point is asked for only once the circle says it has one.
    if (circle.HasPCircleR3()) AddPoint(own.parents, circle.PCircleR3());
    AddLyingPoints(own, circle);
    const bool rotated = RotatedCircleImage::Is(circle);
    // Leaving construction empty matters: the order makes a construction node only for a figure
    // whose construction list holds something.
    if (circle.CType != CircleKind::Image && !rotated) return;
    AddSourceAndReferences(construction, circle);
    // The construction of a rotated circle doesn't place the centre, which stays a parent of the
    // circle alone.
    if (!rotated) AddPoint(construction.children, circle.StoredPCenter());
    AddPoint(construction.children, circle.PCircleR);
}

// Whether an arc on a circle names another centre point than its circle's (a pasted copy of the
// arc and its centre, on the circle not copied): it puts that point at the circle's centre.
bool PlacesItsCentre(const CArc& arc) {
    const auto centre = arc.StoredCenter();
    if (arc.AType != ArcKind::OnCircle || !centre || FieldCursor::Trim(centre->ID).empty()) return false;
    // The answer depends on the circle's record as well as the arc's. If the circle isn't in the
    // document or has no centre, the arc places nothing.
    const auto circle = DocumentQueries::ElementWithID(Doc().gCircles, arc.LKID3);
    const auto circleCentre = circle ? circle->PCenter() : nullptr;
    return circleCentre && circleCentre->ID != centre->ID;
}

void OfArc(const CArc& arc, References& own, References& construction) {
    AddPoint(own.parents, arc.StoredCenter());
    AddPoint(own.parents, arc.pBegin);
    AddPoint(own.parents, arc.pEnd);
    AddPoint(own.parents, arc.pMid());
    AddLyingPoints(own, arc);
    if (arc.AType == ArcKind::OnCircle) {
        // An arc on a circle reads these itself, so they are its own parents and not a
        // construction's.
        AddID(own.parents, arc.LKID);
        AddID(own.parents, arc.LKID2);
        AddID(own.parents, arc.LKID3);
    }
    // With centre C2 on circle K whose centre is C1, the order is K, then the construction, then
    // C2, then the arc. Were the arc to share C1, listing it as a child would make K place the
    // point K is built on, a cycle.
    if (PlacesItsCentre(arc)) {
        AddID(construction.parents, arc.LKID3);
        AddPoint(construction.children, arc.StoredCenter());
    }
    // The two construction cases exclude each other, as PlacesItsCentre holds only for an arc on a
    // circle.
    if (arc.AType != ArcKind::Image) return;
    AddSourceAndReferences(construction, arc);
    AddPoint(construction.children, arc.pBegin);
    AddPoint(construction.children, arc.StoredCenter());
    AddPoint(construction.children, arc.pEnd);
}

void OfRegion(const CRegion& region, References& own, References& construction) {
    for (int32_t k = 1; k <= region.PTNum(); ++k) AddPoint(own.parents, region.Points(k));
    AddLyingPoints(own, region);
    // Other regions have no construction and are built on their points alone. For this type the
    // construction places every one of those points, and the region comes after them.
    if (region.RType != 2) return;
    AddSourceAndReferences(construction, region);
    for (int32_t k = 1; k <= region.PTNum(); ++k) AddPoint(construction.children, region.Points(k));
}

void OfCurve(const CFunCurve& curve, References& own) {
    // Expressions give names, not IDs; the order matches them to notes later, ignoring case.
    for (const std::string* text : {&curve.ExpressX, &curve.ExpressY, &curve.ExpressZ, &curve.MinU, &curve.MaxU})
        Words(*text, own.names);
    for (const auto& lying : curve.StruP) AddPoint(own.children, lying);
}

void OfSurface(const CSurface& surface, References& own) {
    for (const std::string* text : {&surface.ExpressX, &surface.ExpressY, &surface.ExpressZ, &surface.MinU,
                                    &surface.MaxU, &surface.MinV, &surface.MaxV})
        Words(*text, own.names);
}

// A computed note is built on the notes its expression names, a measurement on what it measures.
void OfNote(const CNote& note, References& own) {
    if (note.NoteType == kComputedNote) return Words(note.Para1, own.names);
    // A parameter that matches no object's ID makes no edge when the order is built.
    for (const std::string* id : {&note.Para1, &note.Para2, &note.Para3}) AddID(own.parents, *id);
}

template <class Object>
void OfTwo(const Object& object, References& own) {
    AddID(own.parents, object.LKID);
    AddID(own.parents, object.LKID2);
}

}  // namespace

// Appends without clearing, so the words of several texts can gather in one list. From
// "2*Ab_1+sin(x3)" come Ab_1, sin and x3; function names are included, and words that match no
// note are ignored by the order.
void Words(std::string_view text, std::vector<std::string_view>& out) {
    // The cast is needed because std::isalnum is undefined for a negative char, which a byte above
    // 127 can be.
    const auto wordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    size_t i = 0;
    while (i < text.size()) {
        if (!wordChar(text[i])) {
            ++i;
            continue;
        }
        const size_t start = i;
        while (i < text.size() && wordChar(text[i])) ++i;
        // A word starting with a digit is skipped whole: "3x" gives nothing, not x.
        if (!std::isdigit(static_cast<unsigned char>(text[start]))) out.push_back(text.substr(start, i - start));
    }
}

void Of(OrderedKind kind, const void* object, References& own, References& construction) {
    // Clearing first lets callers reuse the same two lists from object to object.
    own.Clear();
    construction.Clear();
    switch (kind) {
        case OrderedKind::Point: return OfPoint(*static_cast<const Position*>(object), own);
        case OrderedKind::Line: return OfLine(*static_cast<const CLine*>(object), own, construction);
        case OrderedKind::Circle: return OfCircle(*static_cast<const CCircle*>(object), own, construction);
        case OrderedKind::Arc: return OfArc(*static_cast<const CArc*>(object), own, construction);
        case OrderedKind::Region: return OfRegion(*static_cast<const CRegion*>(object), own, construction);
        case OrderedKind::FunCurve: return OfCurve(*static_cast<const CFunCurve*>(object), own);
        case OrderedKind::Surface: return OfSurface(*static_cast<const CSurface*>(object), own);
        case OrderedKind::Sector: return OfTwo(*static_cast<const CSectorSurface*>(object), own);
        case OrderedKind::Ribbon: return OfTwo(*static_cast<const CRibbonSurface*>(object), own);
        case OrderedKind::Sphere: return OfTwo(*static_cast<const CSphere*>(object), own);
        case OrderedKind::IntersectionLine: return OfTwo(*static_cast<const CIntersectionLine*>(object), own);
        case OrderedKind::Note: return OfNote(*static_cast<const CNote*>(object), own);
        case OrderedKind::RotationSurface: {
            const auto& s = *static_cast<const CRotationSurface*>(object);
            AddID(own.parents, s.RotCenterID);
            AddID(own.parents, s.RotObjID);
            Words(s.RotAngle, own.names);
            return;
        }
        case OrderedKind::ExtrudedSurface: {
            const auto& s = *static_cast<const CExtrudedSurface*>(object);
            AddID(own.parents, s.ObjID);
            for (const std::string* text : {&s.DX, &s.DY, &s.DZ}) Words(*text, own.names);
            return;
        }
        // Construction kinds end here with both lists empty, so a caller must pass the figure's
        // kind instead.
        default: return;
    }
}

OrderedKind ConstructionOf(OrderedKind kind) {
    switch (kind) {
        case OrderedKind::Line: return OrderedKind::LineConstruction;
        case OrderedKind::Circle: return OrderedKind::CircleConstruction;
        case OrderedKind::Arc: return OrderedKind::ArcConstruction;
        // Every kind but the three above gives the polygon's construction, so callers must make
        // sure they hold a figure.
        default: return OrderedKind::RegionConstruction;
    }
}

// Depends on the order of the entries as well as on their text. std::hash needn't give the same
// values in another run, so a digest is for comparing within one run, not for storing.
uint64_t Digest(const References& own, const References& construction) {
    uint64_t digest = 0xcbf29ce484222325ull;
    const auto add = [&](const std::vector<std::string_view>& list, uint64_t salt) {
        for (const std::string_view id : list) digest = (digest ^ std::hash<std::string_view>{}(id)) * 0x100000001b3ull;
        // Closes each list with its own mark, even an empty one. Without it, A as the only parent
        // and A as the only child would give the same digest.
        digest = (digest ^ salt) * 0x100000001b3ull;
    };
    for (const References* r : {&own, &construction}) {
        add(r->parents, 1);
        add(r->children, 2);
        add(r->names, 3);
    }
    return digest;
}

}  // namespace DependencyReferences
