// Switching the scene mode and its starting view.
#include "document/SceneModes.h"

#include "document/DocumentContainer.h"
#include "scene/SceneView.h"

namespace SceneModes {

void DisarmDrags() {
    SceneView& view = *Doc().sceneView;
    view.rotating = view.scaling = view.moving = false;
}

void Mode3D() {
    Doc().sceneView->NewDocument3D();
    DisarmDrags();
    Doc().view.gDimType = 3;
}

void Iso() {
    // Mode3D sets gDimType to 3 and does not call Iso, so this can't recurse.
    if (Doc().view.gDimType == 1) Mode3D();
    Doc().sceneView->IsoView();
}

void Mode2D() {
    // Iso runs while gDimType still holds the old mode; setting 1 first would send a 3D scene
    // through Mode3D as well.
    Iso();
    Doc().sceneView->NewDocument2D();
    DisarmDrags();
    Doc().view.gDimType = 1;
}

}  // namespace SceneModes
