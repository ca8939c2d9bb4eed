// The coordinate furniture of the scene list: the grid, the axes with ticks, numbers and letters,
// and the dashed coordinate box of the picked point in 3D. Fixed looks; what is drawn depends on
// the display flags and the document's dimension only.
#pragma once

#include <cstdint>
#include <vector>

namespace AxesDrawing {

// Colour of the grid lines, red in the low byte.
inline constexpr int32_t kGridColor = 200 + 150 * 256;

// One grid line from (x1, y1) to (x2, y2) in the plane z = 0.
struct GridLine {
    float x1, y1, x2, y2;
};

// The grid's unit lines: 21 by 81 in 2D (x -10..10, y -40..40), 21 by 21 in 3D; lines of constant x
// first.
std::vector<GridLine> GridLines(bool flat);

// The grid lines, pushed back behind the plane they lie in by a polygon offset, so that whatever
// lies in the plane too (a circle, the axes) draws over them whole at any tilt of the view, while
// what lies below stays hidden under them.
void DrawGrid();
// The x and y axes (and z in 3D) as black vectors with ticks, numbers, "O", "x", "y", "z".
void DrawAxes();
// The nine edges of the box from the origin to gCoordPoint that lie on no axis, dashed, in 3D.
void DrawCoordLines();

}  // namespace AxesDrawing
