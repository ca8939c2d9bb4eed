// The creation tools' hover pass, snap marker and coordinate-lines point.
#include "tools/HoverScan.h"

#include "document/DocumentContainer.h"
#include "document/HoverReset.h"
#include "figures/DrawMode.h"
#include "scene/SceneView.h"
#include "tools/ToolSupport.h"

#include <memory>

namespace {

// Tests elements 1 to bound; true when one is hit, which then has the hover look.
template <class Collection>
bool Pass(const Collection& collection, long bound, const std::string& skipID, const Position& posP,
          const Position& pPos1, const Position& pPos2) {
    long index = 0;
    for (const auto& object : collection) {
        if (++index > bound) break;
        if (!skipID.empty() && object->ID == skipID) continue;
        if (object->Pick(posP, pPos1, pPos2)) {
            DocumentQueries::ClearHover(object.get());
            Doc().changed.Set(object, object->DrawMode, DrawMode::Hover);
            return true;
        }
        Doc().changed.Set(object, object->DrawMode, ToolSupport::IsSelected(object->ID) ? DrawMode::Selected : DrawMode::Own);
    }
    return false;
}

}  // namespace

HoverScan::Hit HoverScan::Run(const Position& posP, const Position& pPos1, const Position& pPos2,
                              const Settings& settings) {
    DocumentContainer& doc = Doc();
    doc.gSnapPoint->SetCoordinates(ToolSupport::Snapped(posP.x), ToolSupport::Snapped(posP.y), 0);
    SceneView& scene = *doc.sceneView;
    if (settings.coordinatePoint && scene.gShowPointCoord && doc.view.gDimType == 3)
        scene.gCoordPoint->SetCoordinates(posP.x, posP.y, 0);

    const long points = doc.gPoints.count() - (settings.newestPointToo ? 0 : 1);
    if (Pass(doc.gPoints, points, {}, posP, pPos1, pPos2)) return Hit::Point;
    if (Pass(doc.gLines, doc.gLines.count(), settings.skipLineID, posP, pPos1, pPos2)) return Hit::Line;
    if (Pass(doc.gCircles, doc.gCircles.count(), settings.skipCircleID, posP, pPos1, pPos2)) return Hit::Circle;
    if (Pass(doc.gArcs, doc.gArcs.count(), {}, posP, pPos1, pPos2)) return Hit::Arc;
    if (Pass(doc.gFunCurves, doc.gFunCurves.count(), {}, posP, pPos1, pPos2)) return Hit::Curve;
    // A polygon the selection tool left highlighted (a hit above took the look off it too).
    DocumentQueries::ClearPolygonHover();
    return Hit::None;
}
