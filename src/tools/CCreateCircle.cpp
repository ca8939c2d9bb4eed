// The circle tool's presses, rubber band and cancel.
#include "tools/CCreateCircle.h"

#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "tools/HoverScan.h"
#include "tools/ToolSupport.h"

namespace {

constexpr int16_t kCircleLink = 3;
constexpr int16_t kOnCircle = 1, kCentre = 2;
constexpr int32_t kCentreAndPoint = 1;

}  // namespace

bool CCreateCircle::InProgress() const {
    const CCircles& circles = Doc().gCircles;
    return mClickNum == 1 && circles.Contains(mCircleID) && circles.Item(mCircleID) == mCircle;
}

void CCreateCircle::RButtonDown(Position&, Position&, float, float, const Position&, const Position&) { Cancel(); }

void CCreateCircle::Cancel() {
    if (InProgress()) {
        Doc().gCircles.Remove(mCircleID);
        ToolSupport::Unlink(*mCentrePoint, mCircleID);
        mCentre->Revert();
    }
    Forget();
}

void CCreateCircle::Forget() {
    mClickNum = 0;
    mCircleID.clear();
    mCircle.reset();
    mCenterPt.reset();
    mCirclePt.reset();
    mCentrePoint.reset();
    mCentre.reset();
}

void CCreateCircle::MouseMove(Position&, Position& posP, float, float, const Position& pPos1,
                              const Position& pPos2) {
    if (ToolSupport::IsFlat()) posP.z = 0;
    if (mClickNum != 0 && !InProgress()) Forget();
    HoverScan::Settings hover;
    hover.skipCircleID = mCircleID;
    hover.coordinatePoint = true;
    const HoverScan::Hit hit = HoverScan::Run(posP, pPos1, pPos2, hover, settings_);
    // Over an arc or a curve the circle keeps its last point.
    if (mClickNum == 1 && hit != HoverScan::Hit::Arc && hit != HoverScan::Hit::Curve)
        mCirclePt->CopyCoordinatesFrom(posP);
}

void CCreateCircle::LButtonDown(Position&, Position& posP, float, float, const Position& pPos1,
                                const Position& pPos2) {
    if (ToolSupport::IsFlat()) posP.z = 0;
    if (mClickNum != 0 && !InProgress()) Forget();
    if (mClickNum == 0)
        FirstPress(posP, pPos1, pPos2);
    else
        SecondPress(posP, pPos1, pPos2);
}

void CCreateCircle::FirstPress(const Position& posP, const Position& pPos1, const Position& pPos2) {
    DocumentContainer& doc = Doc();
    ClickPlacement::Request request(posP, pPos1, pPos2, posP);
    request.rayTakesPoints = false;
    ClickPlacement centre = ClickPlacement::Plan(request);
    if (centre.MakesPoint())
        ToolSupport::CheckNextIDs({"CR", "PT"});
    else
        ToolSupport::CheckNextIDs({"CR"});

    const std::string id = doc.TakeNextID("CR");
    auto centrePt = ToolSupport::CopyOf(posP);
    auto circlePt = ToolSupport::CopyOf(posP);
    auto circle = doc.gCircles.Add(id, false, 2, 1, 0, kCentreAndPoint, circlePt, centrePt, nullptr, 0, id);
    circle->DrawMode = 1;
    const auto centrePoint = centre.Commit();
    ToolSupport::Link(*centrePoint, id, kCircleLink, kCentre, kCentreAndPoint);
    ToolSupport::Mirror(*centrePt, *centrePoint);
    ToolSupport::Mirror(*circlePt, *centrePoint);

    mClickNum = 1;
    mCircleID = id;
    mCircle = std::move(circle);
    mCenterPt = std::move(centrePt);
    mCirclePt = std::move(circlePt);
    mCentrePoint = centrePoint;
    mCentre = std::move(centre);
}

void CCreateCircle::SecondPress(const Position& posP, const Position& pPos1, const Position& pPos2) {
    // Hosts are found at the press; an existing or free point is taken where the last move left the
    // circle's point. A centre the first press made cannot be the point on the circle.
    const Position at = *mCirclePt;
    ClickPlacement::Request request(posP, pPos1, pPos2, at);
    request.rayTakesPoints = false;
    if (mCentre->MakesPoint()) request.excludedPointID = mCentrePoint->ID;
    request.drawnFigureID = mCircleID;
    ClickPlacement onCircle = ClickPlacement::Plan(request);
    if (onCircle.MakesPoint()) ToolSupport::CheckNextIDs({"PT"});

    const auto point = onCircle.Commit();
    ToolSupport::Link(*point, mCircleID, kCircleLink, kOnCircle, kCentreAndPoint);
    ToolSupport::Mirror(*mCirclePt, *point);
    mCircle->CLabel = mCenterPt->PLabel;
    Forget();
    DocumentIO::PushUndo();
}
