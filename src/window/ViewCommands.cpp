// Scene modes, view drags and display toggles.
#include "window/ViewCommands.h"

#include "document/DocumentContainer.h"
#include "document/SceneModes.h"
#include "scene/SceneView.h"

namespace ViewCommands {

namespace {

// Switches the view's state: the scene modes are passed on to SceneModes, a drag is armed by flags
// on the SceneView, and a display flag is reached through the one reference that FlagOf returns,
// so that IsOn and Toggle share the same mapping.
bool& FlagOf(Flag flag) {
    ViewState& view = Doc().view;
    switch (flag) {
        case Flag::Axis: return view.gShowAxis;
        case Flag::Grid: return view.gShowGrid;
        case Flag::Snap: return view.gSnap;
        case Flag::CoordLines: break;
    }
    return view.gShowCoord;
}

}  // namespace

void DisarmDrags() { SceneModes::DisarmDrags(); }

void Mode3D() {
    SceneModes::Mode3D();
    Ui().RequestRedraw();
}

void Iso() {
    SceneModes::Iso();
    Ui().RequestRedraw();
}

void Mode2D() {
    SceneModes::Mode2D();
    Ui().RequestRedraw();
}

void ArmDrag(Drag drag) {
    SceneView& view = *Doc().sceneView;
    // The code below only sets flags, so an earlier choice has to be cleared first.
    DisarmDrags();
    switch (drag) {
        // Move and Zoom return here, because the line after the switch is for rotations only; the
        // other four differ just in gRotType, for example 3 for RotateY.
        case Drag::Move: view.moving = true; return;
        case Drag::Zoom: view.scaling = true; return;
        case Drag::TrackBall: view.gRotType = 1; break;
        case Drag::RotateX: view.gRotType = 2; break;
        case Drag::RotateY: view.gRotType = 3; break;
        case Drag::RotateZ: view.gRotType = 4; break;
    }
    view.rotating = true;
}

bool IsOn(Flag flag) { return FlagOf(flag); }

void Toggle(Flag flag) {
    bool& value = FlagOf(flag);
    value = !value;
    if (flag == Flag::Axis) {
        Doc().view.gShowCoord = false;
        // The scene's axis object has a Show of its own, which must follow the view's flag.
        Doc().sceneView->gAxis.Show = value;
    }
    Ui().RequestRedraw();
}

}  // namespace ViewCommands
