// The line object: lying-point lists, record, sampling, lying points and transformations.
#include "figures/CLine.h"

#include "common/VbError.h"
#include "common/VbMath.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/LineKind.h"
#include "figures/LineShape.h"
#include "figures/RecordFields.h"
#include "kernel/AxisRotation.h"

#include <utility>

namespace {


}  // namespace

// The width is kept as a whole number, so a fraction is lost, and Save writes the converted value.
void CLine::SetGELineWidth(float width) { geLineWidth_ = VbMath::CLng(width); }

bool CLine::DropStruP(const std::unordered_set<std::string>& ids) { return stru_.Drop(StruPNum, ids); }

// A lying point and its parameter share one index, counted from 1; UpdateStru reads the two
// together.
std::shared_ptr<Position> CLine::StruP(int32_t index) const { return stru_.Point(index); }
void CLine::SetStruP(int32_t index, std::shared_ptr<Position> point) { stru_.SetPoint(index, std::move(point)); }
float CLine::StruPercB(int32_t index) const { return stru_.Parameter(index); }
void CLine::SetStruPercB(int32_t index, float t) { stru_.SetParameter(index, t); }
// The count is held in StruPNum, apart from the list, so the new count that Add returns has to be
// stored back.
void CLine::AddStruP(std::shared_ptr<Position> point, float t) { StruPNum = stru_.Add(StruPNum, std::move(point), t); }

// Turns a missing end into an error that names the line. Methods that need the ends go through
// Begin and End before they change anything.
const Position& CLine::Begin() const {
    if (!pBegin) throw ObjectNotSetError("pBegin of line " + ID);
    return *pBegin;
}

const Position& CLine::End() const {
    if (!pEnd) throw ObjectNotSetError("pEnd of line " + ID);
    return *pEnd;
}

// The ends are written by ID, not by coordinates, and a line without one of them throws instead of
// giving a partial record. Fields are separated by spaces, so their order is part of the format,
// and ";;" closes the record.
std::string CLine::Save() const {
    using namespace RecordFields;
    std::string record = ID + ' ' + Begin().ID + ' ' + End().ID + ' ' + Wrapped(LLabel) + ' ' + std::to_string(lt) +
                         ' ' + std::to_string(DrawMode) + ' ' + std::to_string(LType) + ' ' +
                         std::to_string(ForeColor) + ' ' + std::to_string(GELineStyle) + ' ' +
                         std::to_string(geLineWidth_) + ' ' + std::to_string(StruPNum) + ' ';
    // The lying points follow directly after their count, StruPNum.
    record += stru_.Record(StruPNum, "line " + ID);
    record += SourceIDs(LKID, LKID2, LKID3, LKID4) + Flags({Selected, Hide, HideLabel}) +
              Transformation(Para1, Para2, Para3, MoveType, TransType) + ";;";
    return record;
}

// The line shares the points it is given, so moving such a point later moves the line too. It gets
// no ID and joins no collection.
std::shared_ptr<CLine> CLine::Line1(std::shared_ptr<Position> posBegin, std::shared_ptr<Position> posEnd) {
    auto line = std::make_shared<CLine>();
    line->pBegin = std::move(posBegin);
    line->pEnd = std::move(posEnd);
    return line;
}

// Only the two end points are taken over, and they are shared; label, style and lying points are
// not.
std::shared_ptr<CLine> CLine::Line2(const CLine& linLine) { return Line1(linLine.pBegin, linLine.pEnd); }

// Gives 51 evenly spaced samples at indexes 0 to 50, both ends included. A longer vector is not
// shortened, so PointsNum tells how many entries belong to this line.
void CLine::Points(int16_t& PointsNum, std::vector<std::shared_ptr<Position>>& points) const {
    const Position& b = Begin();
    const Position& e = End();
    const float dx = e.x - b.x, dy = e.y - b.y, dz = e.z - b.z;
    if (points.size() < 51) points.resize(51);
    for (int k = 0; k <= 50; ++k) {
        // Each sample is a new object, so points the caller's vector already held are replaced,
        // not overwritten.
        auto sample = std::make_shared<Position>();
        // For x from 0 to 10, k = 5 gives 1 and k = 50 gives 10.
        sample->x = b.x + float(k) * dx / 50.0f;
        sample->y = b.y + float(k) * dy / 50.0f;
        sample->z = b.z + float(k) * dz / 50.0f;
        points[static_cast<size_t>(k)] = std::move(sample);
    }
    PointsNum = 51;
}

void CLine::LineKX(float& sngK, float& sngC) const {
    const Position& b = Begin();
    const Position& e = End();
    // Slope and intercept in the xy plane; z plays no part. From (1, 2) to (3, 6) they are 2 and
    // 0. Equal x would divide by zero, so the slope is then 10000: at x = 2, y = 5 the intercept
    // becomes -19995.
    sngK = b.x != e.x ? (e.y - b.y) / (e.x - b.x) : 10000.0f;
    sngC = b.y - b.x * sngK;
}

// Puts each lying point back at its stored parameter after the ends have moved.
void CLine::UpdateStru() {
    const Position& b = Begin();
    const Position& e = End();
    // Must come before the loop, which dereferences each of the StruPNum points.
    stru_.CheckSet(StruPNum, "line " + ID);
    const float dx = e.x - b.x, dy = e.y - b.y, dz = e.z - b.z;
    for (int32_t i = 1; i <= StruPNum; ++i) {
        Position& lying = *StruP(i);
        const float t = StruPercB(i);
        // With x from 2 to 10, t = 0.25 gives 4. A t outside 0 to 1 is not clamped and lands on
        // the line's extension.
        lying.x = b.x + dx * t;
        lying.y = b.y + dy * t;
        lying.z = b.z + dz * t;
        LyingPointList::CopyIntoDocument(lying);
    }
}

// Transformations.

CLine::Ends CLine::RotatedAboutAxis(const std::string& axisID, float angle) const {
    // The axis is looked up by ID at each call, and an axis lacking an end throws.
    const auto axis = DocumentQueries::LineWithID(axisID);
    const Position axisBegin = axis->Begin();
    const Position axisEnd = axis->End();
    return {*Geometry::RotateAboutAxis(Begin(), axisBegin, axisEnd, angle),
            *Geometry::RotateAboutAxis(End(), axisBegin, axisEnd, angle)};
}

// With intType 1 the line itself takes the image and null comes back, so callers skip their if
// block. Otherwise a new line joins the document, and the caller fills in the parameters of the
// transformation. The image is complete before this call, so a failure in computing it leaves the
// line untouched.
std::shared_ptr<CLine> CLine::TakeImage(int16_t intType, const Ends& image, int32_t transType) {
    if (intType == 1) {
        Doc().changed.Mark(this);
        // The coordinates go into the existing point objects, so other figures sharing them
        // follow. Both ends are known to be set, since the callers went through Begin and End.
        pBegin->CopyCoordinatesFrom(image.first);
        pEnd->CopyCoordinatesFrom(image.second);
        return nullptr;
    }
    const std::string id = Doc().TakeNextID("LN");
    // The image gets points of its own, independent of this line's ends.
    auto line = Doc().gLines.Add(id, LineShape::Segment, 2, 1, 0, std::make_shared<Position>(image.first),
                                 std::make_shared<Position>(image.second), LineKind::Drawn, "", "", id);
    line->TransType = transType;
    // Links the image to the line it was made from.
    line->LKID = ID;
    return line;
}

std::shared_ptr<CLine> CLine::Image(const Ends& image) {
    return Line1(std::make_shared<Position>(image.first), std::make_shared<Position>(image.second));
}

void CLine::Move(int16_t intType) {
    // Both images are computed before either end is written, so the second never sees a half-moved
    // line.
    const Ends image{Begin().Move(MoveType, Para1, Para2, Para3, LKID3, LKID4),
                     End().Move(MoveType, Para1, Para2, Para3, LKID3, LKID4)};
    // The new line keeps the parameters it was made with.
    if (auto line = TakeImage(intType, image, 1)) {
        line->MoveType = MoveType;
        line->Para1 = Para1;
        line->Para2 = Para2;
        line->Para3 = Para3;
        line->LKID3 = LKID3;
        line->LKID4 = LKID4;
    }
}

void CLine::RotateP(int16_t intType) {
    if (auto line = TakeImage(intType, {Begin().RotateP(LKID2, Para1), End().RotateP(LKID2, Para1)}, 2)) {
        line->LKID2 = LKID2;
        line->Para1 = Para1;
    }
}

void CLine::RotL3D(int16_t intType) {
    if (auto line = TakeImage(intType, RotatedAboutAxis(LKID2, Para1), 2)) {
        line->LKID2 = LKID2;
        line->Para1 = Para1;
    }
}

// The image's points carry no IDs: whoever adds the image points names them.
void CLine::MirrorP(int16_t intType) {
    if (auto line = TakeImage(intType, {Begin().MirrorP(LKID2), End().MirrorP(LKID2)}, 4)) line->LKID2 = LKID2;
}

void CLine::MirrorL(int16_t intType) {
    if (auto line = TakeImage(intType, {Begin().MirrorL(LKID2), End().MirrorL(LKID2)}, 4)) line->LKID2 = LKID2;
}

void CLine::MirrorR(int16_t intType) {
    if (auto line = TakeImage(intType, {Begin().MirrorR(LKID2), End().MirrorR(LKID2)}, 4)) line->LKID2 = LKID2;
}

void CLine::Zoom(int16_t intType) {
    if (auto line = TakeImage(intType, {Begin().Zoom(Para1), End().Zoom(Para1)}, 3)) line->Para1 = Para1;
}

// This and the following operations ending in 0 take their parameters as arguments, leave this
// line as it is and return a line that is in no collection.
std::shared_ptr<CLine> CLine::Move0(int32_t mtMoveType, float DX, float DY, float DZ, const std::string& strLKID3,
                                    const std::string& strLKID4) const {
    return Image({Begin().Move(mtMoveType, DX, DY, DZ, strLKID3, strLKID4),
                  End().Move(mtMoveType, DX, DY, DZ, strLKID3, strLKID4)});
}

std::shared_ptr<CLine> CLine::RotateP0(const std::string& strLKID2, float angle) const {
    return Image({Begin().RotateP(strLKID2, angle), End().RotateP(strLKID2, angle)});
}

std::shared_ptr<CLine> CLine::MirrorP0(const std::string& strLKID2) const {
    return Image({Begin().MirrorP(strLKID2), End().MirrorP(strLKID2)});
}

std::shared_ptr<CLine> CLine::MirrorL0(const std::string& strLKID2) const {
    return Image({Begin().MirrorL(strLKID2), End().MirrorL(strLKID2)});
}

std::shared_ptr<CLine> CLine::MirrorR0(const std::string& strLKID2) const {
    return Image({Begin().MirrorR(strLKID2), End().MirrorR(strLKID2)});
}

std::shared_ptr<CLine> CLine::RotL3D0(const std::string& strLKID2, float theta) const {
    // Shares its calculation with RotL3D, so both give the same image for the same axis and angle.
    return Image(RotatedAboutAxis(strLKID2, theta));
}

std::shared_ptr<CLine> CLine::Zoom0(float sngPara1) const { return Image({Begin().Zoom(sngPara1), End().Zoom(sngPara1)}); }
