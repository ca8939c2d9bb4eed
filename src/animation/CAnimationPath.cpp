// The animation's step for a point running along a path and for colouring, and how both stand at
// step 0 for writing.
#include "animation/CAnimation.h"

#include "animation/AnimationSweep.h"
#include "animation/ColourBlend.h"
#include "animation/PathSteps.h"
#include "animation/PointOnHost.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/PointKind.h"
#include "figures/Position.h"
#include "graphs/CFunCurve.h"

#include <cmath>

namespace {

// The path's ID, the first object named.
std::string PathOf(const CAnimation& a) { return a.Para2.empty() ? std::string() : a.Para2.front(); }

bool Tagged(const std::string& id, const char* tag) { return id.rfind(tag, 0) == 0; }

// A defining point of the path as it stands at step 0: the driven point itself at its start (put
// into held), as a path built on the point it drives would otherwise start each step from where the
// last one put it; any other point as it stands.
const Position& AtStepZero(const CAnimation& a, const Position& p, Position& held) {
    if (p.ID.empty() || p.ID != a.Para1 || p.ID != a.Start.ID) return p;
    held.SetCoordinates(a.Start.InitX, a.Start.InitY, a.Start.InitZ);
    return held;
}

// Where the path places the animation's point at the step, if it does; null when there is no such path.
std::optional<std::optional<Position>> PlaceOn(const CAnimation& a, int16_t step) {
    const DocumentContainer& doc = Doc();
    const std::string path = PathOf(a);
    const int16_t start = a.StartStep(), end = a.EndStep();
    if (Tagged(path, "LN")) {
        const auto line = DocumentQueries::ElementWithID(doc.gLines, path);
        if (!line || !line->pBegin || !line->pEnd) return std::nullopt;
        Position begin, finish;
        return PathSteps::OnLine(AtStepZero(a, *line->pBegin, begin), AtStepZero(a, *line->pEnd, finish), start, end,
                                 step);
    }
    if (Tagged(path, "CR")) {
        const auto circle = DocumentQueries::ElementWithID(doc.gCircles, path);
        const auto centre = circle ? circle->PCenter() : nullptr;
        if (!centre || !circle->PCircleR) return std::nullopt;
        Position heldCentre, heldFirst;
        const Position& c = AtStepZero(a, *centre, heldCentre);
        const Position& first = AtStepZero(a, *circle->PCircleR, heldFirst);
        // Held, the radius is the one the circle had at step 0.
        const bool held = &c == &heldCentre || &first == &heldFirst;
        const float radius = held ? static_cast<float>(std::hypot(double(first.x) - c.x, double(first.y) - c.y,
                                                                  double(first.z) - c.z))
                                  : circle->R();
        return PathSteps::OnCircle(c, first, radius, start, end, step);
    }
    if (Tagged(path, "C2")) {
        const auto curve = DocumentQueries::ElementWithID(doc.gFunCurves, path);
        if (!curve) return std::nullopt;
        // Step 0 is the step the text stands at: the point stays where it was placed, as on a line or a
        // circle, and the run takes the curve's first sample only at a later first step.
        if (step <= 0 || !(start <= step && step <= end)) return std::optional<Position>();
        std::vector<std::array<float, 3>> samples;
        curve->GetPathAniPoints(start, end, samples);
        return PathSteps::OnCurve(samples, start, end, step);
    }
    return std::nullopt;
}

// A point lying on an object goes back onto it from where it stands, its host recording it there.
void OntoHost(Position& point) {
    if (point.ptype == PointKind::OnObject) PointOnHost::Move(point);
}

// Whether the point stands where Init found it, as it does before the run has placed it.
bool AtStart(const CAnimation& a, const Position& point) {
    return a.Start.ID == point.ID && point.x == a.Start.InitX && point.y == a.Start.InitY && point.z == a.Start.InitZ;
}

// Moves the point for the step and sets what is linked to it where it stands; false, with nothing
// changed, when the point or its path is missing. onRun tells whether the point then stands on the
// run: placed by the step, or left by an earlier one.
bool MovePathPoint(const CAnimation& a, bool& onRun) {
    DocumentContainer& doc = Doc();
    const auto point = DocumentQueries::ElementWithID(doc.gPoints, a.Para1);
    if (!point) return false;
    const int16_t start = a.StartStep(), end = a.EndStep();
    const auto place = PlaceOn(a, a.Step);
    if (!place) return false;
    onRun = *place || !AtStart(a, *point);
    if (*place) {
        point->CopyCoordinatesFrom(**place);
        doc.changed.Mark(point);
        // A point lying on its path stays on it, the path recording where (re-placing the path
        // would take it back otherwise); one lying on another object leaves it for the path's place.
        if (point->ptype == PointKind::OnObject) {
            if (point->Parent(1) == PathOf(a)) PointOnHost::Move(*point);
            else if (!point->LeftHost) {
                point->LeftHost = true;
                doc.runMarked.Add(point->ID);
            }
        }
    }
    // A point on an object stays where the path put it.
    if (start <= a.Step && a.Step <= end) point->UpdateLinked2(point->x, point->y, point->z, 0, 0, 0);
    return true;
}

int32_t ColourAt(const CAnimation& a, int16_t step) {
    return ColourBlend::At(ColourBlend::FromSingle(a.RangeFrom1), ColourBlend::FromSingle(a.RangeTo1), a.StartStep(), a.EndStep(), step);
}

// Calls visit(object) for each point, line, circle and polygon the animation names.
template <class Visit>
void ForEachColoured(const CAnimation& a, Visit&& visit) {
    const DocumentContainer& doc = Doc();
    for (const std::string& id : a.Para2) {
        if (Tagged(id, "PT")) {
            if (const auto p = DocumentQueries::ElementWithID(doc.gPoints, id)) visit(p);
        } else if (Tagged(id, "LN")) {
            if (const auto line = DocumentQueries::ElementWithID(doc.gLines, id)) visit(line);
        } else if (Tagged(id, "CR")) {
            if (const auto circle = DocumentQueries::ElementWithID(doc.gCircles, id)) visit(circle);
        } else if (Tagged(id, "RG")) {
            if (const auto region = DocumentQueries::ElementWithID(doc.gRegions, id)) visit(region);
        }
    }
}

}  // namespace

void CAnimation::InitPath() {
    const auto point = DocumentQueries::ElementWithID(Doc().gPoints, Para1);
    if (!point) return;
    // Made aside: memory that runs out leaves the start as it was.
    CollectedPoint start{point->ID, point->x, point->y, point->z, {}};
    HostRecord host = HostRecord::Of(*point);
    Start = std::move(start);
    StartHost = std::move(host);
    Left = {point->x, point->y, point->z};
}

void CAnimation::UpdatePath(int16_t runDirect) {
    // Step 0 starts where the text stands: the point where Init found it, as reading puts it.
    if (Step <= 0) PutPathPointAtStart();
    // A step the path does not place leaves the point where it stands: before the run has placed it,
    // that is no place of the run, and the loci record none.
    bool onRun = true;
    if (MovePathPoint(*this, onRun)) AnimationSweep::Run(*this);
    if (const auto point = DocumentQueries::ElementWithID(Doc().gPoints, Para1)) Left = {point->x, point->y, point->z};
    RecordLoci(onRun, runDirect);
}

bool CAnimation::PathPlaces(int16_t step) const {
    if (!DocumentQueries::ElementWithID(Doc().gPoints, Para1)) return false;
    const auto place = PlaceOn(*this, step);
    return place && *place;
}

bool CAnimation::PathPointMovedAtStepZero() const {
    if (Kind() != AnimationKind::PointOnPath || Step != 0) return false;
    const auto point = DocumentQueries::ElementWithID(Doc().gPoints, Para1);
    return point && Start.ID == point->ID && Left != std::array<float, 3>{point->x, point->y, point->z};
}

void CAnimation::UpdateColour() {
    const int32_t colour = ColourAt(*this, Step);
    ForEachColoured(*this, [&](const auto& object) { Doc().changed.Set(object, object->ForeColor, colour); });
}

bool CAnimation::PathOrColourOffStepZero() const {
    const AnimationKind kind = Kind();
    if (kind != AnimationKind::PointOnPath && kind != AnimationKind::Colouring) return false;
    if (Step != 0) return true;
    bool off = false;
    if (kind == AnimationKind::Colouring) {
        const int32_t colour = ColourAt(*this, 0);
        ForEachColoured(*this, [&](const auto& object) { off = off || object->ForeColor != colour; });
        return off;
    }
    const auto point = DocumentQueries::ElementWithID(Doc().gPoints, Para1);
    return point && Start.ID == point->ID && (point->x != Start.InitX || point->y != Start.InitY || point->z != Start.InitZ);
}

void CAnimation::PutPathPointAtStart() {
    const auto point = DocumentQueries::ElementWithID(Doc().gPoints, Para1);
    if (!point || Start.ID != point->ID) return;
    point->LeftHost = false;
    point->SetCoordinates(Start.InitX, Start.InitY, Start.InitZ);
    Doc().changed.Mark(point);
    // The host's record as it stood at step 0: worked back from the place, it would creep. A point
    // its host does not name stays where it stood, which putting it onto the host would move.
    if (StartHost.PutBack())
        point->StruUpdateLinked(point->x, point->y, point->z);
    else if (!StartHost.Empty())
        OntoHost(*point);
    point->UpdateLinked2(Start.InitX, Start.InitY, Start.InitZ, 0, 0, 0);
}

void CAnimation::PathOrColourAtStepZero() {
    const AnimationKind kind = Kind();
    if (kind != AnimationKind::PointOnPath && kind != AnimationKind::Colouring) return;
    // A point on a path goes back to its start at step 0 itself.
    Step = 0;
    Update(1);
}
