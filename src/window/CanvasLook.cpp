// Reading what a pointer move may change on the canvas.
#include "window/CanvasLook.h"

#include "document/DocumentContainer.h"
#include "document/ToolMode.h"
#include "scene/SceneView.h"

CanvasLook CanvasLook::Now() {
    const DocumentContainer& doc = Doc();
    const SceneView& view = *doc.sceneView;
    CanvasLook look;
    look.marks_ = doc.changed.Marks();
    // What is not shown is left at its defaults, so that only a change of what is drawn counts.
    look.band_ = view.gBoxSel;
    if (look.band_) look.bandCorners_ = {view.gBoxX1, view.gBoxY1, view.gBoxX2, view.gBoxY2};
    // As the scene shows the snap marker (DocumentQueries::WalkSceneRuns).
    look.snapShown_ = ToolMode::MakesPoints(doc.gCommandType) && doc.view.gSnap;
    if (look.snapShown_) look.snap_ = {doc.gSnapPoint->x, doc.gSnapPoint->y, doc.gSnapPoint->z};
    // As the closing list draws the coordinate lines (AxesDrawing::DrawCoordLines).
    look.coordinateLines_ = view.gShowPointCoord && doc.view.gDimType == 3;
    if (look.coordinateLines_) look.coordinatePoint_ = {view.gCoordPoint->x, view.gCoordPoint->y, view.gCoordPoint->z};
    return look;
}
