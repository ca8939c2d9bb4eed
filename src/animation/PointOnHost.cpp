// A point on an object put back onto its host: the foot on the host and the host's parameter for it.
#include "animation/PointOnHost.h"

#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/ArcKind.h"
#include "graphs/CurveFoot.h"
#include "kernel/PlanarGeometry.h"
#include "kernel/PlanesAndFeet.h"

namespace {

using DocumentQueries::ElementWithID;

// The signed fraction of the way from b to e at which the foot f lies; what the line's re-placing reads.
float FractionAlong(const Position& f, const Position& b, const Position& e) {
    const double dx = double(e.x) - b.x, dy = double(e.y) - b.y, dz = double(e.z) - b.z;
    const double length2 = dx * dx + dy * dy + dz * dz;
    return static_cast<float>(((double(f.x) - b.x) * dx + (double(f.y) - b.y) * dy + (double(f.z) - b.z) * dz) /
                              length2);
}

float FractionOfBox(float c, float lo, float hi) { return hi == lo ? 0.5f : (c - lo) / (hi - lo); }

// Each lying record of the host that stands for the point takes the foot and its parameter.
template <class Host, class SetParameter>
void Record(Host& host, const Position& p, SetParameter&& setParameter) {
    for (int32_t k = 1; k <= host.StruPNum; ++k) {
        const auto lying = host.StruP(k);
        if (!lying || lying->ID != p.ID) continue;
        lying->CopyCoordinatesFrom(p);
        setParameter(k, *lying);
    }
}

bool OnLine(CLine& line, Position& p) {
    if (!line.pBegin || !line.pEnd) return false;
    const Position& b = *line.pBegin;
    const Position& e = *line.pEnd;
    if (b.x == e.x && b.y == e.y && b.z == e.z) return false;
    p.CopyCoordinatesFrom(*Geometry::ProjectOnSegment(p, b, e, line.lt));
    p.StruUpdateLinked(p.x, p.y, p.z);
    Record(line, p, [&](int32_t k, const Position& lying) { line.SetStruPercB(k, FractionAlong(lying, b, e)); });
    return true;
}

// The point takes the circle's place in the direction of the cursor seen from the centre: the circle
// re-places its record of the point from that angle, in the circle's own plane for a circle in
// space. A point the circle does not record keeps the height of the centre.
bool OnCircle(CCircle& circle, Position& p) {
    const auto centre = circle.PCenter();
    if (!centre || !circle.PCircleR || !(circle.R() > 0)) return false;
    const float angle = Geometry::GetAngle(*centre, p);
    std::shared_ptr<Position> record;
    for (int32_t k = 1; k <= circle.StruPNum; ++k) {
        const auto lying = circle.StruP(k);
        if (!lying || lying->ID != p.ID) continue;
        circle.SetStruAngle(k, angle);
        if (!record) record = lying;
    }
    if (record) {
        try {
            circle.UpdateStru();
        } catch (const VbError&) {
            return false;
        }
        p.CopyCoordinatesFrom(*record);
    } else {
        const auto foot = Geometry::PointOnCircle(p, *centre, *centre, *circle.PCircleR);
        p.SetCoordinates(foot->x, foot->y, centre->z);
    }
    p.StruUpdateLinked(p.x, p.y, p.z);
    return true;
}

bool OnArc(CArc& arc, Position& p) {
    const auto centre = arc.PCenter();
    if (!centre || !arc.pBegin || !arc.pEnd) return false;
    const Position* mid = arc.AType == ArcKind::ThreePoints ? arc.pMid().get() : nullptr;
    const auto foot = Geometry::PointOnArc(p, *centre, *centre, *arc.pBegin, *arc.pEnd, mid);
    p.SetCoordinates(foot->x, foot->y, centre->z);
    p.StruUpdateLinked(p.x, p.y, p.z);
    Record(arc, p, [&](int32_t k, const Position& lying) { arc.SetStruAngle(k, Geometry::GetAngle(*centre, lying)); });
    return true;
}

bool OnRegion(CRegion& region, Position& p) {
    if (region.PTNum() < 3) return false;
    p.CopyCoordinatesFrom(*Geometry::RegionFoot(p, region.Vertices()));
    p.StruUpdateLinked(p.x, p.y, p.z);
    const BoundingBox box = region.GetBox();
    Record(region, p, [&](int32_t k, const Position& lying) {
        region.SetStruXScale(k, FractionOfBox(lying.x, box.MinX, box.MaxX));
        region.SetStruYScale(k, FractionOfBox(lying.y, box.MinY, box.MaxY));
        region.SetStruZScale(k, FractionOfBox(lying.z, box.MinZ, box.MaxZ));
    });
    return true;
}

// The point takes the nearest place of the curve's samples; the curve records only its ID.
bool OnCurve(const CFunCurve& curve, Position& p) {
    const auto foot = CurveFoot::Place(curve, p);
    if (!foot) return false;
    p.CopyCoordinatesFrom(*foot);
    p.StruUpdateLinked(p.x, p.y, p.z);
    for (const auto& lying : curve.StruP)
        if (lying && lying->ID == p.ID && lying.get() != &p) lying->CopyCoordinatesFrom(p);
    return true;
}

// Move, but for the mark of a point a path step left off its host.
bool MoveOntoHost(Position& p) {
    DocumentContainer& d = Doc();
    const std::string host = p.Parent(1);
    const std::string tag = host.substr(0, 2);
    const auto marked = [&](const auto& figure) {
        if (figure) d.changed.Mark(figure);
        return figure;
    };
    if (tag == "LN") {
        const auto line = marked(ElementWithID(d.gLines, host));
        return line && OnLine(*line, p);
    }
    if (tag == "CR") {
        const auto circle = marked(ElementWithID(d.gCircles, host));
        return circle && OnCircle(*circle, p);
    }
    if (tag == "AR") {
        const auto arc = marked(ElementWithID(d.gArcs, host));
        return arc && OnArc(*arc, p);
    }
    if (tag == "RG") {
        const auto region = marked(ElementWithID(d.gRegions, host));
        return region && OnRegion(*region, p);
    }
    if (tag == "C2") {
        const auto curve = ElementWithID(d.gFunCurves, host);
        return curve && OnCurve(*curve, p);
    }
    return false;
}

}  // namespace

// The host records the point's parameter, so it is marked changed.
bool PointOnHost::Move(Position& p) {
    if (!MoveOntoHost(p)) return false;
    p.LeftHost = false;
    return true;
}
