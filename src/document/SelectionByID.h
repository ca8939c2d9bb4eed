// The selection's IDs and whether it mixes kinds; hiding and showing objects by ID.
#pragma once

#include <string>
#include <vector>

namespace DocumentQueries {

// The IDs of everything selected: the selection sets in the order points, lines, regions, circles,
// arcs, texts, notes, function curves, surfaces, surfaces of rotation, extruded surfaces, loci,
// sectors, ribbons, intersecting lines, spheres, buttons, players; then the animations marked
// Selected, player by player.
std::vector<std::string> GetSelIDs();

// Whether the selection holds objects of two kinds or more; each selected animation counts as a
// kind of its own. Selected spheres and buttons are not looked at.
bool IsMixedSelection();

// Sets Hide on the object with this ID (an animation too; a point's HideLabel stays). An ID that no
// object of the kind its tag names has changes nothing.
void SetHideByID(const std::string& ID, bool hide);

// Shows every object again (spheres, buttons, players and animations too), and every point's label.
void ShowAll();

}  // namespace DocumentQueries
