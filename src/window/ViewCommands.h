// The View menu's commands that need no dialog: the scene modes 2D, 3D and ISO, the view drags the
// next left drag applies, and the four display toggles. None changes the document's objects.
#pragma once

#include <cstdint>

namespace ViewCommands {

// The scene modes as SceneModes switches them, each followed by a redraw.
void Mode2D();
void Mode3D();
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
