// The View menu's commands that need no dialog: the scene modes 2D, 3D and ISO, the view drags the
// next left drag applies, and the four display toggles. Each redraws where the menu's command does;
// none changes the document's objects.
#pragma once

#include <cstdint>

namespace ViewCommands {

// 2D: through ISO (and 3D when the scene is 2D), then a flat scene at zero angles.
void Mode2D();
// 3D: the light, the ISO angles and the axes style's defaults; the trackball view stays in force.
void Mode3D();
// ISO: a 2D scene becomes 3D first; the ISO angles replace the trackball view.
void Iso();

enum class Drag { Move, Zoom, TrackBall, RotateX, RotateY, RotateZ };
// Arms one view drag for the next left drag; the canvas release disarms it.
void ArmDrag(Drag drag);
void DisarmDrags();

enum class Flag { Axis, Grid, Snap, CoordLines };
bool IsOn(Flag flag);
// Inverts a display flag and redraws; hiding or showing the axes also turns coordinate lines off.
void Toggle(Flag flag);

}  // namespace ViewCommands
