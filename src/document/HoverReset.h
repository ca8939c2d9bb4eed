// Taking the hover mark off the objects that carry it.
#pragma once

namespace DocumentQueries {

// Every point, line, circle, arc, polygon, function curve, surface, surface of rotation, extruded
// surface, locus, sector, ribbon, intersecting line and sphere in the hover draw mode 4 returns to
// the selected mode 2 when it is selected, else to its own mode: 1, or for points of the derived
// kinds 5. Every other mode is left alone. The object kept, if any, keeps its mode: a hover pass
// that hits the object already hovered changes nothing.
void ClearHover(const void* kept = nullptr);
// The same for polygons alone, which the creation tools' hover never visits.
void ClearPolygonHover();

}  // namespace DocumentQueries
