// The point tool's presses and moves.
#include "tools/CCreatePoint.h"

#include "document/DocumentContainer.h"
#include "document/DocumentDrawing.h"
#include "document/DocumentHistory.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"
#include "tools/HostHit.h"
#include "tools/HoverScan.h"
#include "tools/ToolSupport.h"


namespace {


}  // namespace

// Adds a point on a left press; moves only run the hover scan and right presses do nothing. A left
// press tries an existing point first, then a figure under the cursor, then the bare position, and
// stops at the first that applies. Each path that adds a point pushes one undo step, after its
// links are recorded.
void CCreatePoint::RButtonDown(Position&, Position&, float, float, const Position&, const Position&) {}

void CCreatePoint::MouseMove(Position&, Position& posP, float, float, const Position& pPos1, const Position& pPos2) {
    HoverScan::Settings hover;
    hover.newestPointToo = false;
    HoverScan::Run(posP, pPos1, pPos2, hover);
}

void CCreatePoint::LButtonDown(Position&, Position& posP, float, float, const Position& pPos1,
                               const Position& pPos2) {
    posP.z = 0;
    for (const auto& point : Doc().gPoints)
        if (point->Pick(posP, pPos1, pPos2)) {
            posP.CopyCoordinatesFrom(*point);
            // Snapping is off here so that the new point lands exactly on the picked one, even if
            // that lies off the snap positions.
            if (AddFreeOrFollowing(posP, false)) DocumentIO::PushUndo();
            return;
        }

    if (settings_.gPType != PointKind::Free) {
        // A following point is never put on a figure: over one nothing is made.
        if (DocumentQueries::PickAnyCurve(posP, pPos1, pPos2)) return;
    } else if (auto host = HostHit::Find(posP, pPos1, pPos2, {}, true)) {
        ToolSupport::CheckNextIDs({"PT"});
        const Position& foot = host->Foot();
        // The point is placed at the host's foot, not at the cursor position.
        const auto point = ToolSupport::AddPoint(foot.x, foot.y, foot.z, PointKind::OnObject, DrawMode::Constructed);
        point->AddParent(host->HostID());
        host->Record(point->ID);
        DocumentIO::PushUndo();
        return;
    }
    // Reached only when neither a point nor a figure was hit, so this is the one path that follows
    // the snap setting.
    if (AddFreeOrFollowing(posP, Doc().view.gSnap)) DocumentIO::PushUndo();
}

bool CCreatePoint::AddFreeOrFollowing(const Position& posP, bool snap) {
    DocumentContainer& doc = Doc();
    auto rounded = [snap](float c) { return snap ? ToolSupport::Snapped(c) : c; };
    const bool following = settings_.gPType == PointKind::Following;
    std::shared_ptr<Position> leader;
    if (following) {
        // Checked before anything is added, so a missing leader leaves the document without a new
        // point and the caller pushes no undo step.
        if (!doc.gPoints.Contains(settings_.gFollowID)) return false;
        leader = doc.gPoints.Item(settings_.gFollowID);
    }
    ToolSupport::CheckNextIDs({"PT"});
    const auto point = ToolSupport::AddPoint(rounded(posP.x), rounded(posP.y), rounded(posP.z),
                                             following ? PointKind::Following : PointKind::Free, DrawMode::Own);
    if (following) {
        // The link is kept at both ends, parent on the follower and child on the leader, and the
        // leader is marked because it changed too.
        point->AddParent(settings_.gFollowID);
        leader->AddChild(point->ID);
        doc.changed.Mark(leader);
    }
    return true;
}
