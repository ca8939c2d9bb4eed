// Finding the figure a click puts its point on, and recording the point there.
#include "tools/HostHit.h"

#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/ArcKind.h"
#include "graphs/CurveFoot.h"
#include "kernel/PlanarGeometry.h"
#include "kernel/PlanesAndFeet.h"
#include "tools/ToolSupport.h"

#include <algorithm>

namespace {

using DocumentQueries::FindPoint;

// Signed position of the foot f on the line from b to e: 0 at b, 1 at e; 0 for a line of no length.
float SignedFraction(const Position& f, const Position& b, const Position& e) {
    // Widened to double before subtracting, so that the products below do not lose digits to float
    // rounding.
    const double ex = double(e.x) - b.x, ey = double(e.y) - b.y, ez = double(e.z) - b.z;
    const double length2 = ex * ex + ey * ey + ez * ez;
    // Written as a negation so that a NaN length also gives 0.
    if (!(length2 > 0)) return 0;
    // The projection is not clamped. On a line from x = 0 to x = 10 a foot at 15 gives 1.5 and one
    // at -2 gives -0.2.
    return static_cast<float>(((double(f.x) - b.x) * ex + (double(f.y) - b.y) * ey + (double(f.z) - b.z) * ez) /
                              length2);
}

// (c - min) / (max - min), or 0.5 when the box has no extent on the axis.
float BoxFraction(float c, float min, float max) {
    // In a box from 2 to 6, c = 3 gives 0.25. A flat polygon can have no extent on an axis, and
    // the middle value avoids dividing by zero there.
    const double extent = double(max) - min;
    return extent == 0 ? 0.5f : static_cast<float>((double(c) - min) / extent);
}

// Takes the last lying point off the figure when it is the point with this ID.
template <class Figure>
void DropLastLying(Figure& figure, const std::string& id) {
    // Only the last entry is looked at, so the entries before it keep their numbers. If another
    // point was recorded later, nothing is removed.
    const auto last = figure.StruPNum > 0 ? figure.StruP(figure.StruPNum) : nullptr;
    if (!last || last->ID != id) return;
    // The slot is cleared before the count goes down, because the count is its index.
    figure.SetStruP(figure.StruPNum, nullptr);
    --figure.StruPNum;
}

}  // namespace

// The first figure picked wins, not the nearest, so a line drawn over a polygon is taken before
// the polygon.
std::optional<HostHit> HostHit::Find(const Position& cursor, const Position& pPos1, const Position& pPos2,
                                     const std::string& skipID, bool vertexIsNoHost) {
    const DocumentContainer& doc = Doc();
    for (const auto& line : doc.gLines)
        if (line->ID != skipID && line->Pick(cursor, pPos1, pPos2)) return OnLine(line, cursor);
    for (const auto& circle : doc.gCircles)
        if (circle->ID != skipID && circle->Pick(cursor, pPos1, pPos2)) return OnCircle(circle, cursor);
    // An arc without a centre is passed over because OnArc dereferences the centre.
    for (const auto& arc : doc.gArcs)
        if (arc->ID != skipID && arc->PCenter() && arc->Pick(cursor, pPos1, pPos2)) return OnArc(arc, cursor);
    for (const auto& region : doc.gRegions) {
        if (region->ID == skipID || !region->Pick(cursor, pPos1, pPos2)) continue;
        // A picked vertex ends the whole search, so neither a later polygon nor a curve is tried
        // after it.
        if (vertexIsNoHost)
            for (int32_t k = 1; k <= region->PTNum(); ++k)
                if (region->Points(k) && region->Points(k)->Pick(cursor, pPos1, pPos2)) return std::nullopt;
        return OnRegion(region, cursor);
    }
    for (const auto& curve : doc.gFunCurves)
        if (curve->ID != skipID && !curve->Hide && curve->Pick(cursor, pPos1, pPos2))
            if (auto hit = OnCurve(curve, cursor)) return hit;
    return std::nullopt;
}

std::optional<HostHit> HostHit::OnLine(const std::shared_ptr<CLine>& line, const Position& cursor) {
    HostHit hit;
    hit.hostID_ = line->ID;
    hit.line_ = line;
    hit.foot_ = Geometry::ProjectOnSegment(cursor, *line->pBegin, *line->pEnd, line->lt);
    // Measured at the foot rather than the cursor, so the parameter matches the place where the
    // point is put.
    hit.parameters_[0] = SignedFraction(*hit.foot_, *line->pBegin, *line->pEnd);
    hit.AddParent(line->pBegin);
    hit.AddParent(line->pEnd);
    return hit;
}

std::optional<HostHit> HostHit::OnCircle(const std::shared_ptr<CCircle>& circle, const Position& cursor) {
    HostHit hit;
    hit.hostID_ = circle->ID;
    hit.circle_ = circle;
    const auto centre = circle->PCenter();
    hit.foot_ = Geometry::PointOnCircle(cursor, *centre, *centre, *circle->PCircleR);
    // The angle is taken from the centre to the foot, which makes it that of the new point itself.
    hit.parameters_[0] = Geometry::GetAngle(*centre, *hit.foot_);
    // A derived centre carries no ID and is passed over; the circle's own points stand for the rest.
    hit.AddParent(centre);
    hit.AddParent(circle->PCircleR);
    hit.AddParent(circle->PCircleR2);
    if (circle->HasPCircleR3()) hit.AddParent(circle->PCircleR3());
    return hit;
}

std::optional<HostHit> HostHit::OnArc(const std::shared_ptr<CArc>& arc, const Position& cursor) {
    HostHit hit;
    hit.hostID_ = arc->ID;
    hit.arc_ = arc;
    const auto centre = arc->PCenter();
    // Only a three-point arc passes its middle point to the projection; other kinds pass null.
    const Position* mid = arc->AType == ArcKind::ThreePoints ? arc->pMid().get() : nullptr;
    hit.foot_ = Geometry::PointOnArc(cursor, *centre, *centre, *arc->pBegin, *arc->pEnd, mid);
    hit.parameters_[0] = Geometry::GetAngle(*centre, *hit.foot_);
    hit.AddParent(centre);
    hit.AddParent(arc->pBegin);
    hit.AddParent(arc->pEnd);
    hit.AddParent(arc->pMid());
    return hit;
}

std::optional<HostHit> HostHit::OnRegion(const std::shared_ptr<CRegion>& region, const Position& cursor) {
    HostHit hit;
    hit.hostID_ = region->ID;
    hit.region_ = region;
    hit.foot_ = Geometry::RegionFoot(cursor, region->Vertices());
    const BoundingBox box = region->GetBox();
    hit.parameters_ = {BoxFraction(cursor.x, box.MinX, box.MaxX), BoxFraction(cursor.y, box.MinY, box.MaxY),
                       BoxFraction(cursor.z, box.MinZ, box.MaxZ)};
    // Every vertex becomes a parent, so the new point is listed as a child on each document point
    // that shapes the polygon.
    for (int32_t k = 1; k <= region->PTNum(); ++k) hit.AddParent(region->Points(k));
    return hit;
}

// A curve has no defining points: the new point goes to the nearest place of its samples.
std::optional<HostHit> HostHit::OnCurve(const std::shared_ptr<CFunCurve>& curve, const Position& cursor) {
    HostHit hit;
    hit.foot_ = CurveFoot::Nearest(*curve, cursor);
    // Foot() dereferences the foot, so a hit without one must never leave this function.
    if (!hit.foot_) return std::nullopt;
    hit.hostID_ = curve->ID;
    hit.curve_ = curve;
    return hit;
}

// A document point that serves the figure twice is kept once. Record therefore adds a single child
// entry to it, and Unrecord, which removes one entry per parent, takes back just that.
void HostHit::AddParent(const std::shared_ptr<Position>& figurePoint) {
    if (!figurePoint) return;
    auto document = FindPoint(figurePoint->ID);
    if (!document || std::find(parents_.begin(), parents_.end(), document) != parents_.end()) return;
    parents_.push_back(std::move(document));
}

// The figure gets its own copy of the foot, tied to the document point only by the ID. The point
// must already be in the document, since a curve finds it there.
void HostHit::Record(const std::string& pointID) {
    auto lying = ToolSupport::CopyOf(*foot_);
    lying->ID = pointID;
    const float p = parameters_[0];
    if (line_) line_->AddStruP(lying, p);
    if (circle_) circle_->AddStruP(lying, p);
    if (arc_) arc_->AddStruP(lying, p);
    if (region_) {
        const int32_t n = region_->StruPNum + 1;
        region_->SetStruP(n, lying);
        region_->SetStruXScale(n, parameters_[0]);
        region_->SetStruYScale(n, parameters_[1]);
        region_->SetStruZScale(n, parameters_[2]);
        // The count is raised after the point and its three scales are stored under the new index.
        region_->StruPNum = n;
    }
    // A curve holds the document's point itself, as a curve read back does.
    if (curve_)
        if (const auto point = FindPoint(pointID)) {
            // The shared point is moved exactly onto the foot, as there is no separate copy to
            // hold that place.
            point->CopyCoordinatesFrom(*foot_);
            curve_->StruP.push_back(point);
        }
    MarkChanged();
    for (const auto& parent : parents_) parent->AddChild(pointID);
}

// Works from the end of each list, so points recorded on one host have to be taken back in reverse
// order.
void HostHit::Unrecord(const std::string& pointID) {
    if (line_) DropLastLying(*line_, pointID);
    if (circle_) DropLastLying(*circle_, pointID);
    if (arc_) DropLastLying(*arc_, pointID);
    if (region_) DropLastLying(*region_, pointID);
    if (curve_ && !curve_->StruP.empty() && curve_->StruP.back() && curve_->StruP.back()->ID == pointID)
        curve_->StruP.pop_back();
    for (const auto& parent : parents_) {
        // With children P3 and P7, taking back P3 leaves this parent as it is, because P7 was
        // added later. Children count from 1, so the count is also the index of the last.
        if (parent->ChildNum < 1 || parent->Child(parent->ChildNum) != pointID) continue;
        parent->SetChild(parent->ChildNum, {});
        --parent->ChildNum;
    }
    MarkChanged();
}

// Each way of finding a host sets one of the five pointers, so a single host is marked along with
// its parents. Record and Unrecord both end up here, since both alter those objects.
void HostHit::MarkChanged() const {
    ChangedObjects& changed = Doc().changed;
    if (line_) changed.Mark(line_);
    if (circle_) changed.Mark(circle_);
    if (arc_) changed.Mark(arc_);
    if (region_) changed.Mark(region_);
    if (curve_) changed.Mark(curve_);
    for (const auto& parent : parents_) changed.Mark(parent);
}
