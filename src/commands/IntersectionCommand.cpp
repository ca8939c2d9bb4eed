// The Intersection Point command.
#include "commands/IntersectionCommand.h"

#include "commands/ConstructionFrame.h"
#include "document/DocumentContainer.h"
#include "kernel/LineRegionIntersection.h"
#include "kernel/PlaneIntersections.h"
#include "kernel/PolylineIntersections.h"

#include <optional>
#include <vector>

namespace IntersectionCommand {

namespace {

using namespace ConstructionFrame;

constexpr int32_t kIntersection = 4;
constexpr int32_t kConstructionColour = 5;

// One point to make: where, which solution (0 for a pair with one), and whether it is hidden.
struct Solution {
    Position place;
    // Copied to the point's Pos: 1 or 2 tells the two solutions of a pair apart.
    int16_t pos = 0;
    bool hidden = false;
};

// The IDs are stored in this order as the point's parents. An empty solutions list means that the
// pair was recognised but gives no point.
struct Pair {
    std::string first, second;
    std::vector<Solution> solutions;
};

Solution At(const Position& place, int16_t pos, bool hidden = false) { return Solution{place, pos, hidden}; }

// A count of 1 makes the first solution and a hidden placeholder for the second.
std::vector<Solution> ByCount(int16_t count, const std::shared_ptr<Position>& q1, const std::shared_ptr<Position>& q2) {
    const Position origin;
    // Only q1 is read here. The placeholder sits at a default Position, as there is no second
    // place to give it, but it already carries solution number 2.
    if (count == 1) return {At(*q1, 1), At(origin, 2, true)};
    if (count == 2) return {At(*q1, 1), At(*q2, 2)};
    // With no crossing, neither pointer is touched; both may still be null.
    return {};
}

// A line and a circle: the code tells which crossings lie on the segment; a touching line gives
// one point, the first solution.
std::vector<Solution> ByCode(int16_t code, const Position& q1, const Position& q2) {
    // With codes 2 and 3 one crossing is off the segment. It is kept hidden at its computed place,
    // unlike the placeholder in ByCount, and keeps its own number: code 3 shows solution 2 and
    // hides solution 1.
    switch (code) {
        case 1: return {At(q1, 1)};
        case 2: return {At(q1, 1), At(q2, 2, true)};
        case 3: return {At(q1, 1, true), At(q2, 2)};
        case 4: return {At(q1, 1), At(q2, 2)};
        default: return {};
    }
}

// The first pair of the dispatch order that the selection holds; nullopt for the pairs that make
// nothing here (function curves, a line and a surface).
std::optional<Pair> Dispatch() {
    // The tests below run in a fixed order and the first match returns, so changing their order
    // changes what a mixed selection makes. Two lines and a circle, for example, give only the
    // crossing of the lines.
    const DocumentContainer& d = Doc();
    const long lines = d.gSelLines.count(), circles = d.gSelCircles.count(), arcs = d.gSelArcs.count();
    const long regions = d.gSelRegions.count(), curves = d.gSelFunCurves.count();
    std::shared_ptr<Position> q1, q2;
    if (lines >= 2) {
        const auto l1 = d.gSelLines.Item(1), l2 = d.gSelLines.Item(2);
        Pair pair{l1->ID, l2->ID, {}};
        // A line pair has at most one crossing, hence number 0. When the kernel reports none, the
        // pair goes back without solutions.
        if (Geometry::LineLineInter(*l1->pBegin, *l1->pEnd, *l2->pBegin, *l2->pEnd, q1)) pair.solutions = {At(*q1, 0)};
        return pair;
    }
    // This stands before the polygon, circle and arc tests, so a line selected with a curve and a
    // circle makes nothing.
    if (lines >= 1 && curves >= 1) return std::nullopt;
    if (lines >= 1 && regions >= 1) {
        const auto line = d.gSelLines.Item(1);
        const auto region = d.gSelRegions.Item(1);
        Pair pair{line->ID, region->ID, {}};
        Position crossing;
        if (Geometry::LineRegionInter(*line->pBegin, *line->pEnd, region->Vertices(), region->PTNum(), crossing))
            pair.solutions = {At(crossing, 0)};
        return pair;
    }
    if (lines >= 1 && circles >= 1) {
        const auto line = d.gSelLines.Item(1);
        const auto circle = d.gSelCircles.Item(1);
        Pair pair{line->ID, circle->ID, {}};
        Position first, second;
        // ByCode takes first and second by reference and reads them in its body, after
        // LineCircleInter has filled them, so the evaluation order of the arguments does not
        // matter. Without a centre the pair stays empty.
        if (const auto centre = circle->PCenter())
            pair.solutions = ByCode(Geometry::LineCircleInter(*centre, circle->R(), *line->pBegin, *line->pEnd,
                                                              first, second),
                                    first, second);
        return pair;
    }
    if (lines >= 1 && arcs >= 1) {
        const auto line = d.gSelLines.Item(1);
        const auto arc = d.gSelArcs.Item(1);
        // The count tells ByCount how many of q1 and q2 it may read; both start as null.
        const int16_t count = Geometry::LineArcInter(*arc, *line->pBegin, *line->pEnd, q1, q2);
        return Pair{line->ID, arc->ID, ByCount(count, q1, q2)};
    }
    if (arcs >= 2) {
        const auto a1 = d.gSelArcs.Item(1), a2 = d.gSelArcs.Item(2);
        // In the order the drag recomputes them, so that a drag keeps each point on its solution.
        const int16_t count = Geometry::ArcArcInter(*a2, *a1, q1, q2);
        // The arcs go to the kernel in reverse, but the parents are recorded in selection order.
        // Swapping only one of the two would change which crossing is number 1 for a drag.
        return Pair{a1->ID, a2->ID, ByCount(count, q1, q2)};
    }
    if (circles >= 1 && arcs >= 1) {
        const auto circle = d.gSelCircles.Item(1);
        const auto arc = d.gSelArcs.Item(1);
        // The kernel takes the arc first, while the circle is recorded as the first parent below.
        const int16_t count = Geometry::CircleArcInter(*arc, *circle, q1, q2);
        return Pair{circle->ID, arc->ID, ByCount(count, q1, q2)};
    }
    if (circles >= 1 && curves >= 1) return std::nullopt;
    if (arcs >= 1 && curves >= 1) return std::nullopt;
    // Reached only when no line, arc or curve is selected, because each of those together with a
    // circle has returned above.
    if (lines == 0 && circles >= 2) {
        const auto k1 = d.gSelCircles.Item(1), k2 = d.gSelCircles.Item(2);
        const auto c1 = k1->PCenter(), c2 = k2->PCenter();
        Pair pair{k1->ID, k2->ID, {}};
        Position first, second;
        // A circle without a centre counts as no crossing, which also keeps the null pointer from
        // being read.
        const int16_t count = c1 && c2 ? Geometry::CircleCircleInter(*c1, k1->R(), *c2, k2->R(), first, second) : 0;
        // Touching circles give a single point with no hidden partner, unlike the arc pairs that
        // go through ByCount.
        if (count == 1) pair.solutions = {At(first, 1)};
        if (count == 2) pair.solutions = {At(first, 1), At(second, 2)};
        return pair;
    }
    // A line with a surface also ends here: it passes Fits, yet no test above handles it.
    return std::nullopt;
}

bool Fits() {
    const DocumentContainer& d = Doc();
    const long lines = d.gSelLines.count(), circles = d.gSelCircles.count(), regions = d.gSelRegions.count();
    const long curves = d.gSelFunCurves.count(), surfaces = d.gSelSurfaces.count(), arcs = d.gSelArcs.count();
    const bool line = lines >= 1;
    // Only the presence of some accepted pair is asked here; Dispatch decides which one is used. A
    // pair added to one has to be matched in the other and in the prompt.
    return lines >= 2 || (line && circles >= 1) || (line && regions >= 1) || (line && curves >= 1) ||
           (line && surfaces >= 1) || circles >= 2 || (line && arcs >= 1) || (circles >= 1 && arcs >= 1) ||
           arcs >= 2 || (arcs >= 1 && curves >= 1) || (circles >= 1 && curves >= 1);
}

}  // namespace

void IntersectionPoint() {
    if (!Fits()) {
        Refuse("Please select 2 segments, or 1 segment and 1 circle, or 1 segment and 1 polygon, or 1 segment and "
               "1 curve,    or 1 segment and 1 surface, or 1 segment and 1 arc, or 1 circle and 1 arc, or 2 arcs, "
               "or 1 circle and 1 curve, or 1 arc and 1 curve. ");
        return;
    }
    const auto pair = Dispatch();
    // Figures that fit but do not meet end the command here without a message or a snapshot.
    if (!pair || pair->solutions.empty()) return;
    // Hidden solutions go through the same steps as visible ones, so they too become labelled
    // points with both parents. Done() follows the loop, so two points share one snapshot.
    for (const Solution& s : pair->solutions) {
        const auto point = AddLabelledPoint(s.place, kIntersection, pair->first, pair->second);
        point->Pos = s.pos;
        point->Hide = s.hidden;
        point->SetDrawMode(kConstructionColour);
    }
    Done();
}

}  // namespace IntersectionCommand
