// The coordinate furniture of the scene list: the background, the grids, the axes with ticks,
// numbers and letters, the 3D coordinate panels, and the dashed coordinate box of the picked point
// in 3D. The unit grid has a fixed look; the rest takes the axes style (Doc().sceneView->gAxis).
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
// The x and y axes (and z in 3D) as vectors in the style's colour and width with ticks, numbers,
// "O", "x", "y", "z"; in 2D the x ticks at halves of pi, numbered at its multiples, with ShowPI.
// In 3D in panel style with a panel shown, each axis is numbered at the ends of its label
// intervals and named by its title instead.
void DrawAxes();
// A 2D document's background and the style's grids over the part of the plane the camera shows;
// the background is drawn under identity matrices, so it fills the window whatever the view.
void DrawStyleBackground();
void DrawStyleGrid();
// The 3D coordinate panels of panel style on the far sides of the box x, y -10..10, z -6..6 as
// the view is turned, lit by their materials, with their grids at the label intervals.
void DrawPanels();

// The positions of a label count's interval ends over [-reach, reach]: count + 1 of them, the
// count taken between 1 and kMostLabelIntervals.
inline constexpr int32_t kMostLabelIntervals = 100;
std::vector<float> LabelPositions(int32_t count, float reach);
// The nine edges of the box from the origin to gCoordPoint that lie on no axis, dashed, in 3D.
void DrawCoordLines();

}  // namespace AxesDrawing
