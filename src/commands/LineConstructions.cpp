// The line constructions.
#include "commands/LineConstructions.h"

#include "commands/ConstructionFrame.h"
#include "document/DocumentContainer.h"
#include "kernel/CirclesFromPoints.h"
#include "kernel/PlanarGeometry.h"
#include "kernel/PlanesAndFeet.h"

#include <cmath>

namespace LineConstructions {

namespace {

using namespace ConstructionFrame;

// Line codes the constructions write.
enum LineKind : int32_t { kSegment = 1, kStraight = 2, kRay = 3 };
// Stored on the line to tell how its end is found, separately from the line code that tells a
// segment from a straight line or a ray.
enum Construction : int32_t { kConnecting = 0, kPerpendicular = 1, kParallel = 2, kTangent = 3, kBisector = 4 };
// End points a line construction computes.
constexpr int32_t kConstructedEnd = 3;
constexpr int32_t kTangentPoint = 5;

// Adds the black solid line of width 2 every line construction makes.
std::shared_ptr<CLine> AddLine(const std::string& id, int32_t lt, std::shared_ptr<Position> begin,
                               std::shared_ptr<Position> end, int32_t construction, const std::string& lkid = {},
                               const std::string& lkid2 = {}) {
    // Both ends are taken by value and moved on, so a caller that keeps its own pointer, as
    // TangentLines does, can give one object to several lines.
    return Doc().gLines.Add(id, lt, 2.0f, 1, 0, std::move(begin), std::move(end), construction, lkid, lkid2, id);
}

// A line from a selected point to a computed end that becomes a labelled document point; the links
// go on the selected point (start) and the new point (end).
void LineToComputedEnd(const Position& from, const Position& end, int32_t lt, int32_t construction,
                       const std::string& hostID) {
    DocumentContainer& doc = Doc();
    const std::string id = doc.TakeNextID("LN");
    auto endObject = std::make_shared<Position>(end);
    // The line's end object gets the next point ID before the point itself is added below. No
    // other point may be made in between, or the two would no longer share an ID.
    endObject->ID = doc.NextID("PT");
    AddLine(id, lt, OwnCopy(from), endObject, construction, hostID);
    const auto endPoint = AddLabelledPoint(end, kConstructedEnd);
    endObject->ptype = kConstructedEnd;
    // Role 1 marks the line's start and role 2 its end. The second link needs the new point's ID,
    // so it can only follow AddLabelledPoint.
    Link(from.ID, LinkKind::Line, id, 1);
    Link(endPoint->ID, LinkKind::Line, id, 2);
    Done();
}

}  // namespace

void ConnectingLine() {
    DocumentContainer& doc = Doc();
    if (doc.gSelPoints.count() < 2) {
        Refuse("Please select 2 points. ");
        return;
    }
    const auto a = doc.gSelPoints.Item(1), b = doc.gSelPoints.Item(2);
    const std::string id = doc.TakeNextID("LN");
    // Both ends are points that exist already, so no point is made and no host is named; the two
    // links alone tie the line to its parents.
    AddLine(id, kSegment, OwnCopy(*a), OwnCopy(*b), kConnecting);
    Link(a->ID, LinkKind::Line, id, 1);
    Link(b->ID, LinkKind::Line, id, 2);
    Done();
}

void PerpendicularToLine() {
    DocumentContainer& doc = Doc();
    const long points = doc.gSelPoints.count(), lines = doc.gSelLines.count();
    if (points < 1 || lines < 1) {
        Refuse("Please select 1 point and 1 segment. ");
        return;
    }
    const auto p = doc.gSelPoints.Item(1);
    const auto host = doc.gSelLines.Item(1);
    const auto foot = Geometry::PerpFoot(*p, *host->pBegin, *host->pEnd);
    // LineToComputedEnd calls Done() itself, so a second call here would record the command twice.
    // The host's ID is kept on the line as its parent.
    LineToComputedEnd(*p, *foot, kSegment, kPerpendicular, host->ID);
}

void PerpendicularToRegion() {
    DocumentContainer& doc = Doc();
    const long points = doc.gSelPoints.count(), regions = doc.gSelRegions.count();
    if (points < 1 || regions < 1) {
        Refuse("Please select 1 point and 1 polygon. ");
        return;
    }
    const auto p = doc.gSelPoints.Item(1);
    const auto host = doc.gSelRegions.Item(1);
    const auto foot = Geometry::RegionFoot(*p, host->Vertices());
    // Same path as for a line host, with the polygon's ID as the parent.
    LineToComputedEnd(*p, *foot, kSegment, kPerpendicular, host->ID);
}

void ParallelLine() {
    DocumentContainer& doc = Doc();
    const long points = doc.gSelPoints.count(), lines = doc.gSelLines.count();
    if (points < 1 || lines < 1) {
        Refuse("Please select a point and a segment. ");
        return;
    }
    const auto p = doc.gSelPoints.Item(1);
    const auto host = doc.gSelLines.Item(1);
    const Position& a = *host->pBegin;
    const Position& b = *host->pEnd;
    Position q;
    // The end is P moved by the host's own vector from begin to end. For A (0,0,0), B (2,1,0) and
    // P (1,3,0) it is (3,4,0), so P to Q runs parallel to A to B and has the same length.
    q.SetCoordinates(b.x + (p->x - a.x), b.y + (p->y - a.y), b.z + (p->z - a.z));
    LineToComputedEnd(*p, q, kStraight, kParallel, host->ID);
}

// Both rays start at one object standing for the point; the propagation moves it once however many
// of its links reach it. A point inside the circle or on it has no two tangents: the prompt.
void TangentLines() {
    DocumentContainer& doc = Doc();
    const long circles = doc.gSelCircles.count(), points = doc.gSelPoints.count();
    const std::string prompt = "Please select a point and a circle. ";
    if (circles < 1 || points < 1) {
        Refuse(prompt);
        return;
    }
    const auto p = doc.gSelPoints.Item(1);
    const auto circle = doc.gSelCircles.Item(1);
    const auto centre = circle->PCenter();
    Position t1, t2;
    // The centre is tested first because the call reads through it. Any result other than two
    // tangent points is refused before an ID is taken.
    if (!centre || Geometry::TangentPoints(*centre, circle->R(), *p, t1, t2) != 2) {
        Refuse(prompt);
        return;
    }
    const auto start = OwnCopy(*p);
    int16_t solution = 0;
    for (const Position* touching : {&t1, &t2}) {
        const std::string id = doc.TakeNextID("LN");
        auto end = std::make_shared<Position>(*touching);
        // As in LineToComputedEnd, the ID is only looked up here and the matching point is added
        // later in the same pass, before the second pass asks for the next one.
        end->ID = doc.NextID("PT");
        end->ptype = kTangentPoint;
        // The line itself names no parents. The tangent point made next carries the selected point
        // and the circle as its two.
        AddLine(id, kRay, start, end, kTangent);
        const auto point = AddLabelledPoint(*touching, kTangentPoint, p->ID, circle->ID);
        // The solution it is, so that dragging a parent carries it along.
        point->Pos = ++solution;
        Link(p->ID, LinkKind::Line, id, 1);
        Link(point->ID, LinkKind::Line, id, 2);
    }
    // Called once after both passes, so that one undo removes both tangents.
    Done();
}

void AngleBisector() {
    DocumentContainer& doc = Doc();
    if (doc.gSelPoints.count() < 3) {
        Refuse("Please select 3 points first, the second point is the vertex of the angle. ");
        return;
    }
    const auto a = doc.gSelPoints.Item(1), v = doc.gSelPoints.Item(2), c = doc.gSelPoints.Item(3);
    const std::string id = doc.TakeNextID("LN");
    const float a1 = Geometry::GetAngle(*v, *a), a2 = Geometry::GetAngle(*v, *c);
    const float lo = std::min(a1, a2), hi = std::max(a1, a2);
    const float d = hi - lo;
    // The middle has to lie inside the smaller angle. Directions 0 and 1.5708 give 0.7854.
    // Directions 0.1 and 6.1 are 6.0 apart, so the plain mean 3.1 would point the opposite way;
    // taking off a full turn gives (6.2 - 6.2832) / 2 = -0.0416, between the arms.
    const float b = d <= 3.1416f ? lo + d / 2 : (a1 + a2 - 6.2832f) / 2;
    // The arms are stored by rising angle, not in selection order; with equal angles the third
    // selected point comes first.
    const std::string& first = a1 < a2 ? a->ID : c->ID;
    const std::string& second = a1 < a2 ? c->ID : a->ID;
    Position e;
    // The ray needs a second point, placed 100 units from the vertex whatever the length of the
    // arms. With the vertex at (0,0) and b = 0.7854 it is about (70.7, 70.7), at height 0.
    e.SetCoordinates(static_cast<float>(v->x + 100 * std::cos(double(b))),
                     static_cast<float>(v->y + 100 * std::sin(double(b))), 0);
    auto endObject = std::make_shared<Position>(e);
    endObject->ID = doc.NextID("PT");
    endObject->ptype = kConstructedEnd;
    AddLine(id, kRay, OwnCopy(*v), endObject, kBisector, first, second);
    const auto endPoint = AddLabelledPoint(e, kConstructedEnd);
    // Links go only on the vertex and the new end point; the two arm points are named just in the
    // line's own parent fields.
    Link(v->ID, LinkKind::Line, id, 1);
    Link(endPoint->ID, LinkKind::Line, id, 2);
    Done();
}

}  // namespace LineConstructions
