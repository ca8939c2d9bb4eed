// How much is selected, how much the document holds, and the first selected object.
#pragma once

#include <cstdint>
#include <string>

namespace DocumentQueries {

// The selected points.
int32_t SelPointCount();
// The selected line-like objects: lines, circles, arcs, function curves, surfaces, intersecting
// lines and loci.
int32_t SelLineCount();
// The selected surface-like objects: regions, surfaces, surfaces of rotation, extruded surfaces,
// sectors, ribbons and spheres. A selected surface counts here and as line-like.
int32_t SelRegionCount();
// Everything selected: every selection set and every animation marked Selected.
int32_t SelCount();
// Every object of the document, the players and their animations included.
int32_t ObjectCount();
// The ID of the first element of the first selection set that is not empty (points, lines, regions,
// circles, arcs, texts, notes, function curves, surfaces, surfaces of rotation, extruded surfaces,
// loci, sectors, ribbons, intersecting lines, spheres, buttons, players), else that of the first
// animation marked Selected, else the empty text.
std::string FirstSelectedID();

}  // namespace DocumentQueries
