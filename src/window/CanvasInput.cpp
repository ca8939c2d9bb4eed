// Routing canvas mouse events.
#include "window/CanvasInput.h"

#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/ToolMode.h"
#include "scene/SceneView.h"
#include "tools/ToolSupport.h"
#include "window/BoxSelection.h"
#include "window/CanvasLook.h"
#include "window/ViewCommands.h"

#include <cmath>
#include <exception>

namespace {

bool InSelectionMode() { return Doc().gCommandType == ToolMode::Selection; }

// Runs one step of a handler; a failure abandons only that step. False when it failed.
template <class Step>
bool Guarded(Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

CanvasInput::Points CanvasInput::Unproject(float x, float y) const {
    const CanvasState& canvas = Doc().canvas;
    double wx = 0, wy = 0;
    canvas.WindowPoint(x, y, wx, wy);
    int32_t column = 0, row = 0;
    canvas.PixelUnder(x, y, column, row);
    const double depth = depth_ ? depth_(column, row) : 1.0;
    Points points;
    double px = 0, py = 0, pz = 0;
    if (canvas.UnprojectView(wx, wy, depth, px, py, pz)) points.posP0.SetCoordinates(float(px), float(py), float(pz));
    if (canvas.Unproject(wx, wy, depth, px, py, pz)) points.posP.SetCoordinates(float(px), float(py), float(pz));
    if (canvas.Unproject(wx, wy, 1.0, px, py, pz)) points.pPos1.SetCoordinates(float(px), float(py), float(pz));
    if (canvas.Unproject(wx, wy, 0.0, px, py, pz)) points.pPos2.SetCoordinates(float(px), float(py), float(pz));
    // Everything of a 2D document lies in z = 0: the point under the cursor is where its ray meets
    // that plane, whatever depth was read (on empty canvas the far plane, off the plane in perspective).
    if (ToolSupport::IsFlat() && ToolSupport::RayAtHeight(points.pPos1, points.pPos2, 0, px, py))
        points.posP.SetCoordinates(float(px), float(py), 0);
    return points;
}

void CanvasInput::Redraw() {
    Guarded([&] {
        if (redraw_)
            redraw_();
        else
            Ui().RequestRedraw();
    });
}

void CanvasInput::Press(int button, float x, float y) {
    Points points;
    Guarded([&] { points = Unproject(x, y); });
    SceneView& view = *Doc().sceneView;
    if (button == Left) {
        view.gBoxX1 = view.gBoxX2 = x;
        view.gBoxY1 = view.gBoxY2 = y;
        mLastX = x;
        mLastY = y;
        selectionPress_ = InSelectionMode();
        pressX_ = x;
        pressY_ = y;
        dragging_ = false;
        if (selectionPress_) view.gBoxSel = true;
    } else if (button == Right && InSelectionMode() && popup_) {
        Guarded([&] { popup_(x, y); });
    }
    gPressPoint = Position();
    gPressPoint.CopyCoordinatesFrom(points.posP);
    gPressRayA = Position();
    gPressRayA.CopyCoordinatesFrom(points.pPos1);
    gPressRayB = Position();
    gPressRayB.CopyCoordinatesFrom(points.pPos2);
    // An armed view drag keeps the selection tool from picking and from drawing its band.
    tools_.selectState.viewDragArmed = view.rotating || view.scaling || view.moving;
    Guarded([&] {
        if (button == Left) tools_.LButtonDown(points.posP0, points.posP, x, y, points.pPos1, points.pPos2);
        if (button == Right) tools_.RButtonDown(points.posP0, points.posP, x, y, points.pPos1, points.pPos2);
    });
    Redraw();
}

bool CanvasInput::ApplyViewDrag(float x, float y) {
    SceneView& view = *Doc().sceneView;
    const double width = std::max(1.0, std::round(Doc().canvas.logicalWidth));
    const double height = std::max(1.0, std::round(Doc().canvas.logicalHeight));
    if (view.scaling) view.ZoomByDrag(mLastY, y, height);
    if (view.rotating) view.TurnByDrag(mLastX, mLastY, x, y, width, height);
    if (view.moving) view.MoveByDrag(mLastX, mLastY, x, y, width, height);
    if (!view.scaling && !view.rotating && !view.moving) return false;
    mLastX = x;
    mLastY = y;
    return true;
}

void CanvasInput::Move(int buttons, float x, float y) {
    bool viewDragged = false;
    if (buttons == Left && !Guarded([&] { viewDragged = ApplyViewDrag(x, y); })) viewDragged = true;
    // Within the click slop a selection press is still a click: the tool sees no move.
    if (selectionPress_ && !dragging_) {
        if (std::hypot(x - pressX_, y - pressY_) < clickSlop_) return;
        dragging_ = true;
    }
    const CanvasLook before = CanvasLook::Now();
    Points points;
    Guarded([&] { points = Unproject(x, y); });
    const bool moved = Guarded([&] { tools_.MouseMove(points.posP0, points.posP, x, y, points.pPos1, points.pPos2); });
    // A move that changed nothing on the canvas draws no frame (a failed one may have changed anything).
    if (viewDragged || !moved || !(CanvasLook::Now() == before)) Redraw();
}

void CanvasInput::Release(int button, float x, float y) {
    Points points;
    Guarded([&] { points = Unproject(x, y); });
    bool hit = false;
    const bool endsSelectionPress = button == Left && selectionPress_;
    if (endsSelectionPress) {
        selectionPress_ = false;
        Guarded([&] {
            hit = pressHit_ && pressHit_();
            if (InSelectionMode()) tools_.RButtonDown(points.posP0, points.posP, x, y, points.pPos1, points.pPos2);
        });
        // A press that only selected changed nothing undo should hold.
        if (hit && InSelectionMode() && tools_.selectState.changedDocument) Guarded([] { DocumentIO::PushUndo(); });
    }
    const bool viewDrag = tools_.selectState.viewDragArmed;
    ViewCommands::DisarmDrags();
    tools_.selectState.viewDragArmed = false;
    if (InSelectionMode()) {
        // Only a band drawn from empty canvas with the left button selects; a view drag draws none.
        if (endsSelectionPress && !hit && !viewDrag && tools_.selectState.WantsBoxSelection())
            Guarded([&] { BoxPass(x, y, points.pPos1, points.pPos2); });
        Doc().sceneView->gBoxSel = false;
    }
    Redraw();
}

void CanvasInput::BoxPass(float x, float y, const Position& rayFar, const Position& rayNear) {
    SceneView& view = *Doc().sceneView;
    view.gBoxX2 = x;
    view.gBoxY2 = y;
    const CanvasState& canvas = Doc().canvas;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    canvas.WindowPoint(view.gBoxX1, view.gBoxY1, x1, y1);
    canvas.WindowPoint(x, y, x2, y2);
    BoxSelection::Select(float(x1), float(y1), float(x2), float(y2), rayFar, rayNear);
}
