// The double click on the canvas: the first object under the press and the dialog of its kind,
// named in the edit protocol. The main window calls picDraw_DblClick with the press of the double
// click, or ShowPropertiesOf for an object it already knows.
#pragma once

#include <string>

class Position;

namespace PropertyDispatch {

// The ID of the first object hit: points, lines, arcs, circles, polygons and function curves by
// the cursor point and the pick ray (rayA the far end, rayB the near end), then shown texts, notes,
// buttons (by their handle) and players by the press in percent of the canvas (y measured from the
// top). Empty for none.
std::string ObjectAt(const Position& cursor, const Position& rayA, const Position& rayB, float xPercent,
                     float yPercent);

// Names the object in the edit protocol and opens the dialog of its kind: modal for points, lines,
// arcs, circles, polygons, texts, players and buttons (the scroll button's window is modeless),
// modeless for graphs, derived surfaces and animations (the dialog of the animation's kind); notes and
// kinds without a dialog open nothing and leave the edit protocol. True when a modal dialog closed
// with OK.
bool ShowPropertiesOf(const std::string& id);

// In selection mode, opens the dialog of the object under the press; elsewhere, or on empty
// canvas, does nothing.
void picDraw_DblClick(const Position& cursor, const Position& rayA, const Position& rayB, float xPercent,
                      float yPercent);

}  // namespace PropertyDispatch
