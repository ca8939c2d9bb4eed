// The canvas button: drawing on the overlay.
#include "annotations/CButton.h"

#include "scene/GLText.h"

#include <GL/gl.h>

namespace {

// Draws a button with immediate-mode OpenGL at its percent position: the handle, red when selected
// and blue otherwise, then the yellow body, the bevel and last the caption. The caption is
// measured first because Width() needs captionWidth_ for the body's right end. PickMove reads the
// same field later, so the pressable area follows the last drawing. A hidden button returns before
// measuring and keeps its earlier width.
constexpr float kDepth = 0.1f;
constexpr float kLabelDepth = 0.2f;
constexpr int32_t kLabelColour = 0;  // black

void Quad(float x0, float y0, float x1, float y1) {
    glBegin(GL_QUADS);
    glVertex3f(x0, y0, kDepth);
    glVertex3f(x1, y0, kDepth);
    glVertex3f(x1, y1, kDepth);
    glVertex3f(x0, y1, kDepth);
    glEnd();
}

void Edge(float x0, float y0, float x1, float y1) {
    glBegin(GL_LINES);
    glVertex3f(x0, y0, kDepth);
    glVertex3f(x1, y1, kDepth);
    glEnd();
}

}  // namespace

void CButton::Draw() {
    if (Hide) return;
    captionWidth_ = GlText::BitmapTextExtent(Label).width;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT | GL_POLYGON_BIT);
    glDisable(GL_LIGHTING);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    if (Selected)
        glColor4f(1, 0, 0, 0);
    else
        glColor4f(0, 0, 1, 0);
    Quad(PosX, PosY - 0.1f, PosX + kHandleWidth, PosY + kHeight + 0.1f);

    const float x0 = PosX + kHandleWidth, x1 = PosX + Width();
    const float y0 = PosY, y1 = PosY + kHeight;
    glColor4f(1, 1, 0, 0);
    Quad(x0, y0, x1, y1);

    glLineWidth(1);
    const float light = 1, dark = 50.0f / 255;
    // Pressing swaps the two shades: dark at the top and left with light at the bottom and right
    // makes the body look sunk.
    const float topLeft = Status ? dark : light, bottomRight = Status ? light : dark;
    glColor3f(topLeft, topLeft, topLeft);
    Edge(x0, y0, x0, y1);
    Edge(x0, y1, x1, y1);
    glColor3f(bottomRight, bottomRight, bottomRight);
    Edge(x1, y0, x1, y1);
    Edge(x0, y0, x1, y0);
    glPopAttrib();

    GlText::DrawGLText(PosX + 2, PosY + 1.8f, kLabelDepth, Label, kLabelColour);
}
