// The circle object: derived centre and radius, lying-point lists, record, sampling, box and lying
// points.
#include "figures/CCircle.h"

#include "common/NumberText.h"
#include "common/RoundedPi.h"
#include "common/VbError.h"
#include "common/VbMath.h"
#include "figures/CircleKind.h"
#include "figures/PointKind.h"
#include "figures/RecordFields.h"
#include "kernel/AxisRotation.h"
#include "kernel/CirclesFromPoints.h"
#include "kernel/CirclesInSpace.h"
#include "kernel/PlanarGeometry.h"
#include "kernel/SpaceVectors.h"

#include <cmath>
#include <utility>

namespace {

using RoundedPi::kTwoPiF;

// Grows a list of sample points to hold entries 0 to last.
void Cover(std::vector<std::shared_ptr<Position>>& points, int32_t last) {
    // Only ever grows: last = 50 needs 51 entries, and a longer list keeps its tail, so callers
    // must go by the reported count and not by the size.
    if (points.size() < static_cast<size_t>(last) + 1) points.resize(static_cast<size_t>(last) + 1);
}

// The point of a circle in space nearest to the direction of the angle in the xy-plane seen from its
// centre; the centre itself when the circle's plane is upright across that direction.
void PlaceTowardsAngle(Position& target, const Position& centre, const CCircle::Xyz& axis, float r, float angle) {
    const double d[3] = {std::cos(double(angle)), std::sin(double(angle)), 0};
    // The axis must have unit length, since the direction is projected onto the circle's plane by
    // taking away its part along the axis. For the axis (0, 0, 1) that part is 0 and the result is
    // the ordinary point at the angle; for (1, 0, 0) and angle 0 nothing remains.
    const double along = d[0] * axis[0] + d[1] * axis[1];
    const double v[3] = {d[0] - along * axis[0], d[1] - along * axis[1], -along * axis[2]};
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // Written as a negation so that a NaN length also ends at the centre and never reaches the
    // divisions below.
    if (!(length > 1e-9)) {
        target.CopyCoordinatesFrom(centre);
        return;
    }
    target.SetCoordinates(static_cast<float>(centre.x + r * v[0] / length),
                          static_cast<float>(centre.y + r * v[1] / length),
                          static_cast<float>(centre.z + r * v[2] / length));
}

}  // namespace

// Sets nothing but coordinates, so copies made through CoordinatesOf do not take over the ID of
// their source.
Position CCircle::At(double x, double y, double z) {
    Position p;
    p.SetCoordinates(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    return p;
}

// Save writes this ID for a circle whose third point was never set; a point made later by
// PCircleR3() is not given it.
std::shared_ptr<Position> CCircle::NewThirdPoint() {
    auto point = std::make_shared<Position>();
    point->ID = "0";
    return point;
}

// The conversion comes before the assignment, which is why a failure keeps the old width. Halves
// go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4.
void CCircle::SetGELineWidth(float width) { geLineWidth_ = VbMath::CLng(width); }

const std::shared_ptr<Position>& CCircle::PCircleR3() const {
    if (!pCircleR3_) pCircleR3_ = std::make_shared<Position>();
    return pCircleR3_;
}

const Position& CCircle::Stored(const std::shared_ptr<Position>& point, const char* name) const {
    if (!point) throw ObjectNotSetError(name + (" of circle " + ID));
    return *point;
}

// Both results are reset first, so three points without a circle leave the origin and radius 0.
// Any kind other than ThreePoints is treated as an incircle here, so call it for kinds 2 and 4
// only.
void CCircle::Derive(Position& centre, float& r) const {
    centre = Position();
    r = 0;
    const Position& p1 = Stored(PCircleR, "PCircleR");
    const Position& p2 = Stored(PCircleR2, "PCircleR2");
    const Position& p3 = *PCircleR3();
    if (CType == CircleKind::ThreePoints) {
        std::shared_ptr<Position> found;
        float radius = 0;
        if (Geometry::Circle3P3D(p1, p2, p3, found, radius)) {
            centre = CoordinatesOf(*found);
            r = radius;
        }
    } else {
        Geometry::InCircle3P(p1, p2, p3, centre, r);
    }
}

// Writing to the returned point moves the circle only where the held object itself is returned;
// for kinds 2 and 4 it is a throwaway result. The stored centre may be null, so callers that
// dereference it go through Stored.
std::shared_ptr<Position> CCircle::PCenter() const {
    switch (CType) {
        case CircleKind::ThreePoints:
        case CircleKind::Inscribed: {
            auto centre = std::make_shared<Position>();
            float r = 0;
            Derive(*centre, r);
            return centre;
        }
        case CircleKind::Spatial: return PCircleR3();
        default: return pCenter_;
    }
}

float CCircle::R() const {
    switch (CType) {
        case CircleKind::CentreAndPoint:
        case CircleKind::Image: {
            const Position& c = Stored(pCenter_, "PCenter");
            const Position& p = Stored(PCircleR, "PCircleR");
            // Measured in the xy-plane, ignoring z: a centre (0, 0, 0) and a point (3, 4, 12) give
            // 5, while GetBox and UpdateStru measure the same pair in space.
            const double dx = double(c.x) - p.x, dy = double(c.y) - p.y;
            return static_cast<float>(std::sqrt(dx * dx + dy * dy));
        }
        case CircleKind::ThreePoints:
        case CircleKind::Inscribed: {
            Position centre;
            float r = 0;
            // Solved again at each call, so loops should read the radius once beforehand.
            Derive(centre, r);
            return r;
        }
        default: return r_;
    }
}

bool CCircle::DropStruP(const std::unordered_set<std::string>& ids) { return stru_.Drop(StruPNum, ids); }

std::shared_ptr<Position> CCircle::StruP(int32_t index) const { return stru_.Point(index); }
void CCircle::SetStruP(int32_t index, std::shared_ptr<Position> point) { stru_.SetPoint(index, std::move(point)); }
float CCircle::StruAngle(int32_t index) const { return stru_.Parameter(index); }
void CCircle::SetStruAngle(int32_t index, float angle) { stru_.SetParameter(index, angle); }

void CCircle::AddStruP(std::shared_ptr<Position> point, float angle) {
    StruPNum = stru_.Add(StruPNum, std::move(point), angle);
}

// Writes the held fields, not the derived ones: for kinds 2 and 4 the radius and centre in the
// record can differ from R() and PCenter(). The field order is the record's format, with StruPNum
// standing before the list it counts.
std::string CCircle::Save() const {
    using NumberText::FormatSingle;
    using namespace RecordFields;
    std::string record = ID + ' ' + Wrapped(CLabel) + ' ' + Wrapped(FormatSingle(r_)) + ' ' +
                         Stored(PCircleR, "PCircleR").ID + ' ' + Wrapped(Stored(PCircleR2, "PCircleR2").ID) + ' ' +
                         Wrapped(PCircleR3()->ID) + ' ' + Stored(pCenter_, "PCenter").ID + ' ' +
                         std::to_string(DrawMode) + ' ' + std::to_string(CType) + ' ' + std::to_string(ForeColor) +
                         ' ' + std::to_string(GELineStyle) + ' ' + std::to_string(geLineWidth_) + ' ' +
                         std::to_string(StruPNum) + ' ';
    record += stru_.Record(StruPNum, "circle " + ID);
    record += Flags({Filled, Selected, Hide, HideLabel}) + SourceIDs(LKID, LKID2, LKID3, LKID4) +
              Transformation(Para1, Para2, Para3, MoveType, TransType) + ";;";
    return record;
}

// Shares both point objects with the caller. CType stays 0, so R() reads the stored radius, 0 at
// first, although GetBox measures the pair.
std::shared_ptr<CCircle> CCircle::Circle1(std::shared_ptr<Position> posCenter, std::shared_ptr<Position> posCircleR) {
    auto circle = std::make_shared<CCircle>();
    circle->pCenter_ = std::move(posCenter);
    circle->PCircleR = std::move(posCircleR);
    return circle;
}

std::shared_ptr<CCircle> CCircle::Circle2(const CCircle& cleCir) { return Circle1(cleCir.PCenter(), cleCir.PCircleR); }

// Geometry of the circle as drawn.

CCircle::Shape CCircle::DrawnShape() const {
    Shape shape;
    switch (CType) {
        case CircleKind::CentreAndPoint:
        case CircleKind::StoredRadius:
        case CircleKind::Inscribed: {
            shape.centre = CoordinatesOf(Stored(PCenter(), "PCenter"));
            // Flat kinds are drawn in z = 0 whatever height their centre has; UpdateStru relies on
            // this.
            shape.centre.z = 0;
            shape.r = R();
            shape.flat = true;
            break;
        }
        case CircleKind::ThreePoints: {
            Derive(shape.centre, shape.r);
            // The direct dereferences depend on Derive having run first: it throws when PCircleR
            // or PCircleR2 is null, and PCircleR3() makes a missing point.
            const auto n = Geometry::Normal3P(*PCircleR, *PCircleR2, *PCircleR3());
            shape.axisBegin = shape.centre;
            shape.axisEnd = At(shape.centre.x + n->x, shape.centre.y + n->y, shape.centre.z + n->z);
            break;
        }
        case CircleKind::Spatial:
            shape.centre = CoordinatesOf(*PCircleR3());
            shape.axisBegin = CoordinatesOf(Stored(PCircleR, "PCircleR"));
            shape.axisEnd = CoordinatesOf(Stored(PCircleR2, "PCircleR2"));
            shape.r = r_;
            break;
        // Leaves flat false and both axis ends equal, so the centre keeps its height and UnitAxis
        // falls back to z.
        default:
            shape.centre = CoordinatesOf(Stored(pCenter_, "PCenter"));
            shape.r = R();
            break;
    }
    return shape;
}

CCircle::Xyz CCircle::UnitAxis(const Shape& shape) {
    const double dx = double(shape.axisEnd.x) - shape.axisBegin.x, dy = double(shape.axisEnd.y) - shape.axisBegin.y,
                 dz = double(shape.axisEnd.z) - shape.axisBegin.z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Equal axis ends, or coordinates that overflow or are NaN, would make the division
    // meaningless, so z stands in. An ordinary axis from (0, 0, 0) to (0, 3, 4) gives (0, 0.6,
    // 0.8).
    if (shape.flat || !(length > 0) || !std::isfinite(length)) return {0, 0, 1};
    return {float(dx / length), float(dy / length), float(dz / length)};
}

std::pair<Position, Position> CCircle::CentreAndPoint() const {
    switch (CType) {
        case CircleKind::ThreePoints: return {CoordinatesOf(*PCenter()), CoordinatesOf(Stored(PCircleR, "PCircleR"))};
        case CircleKind::StoredRadius:
        case CircleKind::Inscribed: {
            const Position centre = CoordinatesOf(Stored(PCenter(), "PCenter"));
            // These kinds hold no point on the circle, so the one at angle 0 is used: centre (2,
            // 1) with radius 3 gives (5, 1).
            return {centre, At(double(centre.x) + R(), centre.y, centre.z)};
        }
        case CircleKind::Spatial: {
            const Shape shape = DrawnShape();
            std::vector<std::shared_ptr<Position>> first;
            Geometry::CirclePoints3D(shape.r, shape.centre, shape.axisBegin, shape.axisEnd, 1, first);
            // The kernel's list is read from entry 1, so a single step puts the wanted point
            // there.
            return {shape.centre, CoordinatesOf(*first[1])};
        }
        default: return {CoordinatesOf(Stored(pCenter_, "PCenter")), CoordinatesOf(Stored(PCircleR, "PCircleR"))};
    }
}

// Sampling.

void CCircle::SampleFlat(int32_t steps, std::vector<std::shared_ptr<Position>>& points) const {
    const float r = R();
    const Position c = CoordinatesOf(Stored(PCenter(), "PCenter"));
    const float step = kTwoPiF / float(steps);
    Cover(points, steps);
    for (int32_t i = 0; i <= steps; ++i) {
        // Multiplying instead of adding up steps keeps rounding errors from accumulating. With 50
        // steps, entry 25 lies at half a turn and entry 50 at a full one.
        const float a = float(i) * step;
        points[static_cast<size_t>(i)] =
            std::make_shared<Position>(At(double(r) * std::cos(double(a)) + c.x, double(r) * std::sin(double(a)) + c.y, 0));
    }
}

void CCircle::SampleAboutAxis(int32_t steps, std::vector<std::shared_ptr<Position>>& points) const {
    const Shape shape = DrawnShape();
    std::vector<std::shared_ptr<Position>> circle;
    Geometry::CirclePoints3D(shape.r, shape.centre, shape.axisBegin, shape.axisEnd, static_cast<int16_t>(steps),
                                 circle);
    Cover(points, steps);
    // Shifts the kernel's entries 1 to steps down to 0 and closes the ring: with 50 steps, entry
    // 49 reads 50 and entry 50 reads 1 again, as a separate copy.
    for (int32_t i = 0; i <= steps; ++i)
        points[static_cast<size_t>(i)] = std::make_shared<Position>(CoordinatesOf(*circle[i < steps ? i + 1 : 1]));
}

void CCircle::Points(int32_t& PointsNum, std::vector<std::shared_ptr<Position>>& points) const {
    if (CType == CircleKind::Spatial)
        SampleAboutAxis(50, points);
    else
        SampleFlat(50, points);
    PointsNum = 51;
}

void CCircle::GetRotPoints(int32_t& RotPointsNum, std::vector<std::shared_ptr<Position>>& RotPoints) const {
    if (CType == CircleKind::Spatial)
        SampleAboutAxis(30, RotPoints);
    else
        SampleFlat(30, RotPoints);
    // Counts steps, unlike Points, which counts points: entry 30 is filled too and closes the
    // ring, so a loop over the whole outline must include the index RotPointsNum.
    RotPointsNum = 30;
}

// The box and the lying points follow the drawn circle; for the kinds defined by a centre and a
// point on the circle that is the stored pair, measured in space.

void CCircle::GetBox(BoundingBox& boxBox) const {
    Position c;
    float d = 0;
    if (IsDerived()) {
        c = CoordinatesOf(Stored(PCenter(), "PCenter"));
        // A stored radius can be negative, and without the absolute value minimum and maximum
        // would change places. Centre (2, 3) with radius -5 gives x from -3 to 7 and y from -2 to
        // 8.
        d = std::fabs(R());
    } else {
        c = CoordinatesOf(Stored(pCenter_, "PCenter"));
        d = Geometry::Distance(c, Stored(PCircleR, "PCircleR"));
    }
    // The radius is applied in full along x and y even for a tilted circle, so the box encloses it
    // but may be larger than needed.
    boxBox.MinX = c.x - d;
    boxBox.MinY = c.y - d;
    boxBox.MaxX = c.x + d;
    boxBox.MaxY = c.y + d;
}

void CCircle::UpdateStru() {
    stru_.CheckSet(StruPNum, "circle " + ID);
    if (StruPNum < 1) return;

    // Centre, radius, axis, and the point from which the angles of kind 9 are offsets.
    Position centre, start;
    float r = 0;
    Xyz axis{0, 0, 1};
    bool inSpace = false;
    if (IsDerived()) {
        const Shape shape = DrawnShape();
        centre = shape.centre;
        r = shape.r;
        axis = UnitAxis(shape);
        start = CentreAndPoint().second;
        // The flat shape's centre was put at z = 0, while CentreAndPoint keeps the stored height.
        // Without this the rotation below would carry the points round at that other height.
        if (shape.flat) start.z = 0;
        inSpace = !shape.flat;
    } else {
        centre = CoordinatesOf(Stored(pCenter_, "PCenter"));
        start = CoordinatesOf(Stored(PCircleR, "PCircleR"));
        r = Geometry::Distance(centre, start);
    }
    // A second point one unit along the axis makes a line through the centre, so the rotation
    // turns about the circle's own middle.
    const Position axisEnd = At(double(centre.x) + axis[0], double(centre.y) + axis[1], double(centre.z) + axis[2]);

    for (int32_t i = 1; i <= StruPNum; ++i) {
        Position& lying = *StruP(i);
        const float a = StruAngle(i);
        // For these points the angle is a turn from start about the axis, so they follow when the
        // defining point moves round the circle. For the others it is an absolute direction in the
        // xy-plane: on a flat circle with centre (1, 2) and radius 2, a quarter turn gives (1, 4,
        // 0).
        if (lying.ptype == PointKind::Middle)
            lying.CopyCoordinatesFrom(*Geometry::RotateAboutAxis(start, centre, axisEnd, a));
        else if (inSpace)
            PlaceTowardsAngle(lying, centre, axis, r, a);
        else
            lying.CopyCoordinatesFrom(At(double(r) * std::cos(double(a)) + centre.x,
                                         double(r) * std::sin(double(a)) + centre.y, 0));
        // Must come after the placing above, because it hands on the coordinates the lying point
        // has now.
        LyingPointList::CopyIntoDocument(lying);
    }
}
