// The Draw menu's tool commands.
#include "commands/DrawToolCommands.h"

#include "commands/ConstructionFrame.h"
#include "document/DocumentContainer.h"
#include "tools/ToolSettings.h"

namespace DrawToolCommands {

namespace {
constexpr int32_t kPointTool = 1;
constexpr int32_t kFreePoint = 1;
constexpr int32_t kFollowingPoint = 8;
}  // namespace

void FollowingPoint(ToolSettings& settings) {
    DocumentContainer& doc = Doc();
    // The count is tested first, so Item(1) is read only when something is selected. Only the
    // first point's kind counts.
    if (doc.gSelPoints.count() < 1 || doc.gSelPoints.Item(1)->ptype != kFreePoint) {
        ConstructionFrame::Refuse("Please select a free point first.");
        return;
    }
    // Nothing is written before this, so a refusal leaves the tool, the point type and the
    // followed ID as they were.
    doc.gCommandType = kPointTool;
    settings.gPType = kFollowingPoint;
    settings.gFollowID = doc.gSelPoints.Item(1)->ID;
}

void PointLabelReset() { Doc().gLastLabel = "0"; }

}  // namespace DrawToolCommands
