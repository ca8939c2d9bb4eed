// Delete and Delete All of the Edit menu.
#pragma once

namespace EditCommands {

// Removes the selected objects and everything built on them: the selected points, the points lying
// on selected lines, circles, arcs, polygons and function curves, the transformation images and other children of
// those points (each once), every figure linked to a removed point, then, until nothing more goes,
// every point or figure that names a removed object as its source or parent or stands on a removed
// point, and the points lying on removed figures. Surviving points forget their link records and children naming removed objects.
// Then the rest of the selection goes; one undo snapshot, a redraw. With nothing selected nothing
// happens: no step, no change.
void Delete();

// Empties the document and restarts IDs, labels and the note cursor; no snapshot, no redraw.
void EmptyDocument();

// EmptyDocument, then one undo snapshot and a redraw.
void DeleteAll();

}  // namespace EditCommands
