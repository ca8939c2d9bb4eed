// The document's figures as the scene list draws them, collection after collection.
#pragma once

namespace DocumentDrawing {

// Draws polygons, lines, circles, arcs and then points into the current context.
void DrawFigures();

}  // namespace DocumentDrawing
