// The line constructions of the Draw menu on the selection: connecting line, perpendiculars to a line
// and to a polygon's plane, parallel, the two tangents from a point to a circle and the angle
// bisector. Each refuses a selection that does not fit with its prompt and changes nothing then;
// otherwise it adds its objects and records one undo snapshot. None redraws.
#pragma once

namespace LineConstructions {

void ConnectingLine();
void PerpendicularToLine();
void PerpendicularToRegion();
void ParallelLine();
void TangentLines();
void AngleBisector();

}  // namespace LineConstructions
