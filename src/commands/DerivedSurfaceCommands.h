// The Draw menu's derived surfaces from the selection: sector, ribbon and intersecting line, each
// built on the first fitting objects by a fixed order, with no link records, rebuilt at once and
// recorded in one undo snapshot; a selection that fits no order gets the command's prompt and
// changes nothing. And the opener of the Spherical Surface dialog.
#pragma once

namespace DerivedSurfaceCommands {

// The apex is the first selected point; the base the first selected circle, else arc, else 2D
// function curve, else 3D function object, else polygon.
void Sector();
// The first of nine pairs of edges the selection holds.
void Ribbon();
// The first of ten pairs of surfaces the selection holds (its prompt names seven).
void IntersectingLine();
// Shows the Spherical Surface dialog, modeless; records nothing (its OK does).
void SphericalSurface();

inline constexpr const char* kSphereForm = "SphereDialog";

}  // namespace DerivedSurfaceCommands
