// The scene's 2D and 3D modes and the view each starts with, for the View menu and for the document
// header an opener reads. Nothing here redraws: the caller redraws once it has changed all it changes.
#pragma once

namespace SceneModes {

// 2D: through ISO (and so through 3D when the scene is 2D), then a flat scene at zero angles.
void Mode2D();
// 3D: the light, the ISO angles and the axes style's defaults; the trackball view stays in force.
void Mode3D();
// ISO: a 2D scene becomes 3D first; the ISO angles replace the trackball view.
void Iso();
// No view drag is armed for the next left drag.
void DisarmDrags();

}  // namespace SceneModes
