// Placing the point of a line or circle tool click.
#include "tools/ClickPlacement.h"

#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"
#include "tools/ToolSupport.h"


namespace {

// The comparison is strict and made on the rounded coordinates. With snapping on, a click at x =
// 2.96 is tested as 3, so by distance it takes a point at 3.005 but not one at 3.02.
constexpr float kSamePlace = 0.01f;

}  // namespace

ClickPlacement ClickPlacement::Plan(const Request& request) {
    DocumentContainer& doc = Doc();
    ClickPlacement placement;
    const bool snap = doc.view.gSnap;
    auto rounded = [snap](float c) { return snap ? ToolSupport::Snapped(c) : c; };
    const float tx = rounded(request.at.x), ty = rounded(request.at.y), tz = rounded(request.at.z);

    // The first match in collection order wins, not the nearest, and returns before a host is
    // looked for, so existing_ and host_ are never both set.
    for (const auto& point : doc.gPoints) {
        if (!request.excludedPointID.empty() && point->ID == request.excludedPointID) continue;
        if (point->Pick(request.cursor, request.pPos1, request.pPos2) || ToolSupport::Distance(tx, ty, tz, *point) < kSamePlace) {
            placement.existing_ = point;
            return placement;
        }
    }
    placement.host_ = HostHit::Find(request.cursor, request.pPos1, request.pPos2, request.drawnFigureID);
    placement.x_ = tx;
    placement.y_ = ty;
    placement.z_ = ToolSupport::IsFlat() ? 0.0f : tz;
    return placement;
}

std::shared_ptr<Position> ClickPlacement::Commit() {
    if (existing_) return existing_;
    // Read before AddPoint so that Revert can put back the label that stood before the new point.
    labelBefore_ = Doc().gLastLabel;
    if (host_) {
        const Position& foot = host_->Foot();
        made_ = ToolSupport::AddPoint(foot.x, foot.y, foot.z, PointKind::OnObject, DrawMode::Constructed);
        made_->AddParent(host_->HostID());
        // Recording comes after AddPoint because a curve host looks the new point up in the
        // document by its ID.
        host_->Record(made_->ID);
    } else {
        made_ = ToolSupport::AddPoint(x_, y_, z_, PointKind::Free, DrawMode::Own);
    }
    return made_;
}

void ClickPlacement::Revert() {
    if (!made_) return;
    DocumentContainer& doc = Doc();
    // The ID alone is not enough: after an undo or open another object may carry it, and that one
    // must stay.
    if (doc.gPoints.Contains(made_->ID) && doc.gPoints.Item(made_->ID) == made_) {
        if (host_) host_->Unrecord(made_->ID);
        doc.gPoints.Remove(made_->ID);
        // A label given out since then is left standing.
        if (doc.gLastLabel == made_->PLabel) doc.gLastLabel = labelBefore_;
    }
    made_.reset();
}
