// Drawing the frame of a selected overlay object.
#include "annotations/OverlayBox.h"

#include <GL/gl.h>

namespace OverlayBox {

// Strokes the four sides of a box in red from a list of corners, between a push and a pop of the
// GL state.
void DrawFrame(float x, float y, Size size) {
    const float right = x + size.width, top = y + size.height, bottom = y - size.below;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glLineWidth(1);
    glColor3f(1, 0, 0);
    // The first corner is repeated to close the outline; at (10, 20) the default size spans 10 to
    // 25 and 20 to 23.
    const float corners[5][2] = {{x, bottom}, {right, bottom}, {right, top}, {x, top}, {x, bottom}};
    for (int side = 0; side < 4; ++side) {
        glBegin(GL_LINES);
        glVertex3f(corners[side][0], corners[side][1], 1);
        glVertex3f(corners[side + 1][0], corners[side + 1][1], 1);
        glEnd();
    }
    glPopAttrib();
}

}  // namespace OverlayBox
