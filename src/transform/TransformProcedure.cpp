// The OK run shared by the four transformation dialogs.
#include "transform/TransformProcedure.h"

#include "common/TrimmedText.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/CArc.h"
#include "figures/CCircle.h"
#include "figures/CLine.h"
#include "figures/CLinkObj.h"
#include "figures/CRegion.h"
#include "figures/CircleKind.h"
#include "figures/PointKind.h"

#include <algorithm>
#include <utility>

namespace {

using DocumentQueries::DocumentPointOf;
using DocumentQueries::ElementWithID;

// Carries a transformation over a list of IDs, either moving the points in place or adding images.
// Run sends each ID to ListObject, which picks the collection by the two-letter tag and breaks a
// figure into roles, one per defining point. Without an image, ListFigure only collects those
// points in moved_, and Run moves them at the end. With an image, TieRole makes or reuses an image
// point for each role, keeping images_ in step with moved_. Points listed on their own are held
// back in selected_ until the figures are done.
enum GEType : int16_t { kLine = 2, kCircle = 3, kRegion = 4, kArc = 5 };
constexpr int32_t kImagePoint = 10;

// Returns a zero-based index, or -1 when the ID is absent; TieRole uses the index from moved_ to
// read images_.
long IndexOf(const std::vector<std::string>& list, const std::string& id) {
    const auto found = std::find(list.begin(), list.end(), id);
    return found == list.end() ? -1 : static_cast<long>(found - list.begin());
}

// Gives the last item of a one-based collection. It stands for the image just made only when
// called right after AddImage, before anything else joins that collection.
template <class Collection>
auto Newest(const Collection& collection) {
    return collection.Item(collection.count());
}

// Sets the figure kind alone; the callers add AType or CType, and the image's ID and the position
// are filled in for each role.
CLinkObj Link(int16_t geType) {
    CLinkObj link;
    link.GEType = geType;
    return link;
}

}  // namespace

TransformProcedure::TransformProcedure(Transformation transformation, Mode mode)
    : t_(std::move(transformation)), mode_(mode) {}

// The lists are not cleared here, so each run needs a new TransformProcedure, as Ok makes one.
void TransformProcedure::Run(const std::vector<std::string>& objects) {
    for (const std::string& line : objects) ListObject(TrimmedText::Blanks(line));
    std::vector<std::string> points;
    // Keeps the listed points that no listed figure has already dealt with, each once. With PT1
    // and a line from PT1 to PT2 listed, moved_ holds both points and points stays empty, so PT1
    // gets neither a second image nor a second move.
    for (const std::string& id : selected_)
        if (IndexOf(moved_, id) < 0 && IndexOf(points, id) < 0) points.push_back(id);
    if (mode_ == Mode::Generate) {
        for (const std::string& id : points)
            if (const auto point = ElementWithID(Doc().gPoints, id)) t_.AddImagePoint(*point);
        return;
    }
    // The two lists share no ID and neither repeats one, so a point used by several figures is
    // still moved once.
    points.insert(points.end(), moved_.begin(), moved_.end());
    for (const std::string& id : points)
        if (const auto point = ElementWithID(Doc().gPoints, id)) MoveInPlace(*point);
}

void TransformProcedure::ListObject(const std::string& id) {
    const std::string tag = id.substr(0, 2);
    DocumentContainer& d = Doc();
    if (tag == "PT") {
        if (const auto point = ElementWithID(d.gPoints, id)) selected_.push_back(point->ID);
    } else if (tag == "LN") {
        const auto line = ElementWithID(d.gLines, id);
        if (!line) return;
        const bool generate = mode_ == Mode::Generate;
        if (generate) t_.AddImage(*line);
        // The image stays null when transforming in place, which tells ListFigure to collect the
        // points and tie nothing.
        const auto image = generate ? Newest(d.gLines) : nullptr;
        ListFigure(*line, image,
                   {{line->pBegin, image ? std::vector{image->pBegin} : std::vector<std::shared_ptr<Position>>{}, 1},
                    {line->pEnd, image ? std::vector{image->pEnd} : std::vector<std::shared_ptr<Position>>{}, 2}},
                   Link(kLine));
    } else if (tag == "CR") {
        if (const auto circle = ElementWithID(d.gCircles, id)) ListCircle(*circle);
    } else if (tag == "AR") {
        const auto arc = ElementWithID(d.gArcs, id);
        if (!arc) return;
        const bool generate = mode_ == Mode::Generate;
        if (generate) t_.AddImage(*arc);
        const auto image = generate ? Newest(d.gArcs) : nullptr;
        using Parts = std::vector<std::shared_ptr<Position>>;
        // An arc's link also carries its AType. The positions are 1 for the begin, 2 for the
        // centre and 3 for the end.
        CLinkObj link = Link(kArc);
        link.AType = arc->AType;
        ListFigure(*arc, image,
                   {{arc->pBegin, image ? Parts{image->pBegin} : Parts{}, 1},
                    {arc->PCenter(), image ? Parts{image->StoredCenter()} : Parts{}, 2},
                    {arc->pEnd, image ? Parts{image->pEnd} : Parts{}, 3}},
                   link);
    } else if (tag == "RG") {
        const auto region = ElementWithID(d.gRegions, id);
        if (!region) return;
        const bool generate = mode_ == Mode::Generate;
        if (generate) t_.AddImage(*region);
        const auto image = generate ? Newest(d.gRegions) : nullptr;
        std::vector<Role> roles;
        // Points counts from one, and the vertex number becomes the link position. A vertex beyond
        // the image's own count gets no image part, but its image point still receives a link.
        for (int32_t k = 1; k <= region->PTNum(); ++k) {
            std::vector<std::shared_ptr<Position>> parts;
            if (image && k <= image->PTNum()) parts.push_back(image->Points(k));
            roles.push_back({region->Points(k), parts, static_cast<int16_t>(k)});
        }
        ListFigure(*region, image, roles, Link(kRegion));
    }
}

void TransformProcedure::ListCircle(CCircle& circle) {
    using Parts = std::vector<std::shared_ptr<Position>>;
    const bool generate = mode_ == Mode::Generate;
    if (generate) t_.AddImage(circle);
    const auto image = generate ? Newest(Doc().gCircles) : nullptr;
    CLinkObj link = Link(kCircle);
    link.CType = circle.CType;
    // This test comes before the three-point one because here the image's points no longer match
    // the source's roles one to one.
    if (image && image->CType == CircleKind::Spatial && circle.CType != CircleKind::Spatial) {
        TurnedIntoSpace(circle, *image, link);
        return;
    }
    if (CircleKind::HasThreeDefiningPoints(circle.CType)) {
        // Its three points each have a role (a computed centre is no document point); the image
        // is made through their images.
        ListFigure(circle, image,
                   {{circle.PCircleR, image ? Parts{image->PCircleR} : Parts{}, 1},
                    {circle.PCircleR2, image ? Parts{image->PCircleR2} : Parts{}, 2},
                    {circle.PCircleR3(), image ? Parts{image->PCircleR3()} : Parts{}, 3}},
                   link);
        return;
    }
    Parts centre, point;
    if (image) {
        centre = {image->StoredPCenter()};
        point = {image->PCircleR};
    }
    // The centre has position 2 and the circle point position 1, although the centre is handled
    // first; CircleLinkKind depends on these numbers.
    ListFigure(circle, image, {{circle.PCenter(), centre, 2}, {circle.PCircleR, point, 1}}, link);
}

// A flat circle turned about a line becomes a circle in space, whose axis runs from a point below
// its centre to the centre: its centre's image stands for both centres, its circle point's image
// for nothing on it (the image is still made, shared as every image point), and the axis start for
// no point; the rebuild of rotated circles and the circle reader make them again from the source.
void TransformProcedure::TurnedIntoSpace(CCircle& circle, CCircle& image, const CLinkObj& link) {
    const auto circlePoint = DocumentPointOf(circle.PCircleR);
    const bool flat = !CircleKind::HasThreeDefiningPoints(circle.CType);
    CLinkObj tie = link;
    tie.ID = image.ID;
    tie.Pos = 2;
    tie.CType = t_.CircleLinkKind(link.CType, tie.Pos);
    if (flat) TieRole({circle.PCenter(), {image.StoredPCenter(), image.PCircleR3()}, 2}, tie);
    // A circle point already in moved_ has its image from an earlier figure. Otherwise both lists
    // grow together, so that images_[k] still belongs to moved_[k].
    if (flat && circlePoint && IndexOf(moved_, circlePoint->ID) < 0) {
        if (const auto imagePoint = t_.AddImagePoint(*circlePoint)) {
            moved_.push_back(circlePoint->ID);
            images_.push_back(imagePoint->ID);
        }
    }
    // The axis start stands for no document point: the image is made again from its source, the
    // axis and the angle, which its record keeps.
    image.PCircleR->ID.clear();
}

template <class Figure>
void TransformProcedure::ListFigure(Figure& /*figure*/, const std::shared_ptr<Figure>& image,
                                    const std::vector<Role>& roles, const CLinkObj& link) {
    for (const Role& role : roles) {
        if (!image) {
            // A source that is no document point has nothing to move and is passed over; the
            // others enter moved_ once.
            const auto point = DocumentPointOf(role.source);
            if (point && IndexOf(moved_, point->ID) < 0) moved_.push_back(point->ID);
            continue;
        }
        // Each role works on its own copy of the link, since the ID, position and circle kind
        // differ from record to record.
        CLinkObj tie = link;
        tie.ID = image->ID;
        tie.Pos = role.pos;
        if (link.GEType == kCircle) tie.CType = t_.CircleLinkKind(link.CType, role.pos);
        TieRole(role, tie);
    }
}

// Finds the image point in one of three ways: from a copy for a computed point, from images_ for a
// point met before, or newly made. With lines PT1-PT2 and PT2-PT3, the second line finds PT2 at
// index 1 of moved_ and reuses images_[1]. That image point then carries two links: position 2 of
// the first image line and position 1 of the second.
void TransformProcedure::TieRole(const Role& role, CLinkObj link) {
    if (!role.source) return;
    const auto source = DocumentPointOf(role.source);
    std::shared_ptr<Position> imagePoint;
    const long k = source ? IndexOf(moved_, source->ID) : -1;
    if (!source) {
        // A point the figure computes (the centre of a circle through three points): its image is
        // made from a copy, shared with no other image.
        Position computed = *role.source;
        imagePoint = t_.AddImagePoint(computed);
    } else if (k >= 0) {
        imagePoint = ElementWithID(Doc().gPoints, images_[static_cast<size_t>(k)]);
    } else {
        // Both lists must be extended for the same point, because the index found in one is used
        // in the other.
        moved_.push_back(source->ID);
        imagePoint = t_.AddImagePoint(*source);
        images_.push_back(imagePoint->ID);
    }
    if (!imagePoint) return;
    for (const auto& part : role.imageParts) {
        if (!part) continue;
        // The image figure keeps its own Position objects; taking over the ID is what makes them
        // stand for the shared image point.
        part->ID = imagePoint->ID;
        part->ptype = kImagePoint;
    }
    imagePoint->AddLinkObj(std::make_shared<CLinkObj>(std::move(link)));
    Doc().changed.Mark(imagePoint);
}

// Takes the shift before the new coordinates are copied in, as afterwards it would be zero. A
// point (1, 2, 0) scaled by 2 has the image (2, 4, 0), so UpdateLinked receives (1, 2, 0).
void TransformProcedure::MoveInPlace(Position& point) const {
    const Position image = t_.ImageOf(point);
    const float dx = image.x - point.x, dy = image.y - point.y, dz = image.z - point.z;
    Doc().changed.Mark(&point);
    point.CopyCoordinatesFrom(image);
    point.UpdateLinked(dx, dy, dz, 0);
}
