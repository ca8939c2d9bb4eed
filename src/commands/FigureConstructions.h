// The circle, arc, corner-mark and polygon constructions of the Draw menu on the selected points.
// Each refuses a selection that does not fit with its prompt and changes nothing then; otherwise it
// adds its figure with its link records and records one undo snapshot. None redraws.
#pragma once

namespace FigureConstructions {

void CircleThrough3Points();
void InternallyTangentCircle();
void CircumcircularArc();
void CircularArc();
// The arc holds the document's own points (the two selected and the circle's centre point) and
// writes no link records; the arc reader binds it to them again.
void ArcOnCircle();
void CornerMark();
void Polygon();

}  // namespace FigureConstructions
