// The circle, arc, corner-mark and polygon constructions.
#include "commands/FigureConstructions.h"

#include "commands/ConstructionFrame.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "kernel/CirclesFromPoints.h"

#include <cmath>
#include <vector>

namespace FigureConstructions {

namespace {

using namespace ConstructionFrame;

// The kind is stored on the circle and repeated in its link records, and ArcOnCircle reads it back
// to tell which circles have a centre point.
enum CircleKind : int32_t { kThroughPoints = 2, kInscribed = 4 };
enum ArcKind : int32_t { kCentreBeginEnd = 1, kThroughThree = 2, kCornerMark = 3, kOnCircle = 4 };
constexpr int32_t kArcLineOnly = 1;
constexpr const char* kNotCollinear = "Please select three points which are not collinear. ";

// Three points make no circle: collinear in the xy-plane in a 2D document, in space in 3D.
bool Collinear(const Position& a, const Position& b, const Position& c) {
    // The coordinates are widened before subtracting, so that the small differences the test
    // depends on are not rounded to float first.
    const double ux = double(b.x) - a.x, uy = double(b.y) - a.y, uz = double(b.z) - a.z;
    const double vx = double(c.x) - a.x, vy = double(c.y) - a.y, vz = double(c.z) - a.z;
    // This is the z component of u x v, twice the signed area of the triangle. For (0,0), (1,0),
    // (0,1) it is 1; for (0,0), (1,0), (2,0) it is 0.
    const double z = ux * vy - uy * vx;
    // In 2D the heights play no part, so points that differ only in z count as collinear. The
    // doubling makes the limit on z itself 0.0000005.
    if (Doc().view.gDimType != 3) return std::fabs(2 * z) < 0.000001;
    const double x = uy * vz - uz * vy, y = uz * vx - ux * vz;
    return std::sqrt(x * x + y * y + z * z) < 0.000001;
}

// The first three selected points, or false after the prompt.
bool ThreePoints(const char* prompt, std::shared_ptr<Position>& a, std::shared_ptr<Position>& b,
                 std::shared_ptr<Position>& c) {
    const CPoints& selected = Doc().gSelPoints;
    // Refuse shows the prompt here, so callers return on false without a message of their own.
    // Selected points after the third are ignored.
    if (selected.count() < 3) return Refuse(prompt);
    a = selected.Item(1);
    b = selected.Item(2);
    c = selected.Item(3);
    return true;
}

void LinkThree(const Position& a, const Position& b, const Position& c, LinkKind kind, const std::string& id,
               int32_t circleKind, int32_t arcKind) {
    // The role is raised before each use, so a, b and c are linked as 1, 2 and 3 in selection
    // order.
    int16_t role = 0;
    for (const Position* p : {&a, &b, &c}) Link(p->ID, kind, id, ++role, circleKind, arcKind);
}

void AddCircleOn(const Position& a, const Position& b, const Position& c, int32_t kind, float r) {
    // The ID is taken only here, after the callers' checks, so a refused construction uses up no
    // number. The same ID goes into the circle and its three links.
    const std::string id = Doc().TakeNextID("CR");
    Doc().gCircles.Add(id, false, 2.0f, 1, 0, kind, OwnCopy(a), OwnCopy(b), OwnCopy(c), r, id);
    LinkThree(a, b, c, LinkKind::Circle, id, kind, 0);
    Done();
}

// An arc on own copies of three points whose middle object is also its centre object.
std::shared_ptr<CArc> AddArcOn(const Position& a, const Position& b, const Position& c, int32_t kind) {
    const std::string id = Doc().TakeNextID("AR");
    // One object is passed for both the middle and the centre, so a change to it shows in both
    // places. Two separate copies could drift apart.
    const auto middle = OwnCopy(b);
    auto arc = Doc().gArcs.Add(id, kArcLineOnly, 2.0f, 1, 0, kind, OwnCopy(a), middle, OwnCopy(c), middle, id);
    LinkThree(a, b, c, LinkKind::Arc, id, 0, kind);
    return arc;
}

}  // namespace

void CircleThrough3Points() {
    std::shared_ptr<Position> a, b, c;
    if (!ThreePoints(kNotCollinear, a, b, c)) return;
    // The result of CircleCenter3P is not tested below, so points that define no circle have to be
    // turned away before the call.
    if (Collinear(*a, *b, *c)) {
        Refuse(kNotCollinear);
        return;
    }
    Position centre;
    float r = 0;
    // Only the radius goes on to the circle; the centre is needed just to make the call, as the
    // figure is kept by its three points.
    Geometry::CircleCenter3P(*a, *b, *c, centre, r);
    AddCircleOn(*a, *b, *c, kThroughPoints, r);
}

void InternallyTangentCircle() {
    std::shared_ptr<Position> a, b, c;
    if (!ThreePoints(kNotCollinear, a, b, c)) return;
    Position centre;
    float r = 0;
    // The kernel call itself reports failure for three points that have no inscribed circle, so
    // Collinear is not asked first.
    if (!Geometry::InCircle3P(*a, *b, *c, centre, r)) {
        Refuse(kNotCollinear);
        return;
    }
    AddCircleOn(*a, *b, *c, kInscribed, r);
}

// The arc's hidden centre point is made with it, so that the snapshot holds it.
void CircumcircularArc() {
    const char* prompt = "Please select 3 points first. ";
    std::shared_ptr<Position> a, b, c;
    if (!ThreePoints(prompt, a, b, c)) return;
    // This has to come before AddArcOn, which takes an ID and adds the arc and its links at once;
    // a later refusal would leave them behind.
    if (Collinear(*a, *b, *c)) {
        Refuse(prompt);
        return;
    }
    AddArcOn(*a, *b, *c, kThroughThree)->AddCenterPoint();
    Done();
}

void CircularArc() {
    std::shared_ptr<Position> a, b, c;
    // Collinear points are accepted, since the centre is given and not computed: (-1,0), (0,0),
    // (1,0) passes.
    if (!ThreePoints("Please select 3 points, the second one is center point. ", a, b, c)) return;
    AddArcOn(*a, *b, *c, kCentreBeginEnd);
    Done();
}

void CornerMark() {
    std::shared_ptr<Position> a, v, c;
    if (!ThreePoints("Please select 3 points first, the second is the center point. ", a, v, c)) return;
    // The mark's radius is fixed at 0.4, whatever the distance of the selected points from the
    // vertex. It is set before Done() so that the snapshot includes it.
    AddArcOn(*a, *v, *c, kCornerMark)->SetR(0.4f);
    Done();
}

void ArcOnCircle() {
    DocumentContainer& doc = Doc();
    const char* prompt = "Please select 1 circle and 2 points on it. ";
    const long points = doc.gSelPoints.count(), circles = doc.gSelCircles.count();
    if (circles < 1 || points < 2) {
        Refuse(prompt);
        return;
    }
    const auto circle = doc.gSelCircles.Item(1);
    // Circles through three points and inscribed circles have no centre point in the document.
    const auto centreObject = circle->CType == kThroughPoints || circle->CType == kInscribed ? nullptr : circle->PCenter();
    // The centre is looked up by ID to get the document's own object, because the arc is to share
    // it. A circle without a centre object gives null here and is refused below.
    const auto centre = centreObject ? DocumentQueries::ElementWithID(doc.gPoints, centreObject->ID) : nullptr;
    const auto p = DocumentQueries::ElementWithID(doc.gPoints, doc.gSelPoints.Item(1)->ID);
    const auto q = DocumentQueries::ElementWithID(doc.gPoints, doc.gSelPoints.Item(2)->ID);
    // One test covers a circle kind without a centre point and any point the document no longer
    // holds. It stands before TakeNextID, so a refusal uses no number.
    if (!centre || !p || !q) {
        Refuse(prompt);
        return;
    }
    const std::string id = doc.TakeNextID("AR");
    auto arc = doc.gArcs.Add(id, kArcLineOnly, 3.0f, 1, 16711680, kOnCircle, p, centre, q, centre, id);
    // These three IDs record the arc's parents, both points and the circle, in place of link
    // records.
    arc->LKID = p->ID;
    arc->LKID2 = q->ID;
    arc->LKID3 = circle->ID;
    Done();
}

void Polygon() {
    DocumentContainer& doc = Doc();
    const long n = doc.gSelPoints.count();
    if (n < 3) {
        Refuse("Please select at lease 3 points in anticlockwise order. ");
        return;
    }
    // Slot 0 is a null filler, so that vertices[i] is the i-th selected point and i is also its
    // link role. Three points give a vector of four, while the count passed to Add stays 3.
    std::vector<std::shared_ptr<Position>> vertices{nullptr};
    for (long i = 1; i <= n; ++i) vertices.push_back(OwnCopy(*doc.gSelPoints.Item(i)));
    const std::string id = doc.TakeNextID("RG");
    doc.gRegions.Add(id, 0, 0.3f, static_cast<int32_t>(n), vertices, id);
    for (long i = 1; i <= n; ++i)
        Link(vertices[size_t(i)]->ID, LinkKind::Region, id, static_cast<int16_t>(i));
    Done();
}

}  // namespace FigureConstructions
