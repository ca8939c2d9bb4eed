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

void CCreateCircle::RButtonDown(Position&, Position&, float, float, const Position&, const Position&) { Cancel(); }

void CCreateCircle::Cancel() { mCircle.Cancel(Doc().gCircles); }

void CCreateCircle::MouseMove(Position&, Position& posP, float, float, const Position& pPos1,
                              const Position& pPos2) {
    if (ToolSupport::IsFlat()) posP.z = 0;
    mCircle.ForgetIfGone(Doc().gCircles);
    HoverScan::Settings hover;
    hover.skipCircleID = mCircle.id;
    hover.coordinatePoint = true;
    const HoverScan::Hit hit = HoverScan::Run(posP, pPos1, pPos2, hover);
    // Over an arc or a curve the circle keeps its last point.
    if (mCircle.clickNum == 1 && hit != HoverScan::Hit::Arc && hit != HoverScan::Hit::Curve) {
        mCircle.movingPt->CopyCoordinatesFrom(posP);
        Doc().changed.Mark(mCircle.figure);
    }
}

void CCreateCircle::LButtonDown(Position&, Position& posP, float, float, const Position& pPos1,
                                const Position& pPos2) {
    if (ToolSupport::IsFlat()) posP.z = 0;
    mCircle.ForgetIfGone(Doc().gCircles);
    if (mCircle.clickNum == 0)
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

    mCircle.clickNum = 1;
    mCircle.id = id;
    mCircle.figure = std::move(circle);
    mCircle.fixedPt = std::move(centrePt);
    mCircle.movingPt = std::move(circlePt);
    mCircle.startPoint = centrePoint;
    mCircle.start = std::move(centre);
}

void CCreateCircle::SecondPress(const Position& posP, const Position& pPos1, const Position& pPos2) {
    // Hosts are found at the press; an existing or free point is taken where the last move left the
    // circle's point. A centre the first press made cannot be the point on the circle.
    const Position at = *mCircle.movingPt;
    ClickPlacement::Request request(posP, pPos1, pPos2, at);
    request.rayTakesPoints = false;
    if (mCircle.start->MakesPoint()) request.excludedPointID = mCircle.startPoint->ID;
    request.drawnFigureID = mCircle.id;
    ClickPlacement onCircle = ClickPlacement::Plan(request);
    if (onCircle.MakesPoint()) ToolSupport::CheckNextIDs({"PT"});

    const auto point = onCircle.Commit();
    ToolSupport::Link(*point, mCircle.id, kCircleLink, kOnCircle, kCentreAndPoint);
    ToolSupport::Mirror(*mCircle.movingPt, *point);
    mCircle.figure->CLabel = mCircle.fixedPt->PLabel;
    Doc().changed.Mark(mCircle.figure);
    mCircle.Forget();
    DocumentIO::PushUndo();
}
