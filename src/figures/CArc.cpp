// The arc object: width, lying-point lists, the centre, radius and sweep by kind, the hidden centre
// point of a three-point arc, and the record.
#include "figures/CArc.h"

#include "common/NumberText.h"
#include "common/RoundedPi.h"
#include "common/SameBits.h"
#include "common/VbError.h"
#include "common/VbMath.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/ArcKind.h"
#include "figures/PointKind.h"
#include "figures/RecordFields.h"
#include "kernel/CirclesFromPoints.h"
#include "kernel/KernelSupport.h"
#include "kernel/PlanarGeometry.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

using RoundedPi::kTwoPi;

// Whether any object of the document, or any key of its points, already carries the ID.
bool Taken(const std::string& id) {
    // FindID reports a position through these two, which is not needed here; the answer alone
    // counts.
    int32_t index = 0;
    int32_t subIndex = 0;
    return Doc().gPoints.Contains(id) || DocumentQueries::FindID(id, index, subIndex);
}

}  // namespace

// For example 2.5 becomes 2 and 3.5 becomes 4.
void CArc::SetGELineWidth(float width) { geLineWidth_ = VbMath::CLng(width); }

bool CArc::DropStruP(const std::unordered_set<std::string>& ids) { return stru_.Drop(StruPNum, ids); }

std::shared_ptr<Position> CArc::StruP(int32_t index) const { return stru_.Point(index); }
void CArc::SetStruP(int32_t index, std::shared_ptr<Position> point) { stru_.SetPoint(index, std::move(point)); }
float CArc::StruAngle(int32_t index) const { return stru_.Parameter(index); }
void CArc::SetStruAngle(int32_t index, float angle) { stru_.SetParameter(index, angle); }

// The count in use is kept by the arc, so the value Add returns has to be stored; otherwise loops
// from 1 to StruPNum would miss the new point.
void CArc::AddStruP(std::shared_ptr<Position> point, float angle) {
    StruPNum = stru_.Add(StruPNum, std::move(point), angle);
}

// pBegin is public and may have been set to null, so readers go through this check and get an
// error naming the arc instead of dereferencing null.
const Position& CArc::Begin() const {
    if (!pBegin) throw ObjectNotSetError("pBegin of arc " + ID);
    return *pBegin;
}

const Position& CArc::End() const {
    if (!pEnd) throw ObjectNotSetError("pEnd of arc " + ID);
    return *pEnd;
}

const Position& CArc::Stored() const {
    if (!pCenter_) throw ObjectNotSetError("PCenter of arc " + ID);
    return *pCenter_;
}

// Creates the point even on a const arc, which is why pMid_ is mutable. Later calls return the
// same object.
const std::shared_ptr<Position>& CArc::pMid() const {
    if (!pMid_) pMid_ = std::make_shared<Position>();
    return pMid_;
}

Position CArc::CentreThroughPoints(float& radius) const {
    Position centre;
    radius = 0;
    Geometry::CircleCenter3P(Begin(), *pMid(), End(), centre, radius);
    return centre;
}

// A three-point arc made by its construction holds its middle point as its centre until it gets a
// centre point of its own.
bool CArc::HasOwnCenterPoint() const {
    return pCenter_ && !pCenter_->ID.empty() && pCenter_->ID != pMid()->ID;
}

// For the kinds with a stored centre the caller gets the arc's own point, and moving it moves the
// arc's centre. For a three-point arc it gets a fresh point, and changing that has no effect on
// the arc.
std::shared_ptr<Position> CArc::PCenter() const {
    switch (AType) {
        case ArcKind::CentreAndEnds:
        case ArcKind::CornerMark:
        case ArcKind::OnCircle:
        case ArcKind::Image: return pCenter_;
        case ArcKind::ThreePoints: {
            float radius = 0;
            auto centre = std::make_shared<Position>(CentreThroughPoints(radius));
            if (HasOwnCenterPoint()) centre->ID = pCenter_->ID;
            return centre;
        }
        default: return nullptr;
    }
}

float CArc::R() const {
    switch (AType) {
        case ArcKind::CentreAndEnds:
        case ArcKind::OnCircle:
        case ArcKind::Image: {
            const Position& c = Stored();
            const Position& b = Begin();
            // Widened to double before subtracting, so that the difference of two close Singles is
            // not rounded again. The z difference counts too.
            const double dx = double(c.x) - b.x, dy = double(c.y) - b.y, dz = double(c.z) - b.z;
            return Geometry::detail::ToSingle(std::sqrt(dx * dx + dy * dy + dz * dz));
        }
        case ArcKind::ThreePoints: {
            float radius = 0;
            CentreThroughPoints(radius);
            return radius;
        }
        case ArcKind::CornerMark: return r_;
        default: return 0;
    }
}

// The directions are compared as plain angles, and a turn is added when the end does not lie above
// the begin. With begin at 6 and end at 1 the sweep is 1 - 6 plus a turn, about 1.28.
float CArc::RadiusAngle() const {
    const Position c = SweepCentre();
    const double a = Geometry::GetAngle(c, Begin());
    const double b = Geometry::GetAngle(c, End());
    if (AType != ArcKind::ThreePoints) return static_cast<float>(b > a ? b - a : b - a + kTwoPi);
    // The middle point decides which of the two pieces is meant. With begin 1 and end 2, a middle
    // at 1.5 gives 1, and a middle at 4 gives a turn less 1, about 5.28. A middle in the direction
    // of an end matches no case and gives 0.
    const double m = Geometry::GetAngle(c, *pMid());
    if (b > a && (m > b || m < a)) return static_cast<float>(kTwoPi - (b - a));
    if (a > b && (m > a || m < b)) return static_cast<float>(kTwoPi - (a - b));
    if (a < m && m < b) return static_cast<float>(b - a);
    if (b < m && m < a) return static_cast<float>(a - b);
    return 0;
}

// Only the angles change here; UpdateStru turns them into coordinates. A sweep of 3 in Para1 = 3
// parts puts the point with Pos = 2 at 3 / 3 * 2 = 2.
bool CArc::RespaceDivisionPoints() {
    bool changed = false;
    for (int32_t j = 1; j <= StruPNum; ++j) {
        const auto lying = StruP(j);
        if (!lying || lying->ptype != PointKind::Middle) continue;
        const auto document = DocumentQueries::ElementWithID(Doc().gPoints, lying->ID);
        const Position& division = document ? *document : *lying;
        // Written as a negation so that a NaN count is skipped along with zero and negative ones.
        if (!(division.Para1 > 0)) continue;
        const auto angle = static_cast<float>(RadiusAngle() / division.Para1 * division.Pos);
        // An angle that is already right is left alone, so a repeated call reports no change.
        if (SameBits(StruAngle(j), angle)) continue;
        SetStruAngle(j, angle);
        changed = true;
    }
    return changed;
}

// The counter and pCenter_ are written only after the document has taken the point, so an error
// before that leaves both as they were. Once pCenter_ carries the new ID, HasOwnCenterPoint stops
// a second call from adding another point.
void CArc::AddCenterPoint() {
    if (AType != ArcKind::ThreePoints || HasOwnCenterPoint()) return;
    float radius = 0;
    const Position centre = CentreThroughPoints(radius);
    int32_t number = Doc().gIDNum;
    std::string id;
    do {
        // Checked before the increment, because going past the largest int32_t is undefined. With
        // the counter at 7 and number 8 taken, the loop ends at 9 and the counter becomes 9.
        if (number == std::numeric_limits<int32_t>::max()) throw OverflowError();
        id = DocumentContainer::FormatID("PT", ++number);
    } while (Taken(id));
    // The arc's copy and the document's point are separate objects, linked by the ID alone.
    auto own = std::make_shared<Position>(centre);
    own->ID = id;
    auto point = Doc().gPoints.Add(id, centre.x, centre.y, centre.z, PointKind::Auxiliary, "", "", 0, id);
    point->Hide = true;
    Doc().gIDNum = number;
    pCenter_ = std::move(own);
    Doc().changed.Mark(this);
}

// The order of the fields is the text format, so a reader has to match any change here. StruPNum
// stands directly before the lying points it counts. A null begin, end or stored centre raises an
// error instead of writing a record.
std::string CArc::Save() const {
    using NumberText::FormatSingle;
    using namespace RecordFields;
    std::string record = ID + ' ' + Wrapped(Label) + ' ' + Wrapped(FormatSingle(r_)) + ' ' + Begin().ID + ' ' +
                         End().ID + ' ' + Wrapped(Stored().ID) + ' ' + Wrapped(pMid()->ID) + ' ' +
                         std::to_string(DrawMode) + ' ' + std::to_string(AType) + ' ' + std::to_string(GEColor) +
                         ' ' + std::to_string(GELineStyle) + ' ' + std::to_string(geLineWidth_) + ' ' +
                         std::to_string(AT) + ' ' + std::to_string(StruPNum) + ' ';
    record += stru_.Record(StruPNum, "arc " + ID);
    record += Flags({Selected, Hide, HideLabel}) + SourceIDs(LKID, LKID2, LKID3, LKID4) +
              Transformation(Para1, Para2, Para3, MoveType, TransType) + ";;";
    return record;
}

// The arc shares the points passed in, so moving one later moves the arc with it. Null pointers
// are accepted here and raise an error only when a reader such as Begin needs them.
std::shared_ptr<CArc> CArc::Arc1(std::shared_ptr<Position> posCenter, std::shared_ptr<Position> posBegin,
                                 std::shared_ptr<Position> posEnd) {
    auto arc = std::make_shared<CArc>();
    arc->pCenter_ = std::move(posCenter);
    arc->pBegin = std::move(posBegin);
    arc->pEnd = std::move(posEnd);
    return arc;
}

// An arc without a centre read keeps the new arc's own centre at the origin.
std::shared_ptr<CArc> CArc::arc2(const CArc& arcArc) {
    // For a three-point source this is a newly derived point; for the other kinds with a centre it
    // is shared with the source, as the two ends are. The new arc's kind is 0, so PCenter gives
    // null until the caller sets AType.
    auto centre = arcArc.PCenter();
    return Arc1(centre ? centre : std::make_shared<Position>(), arcArc.pBegin, arcArc.pEnd);
}
