// Intersection points and tangent points recomputed from their two parents. A point chooses its
// solution by Pos; it is hidden while its solution does not exist and shown again when it returns,
// and a point without a new solution stays where it is with everything built on it.
#include "tools/ObjectPlacing.h"

#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/PointKind.h"
#include "graphs/CurveCrossings.h"
#include "kernel/CirclesFromPoints.h"
#include "kernel/LineRegionIntersection.h"
#include "kernel/PlaneIntersections.h"
#include "kernel/PolylineIntersections.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

using DocumentQueries::ElementWithID;

// Solutions of a pair: the number found and the first two.
struct Solutions {
    int16_t count = 0;
    Position first, second;
};

// Whether the point's solution exists: the point is shown while it does and hidden while it does not;
// IntersectionPoint then keeps hidden what was hidden by hand.
void Found(Position& p, bool exists) {
    p.Hide = !exists;
    p.SolutionStood = exists;
}

// The chosen solution by the count of solutions: one shows only the first; none hides both.
std::optional<Position> ByCount(Position& p, const Solutions& s) {
    switch (s.count) {
        case 0: Found(p, false); return std::nullopt;
        case 1:
            Found(p, p.Pos == 1);
            if (p.Pos == 1) return s.first;
            return std::nullopt;
        case 2:
            if (p.Pos != 1 && p.Pos != 2) return std::nullopt;
            Found(p, true);
            return p.Pos == 1 ? s.first : s.second;
        default: return std::nullopt;
    }
}

// A line and a circle: the code tells which roots lie on the segment between the line's ends.
std::optional<Position> ByCode(Position& p, int16_t code, const Position& first, const Position& second) {
    const bool any = p.Pos == 1 || p.Pos == 2;
    switch (code) {
        case 0: Found(p, false); return std::nullopt;
        case 1:
            Found(p, p.Pos == 1);
            if (p.Pos == 1) return first;
            return std::nullopt;
        case 2:
        case 3:
        case 4: {
            if (!any) return std::nullopt;
            const bool firstOn = code == 2 || code == 4, secondOn = code == 3 || code == 4;
            const bool shown = p.Pos == 1 ? firstOn : secondOn;
            Found(p, shown);
            if (!shown) return std::nullopt;
            return p.Pos == 1 ? first : second;
        }
        default: return std::nullopt;
    }
}

Solutions FromPointers(int16_t count, const std::shared_ptr<Position>& q1, const std::shared_ptr<Position>& q2) {
    Solutions s;
    s.count = count;
    if (count >= 1 && q1) s.first = *q1;
    if (count >= 2 && q2) s.second = *q2;
    return s;
}

std::optional<Position> LineWith(Position& p, const CLine& line, const std::string& otherID) {
    const DocumentContainer& d = Doc();
    const Position& b = *line.pBegin;
    const Position& e = *line.pEnd;
    const std::string tag = otherID.substr(0, 2);
    std::shared_ptr<Position> q1, q2;
    if (tag == "LN") {
        const auto other = ElementWithID(d.gLines, otherID);
        if (!other || !Geometry::LineLineInter(b, e, *other->pBegin, *other->pEnd, q1)) return std::nullopt;
        return *q1;
    }
    if (tag == "C2") {
        const auto curve = ElementWithID(d.gFunCurves, otherID);
        if (!curve || !CurveCrossings::WithLine(*curve, line, q1)) return std::nullopt;
        return *q1;
    }
    if (tag == "RG") {
        const auto region = ElementWithID(d.gRegions, otherID);
        if (!region) return std::nullopt;
        // The crossing counts also outside the polygon; a line parallel to its plane writes none.
        Position crossing;
        crossing.x = std::numeric_limits<float>::quiet_NaN();
        Geometry::LineRegionInter(b, e, region->Vertices(), region->PTNum(), crossing);
        if (std::isnan(crossing.x)) return std::nullopt;
        return crossing;
    }
    if (tag == "CR") {
        const auto circle = ElementWithID(d.gCircles, otherID);
        const auto centre = circle ? circle->PCenter() : nullptr;
        if (!centre) return std::nullopt;
        Position first, second;
        const int16_t code = Geometry::LineCircleInter(*centre, circle->R(), b, e, first, second);
        return ByCode(p, code, first, second);
    }
    if (tag == "AR") {
        const auto arc = ElementWithID(d.gArcs, otherID);
        if (!arc) return std::nullopt;
        return ByCount(p, FromPointers(Geometry::LineArcInter(*arc, b, e, q1, q2), q1, q2));
    }
    return std::nullopt;
}

std::optional<Position> CircleWith(Position& p, const CCircle& circle, const std::string& otherID) {
    const DocumentContainer& d = Doc();
    const std::string tag = otherID.substr(0, 2);
    std::shared_ptr<Position> q1, q2;
    if (tag == "AR") {
        const auto arc = ElementWithID(d.gArcs, otherID);
        if (!arc) return std::nullopt;
        return ByCount(p, FromPointers(Geometry::CircleArcInter(*arc, circle, q1, q2), q1, q2));
    }
    if (tag == "C2") {
        const auto curve = ElementWithID(d.gFunCurves, otherID);
        if (!curve) return std::nullopt;
        return ByCount(p, FromPointers(CurveCrossings::WithCircle(*curve, circle, q1, q2), q1, q2));
    }
    if (tag == "CR") {
        const auto other = ElementWithID(d.gCircles, otherID);
        const auto c1 = circle.PCenter();
        const auto c2 = other ? other->PCenter() : nullptr;
        if (!c1 || !c2) return std::nullopt;
        Solutions s;
        s.count = Geometry::CircleCircleInter(*c1, circle.R(), *c2, other->R(), s.first, s.second);
        return ByCount(p, s);
    }
    return std::nullopt;
}

std::optional<Position> ArcWith(Position& p, const CArc& arc, const std::string& otherID) {
    std::shared_ptr<Position> q1, q2;
    if (otherID.substr(0, 2) == "C2") {
        const auto curve = ElementWithID(Doc().gFunCurves, otherID);
        if (!curve) return std::nullopt;
        return ByCount(p, FromPointers(CurveCrossings::WithArc(*curve, arc, q1, q2), q1, q2));
    }
    if (otherID.substr(0, 2) != "AR") return std::nullopt;
    const auto other = ElementWithID(Doc().gArcs, otherID);
    if (!other) return std::nullopt;
    return ByCount(p, FromPointers(Geometry::ArcArcInter(*other, arc, q1, q2), q1, q2));
}

}  // namespace

// The point may be hidden or shown again, so it is marked changed. A hidden point is shown only by a
// drag or a tick that brings its missing solution back: one hidden by hand while its solution stood
// stays hidden, as a reading of the text keeps it, even after its solution went and came back.
void ObjectPlacing::IntersectionPoint(Position& p, bool showReturned) {
    DocumentContainer& d = Doc();
    d.changed.Mark(&p);
    const bool hidden = p.Hide, byHand = hidden && (p.SolutionStood || p.HiddenByHand);
    const bool returns = showReturned && !byHand;
    p.HiddenByHand = byHand;
    const std::string tag = p.LKID.substr(0, 2);
    std::optional<Position> place;
    if (tag == "LN") {
        const auto line = ElementWithID(d.gLines, p.LKID);
        if (line && line->pBegin && line->pEnd) place = LineWith(p, *line, p.LKID2);
    } else if (tag == "CR") {
        const auto circle = ElementWithID(d.gCircles, p.LKID);
        if (circle) place = CircleWith(p, *circle, p.LKID2);
    } else if (tag == "AR") {
        const auto arc = ElementWithID(d.gArcs, p.LKID);
        if (arc) place = ArcWith(p, *arc, p.LKID2);
    }
    if (hidden && !returns) p.Hide = true;
    if (place) SetPlace(p, place->x, place->y, place->z);
}

void ObjectPlacing::TangentPoint(Position& p) {
    const DocumentContainer& d = Doc();
    if (p.Pos != 1 && p.Pos != 2) return;
    const auto external = ElementWithID(d.gPoints, p.LKID);
    const auto circle = ElementWithID(d.gCircles, p.LKID2);
    const auto centre = circle ? circle->PCenter() : nullptr;
    if (!external || !centre) return;
    Position first, second;
    if (Geometry::TangentPoints(*centre, circle->R(), *external, first, second) == 0) return;
    const Position& place = p.Pos == 1 ? first : second;
    SetPlace(p, place.x, place.y, 0);
}
