// Transformed copies of lines, circles, arcs and polygons re-made from their sources, and arcs on
// circles.
#include "tools/ObjectPlacing.h"

#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/ArcKind.h"
#include "figures/CircleKind.h"
#include "figures/RotatedCircleImage.h"

namespace {

using DocumentQueries::DocumentPointOf;
using DocumentQueries::ElementWithID;

// The image of a figure under the transformation its copy stores; null when it cannot be made.
template <class Figure>
std::shared_ptr<Figure> ImageOf(const Figure& source, const Figure& copy) {
    try {
        switch (copy.TransType) {
            case 1: return source.Move0(copy.MoveType, copy.Para1, copy.Para2, copy.Para3, copy.LKID3, copy.LKID4);
            case 2: return source.RotateP0(copy.LKID2, copy.Para1);
            case 3: return source.Zoom0(copy.Para1);
            case 4: return source.MirrorP0(copy.LKID2);
            default: return nullptr;
        }
    } catch (const VbError&) {
        return nullptr;
    }
}

void PlaceDocumentPoint(const std::shared_ptr<Position>& document, const Position& place) {
    if (document) ObjectPlacing::SetPlace(*document, place.x, place.y, place.z);
}

}  // namespace

// The image line's points follow the image, in the line and in the document.
void ObjectPlacing::ImageLine(CLine& line) {
    const auto parent = ElementWithID(Doc().gLines, line.LKID);
    if (!parent || !line.pBegin || !line.pEnd) return;
    const auto image = ImageOf(*parent, line);
    if (!image) return;
    Doc().changed.Mark(&line);
    PlaceDocumentPoint(DocumentPointOf(line.pBegin), *image->pBegin);
    PlaceDocumentPoint(DocumentPointOf(line.pEnd), *image->pEnd);
    line.pBegin->CopyCoordinatesFrom(*image->pBegin);
    line.pEnd->CopyCoordinatesFrom(*image->pEnd);
}

void ObjectPlacing::PlaceCircleConstruction(void* object, const RederiveRun&) {
    CCircle& circle = *static_cast<CCircle*>(object);
    if (circle.CType == CircleKind::Image) TransformedCircle(circle);
    if (RotatedCircleImage::Is(circle)) RotatedCircle(circle);
}

// The copy's centre and point follow the image, in the copy and in the document alike, or not at all.
void ObjectPlacing::TransformedCircle(CCircle& copy) {
    const auto source = ElementWithID(Doc().gCircles, copy.LKID);
    const auto centre = copy.StoredPCenter();
    if (!source || !centre || !copy.PCircleR) return;
    const auto image = ImageOf(*source, copy);
    if (!image) return;
    const auto imageCentre = image->PCenter();
    const auto documentCentre = DocumentPointOf(centre), documentPoint = DocumentPointOf(copy.PCircleR);
    if (!imageCentre || !image->PCircleR || !documentCentre || !documentPoint) return;
    Doc().changed.Mark(&copy);
    PlaceDocumentPoint(documentCentre, *imageCentre);
    PlaceDocumentPoint(documentPoint, *image->PCircleR);
    centre->CopyCoordinatesFrom(*imageCentre);
    copy.PCircleR->CopyCoordinatesFrom(*image->PCircleR);
}

// A flat circle turned into space about a line follows its source and the axis: its axis start,
// both centres and its radius are made again from the source. A document written before the axis
// start stood for no point keeps a hidden point for it, carried along. A circle in space turned so
// follows its three points by their link records alone.
void ObjectPlacing::RotatedCircle(CCircle& copy) {
    if (!RotatedCircleImage::Follow(copy)) return;
    PlaceDocumentPoint(DocumentPointOf(copy.PCircleR), *copy.PCircleR);
}

void ObjectPlacing::PlaceArcConstruction(void* object, const RederiveRun&) {
    CArc& arc = *static_cast<CArc*>(object);
    if (arc.AType == ArcKind::Image) TransformedArc(arc);
    if (arc.AType == ArcKind::OnCircle) CentreOfArcOnCircle(arc);
}

// An arc on a circle whose centre names another point than the circle's centre puts that document
// point there, before what is built on the point.
void ObjectPlacing::CentreOfArcOnCircle(const CArc& arc) {
    const auto circle = ElementWithID(Doc().gCircles, arc.LKID3);
    const auto centre = circle ? circle->PCenter() : nullptr;
    if (centre) PlaceDocumentPoint(DocumentPointOf(arc.StoredCenter()), *centre);
}

// An arc on a circle takes its ends from its two points and its centre from the circle. Read back
// from a text it holds the document's points themselves, so its centre may be a document point
// other than the circle's (a pasted copy): what it copies into them is marked too.
void ObjectPlacing::ArcOnCircle(CArc& arc) {
    DocumentContainer& d = Doc();
    const auto begin = ElementWithID(d.gPoints, arc.LKID), end = ElementWithID(d.gPoints, arc.LKID2);
    const auto circle = ElementWithID(d.gCircles, arc.LKID3);
    d.changed.Mark(&arc);
    const auto copy = [&d](const std::shared_ptr<Position>& own, const Position& from) {
        d.changed.Mark(own);
        own->CopyCoordinatesFrom(from);
    };
    if (begin && arc.pBegin) copy(arc.pBegin, *begin);
    if (end && arc.pEnd) copy(arc.pEnd, *end);
    if (circle && arc.StoredCenter())
        if (const auto centre = circle->PCenter()) copy(arc.StoredCenter(), *centre);
}

void ObjectPlacing::TransformedArc(CArc& copy) {
    const auto source = ElementWithID(Doc().gArcs, copy.LKID);
    if (!source || !copy.pBegin || !copy.pEnd || !copy.StoredCenter()) return;
    const auto image = ImageOf(*source, copy);
    if (!image) return;
    image->AType = ArcKind::Image;
    const auto imageCentre = image->PCenter();
    if (!imageCentre) return;
    Doc().changed.Mark(&copy);
    PlaceDocumentPoint(DocumentPointOf(copy.pBegin), *image->pBegin);
    PlaceDocumentPoint(DocumentPointOf(copy.StoredCenter()), *imageCentre);
    PlaceDocumentPoint(DocumentPointOf(copy.pEnd), *image->pEnd);
    copy.pBegin->CopyCoordinatesFrom(*image->pBegin);
    copy.StoredCenter()->CopyCoordinatesFrom(*imageCentre);
    copy.pEnd->CopyCoordinatesFrom(*image->pEnd);
}

void ObjectPlacing::PlaceRegionConstruction(void* object, const RederiveRun&) {
    CRegion& region = *static_cast<CRegion*>(object);
    if (region.RType == 2) TransformedRegion(region);
}

// Each vertex with a document point follows the image; a vertex without one stays.
void ObjectPlacing::TransformedRegion(CRegion& copy) {
    const auto source = ElementWithID(Doc().gRegions, copy.LKID);
    if (!source) return;
    const auto image = ImageOf(*source, copy);
    if (!image) return;
    Doc().changed.Mark(&copy);
    const int32_t n = std::min(copy.PTNum(), image->PTNum());
    for (int32_t j = 1; j <= n; ++j) {
        const auto& own = copy.Points(j);
        const auto document = DocumentPointOf(own);
        if (!document || !image->Points(j)) continue;
        PlaceDocumentPoint(document, *image->Points(j));
        own->CopyCoordinatesFrom(*image->Points(j));
    }
}
