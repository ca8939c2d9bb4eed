// Setting up and restoring the outline drawing state, and the changes sent only when needed.
#include "figures/OutlinePen.h"

#include <GL/gl.h>

// Sets up the blending state the smoothed lines rely on, but no width or stipple: those stay
// unknown to the pen until first asked for.
OutlinePen::OutlinePen() {
    glDisable(GL_LIGHTING);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
}

OutlinePen::~OutlinePen() {
    // An unset stipple_ means this pen never touched the switch, so it is left alone.
    if (stipple_.value_or(false)) glDisable(GL_LINE_STIPPLE);
    glEnable(GL_LIGHTING);
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_BLEND);
}

void OutlinePen::LineWidth(float width) {
    // An empty optional equals no width, so the first request, or the first after ForgetLineWidth,
    // always goes out.
    if (lineWidth_ == width) return;
    glLineWidth(width);
    lineWidth_ = width;
}

void OutlinePen::Stipple(bool on) {
    if (stipple_ == on) return;
    if (on)
        glEnable(GL_LINE_STIPPLE);
    else
        glDisable(GL_LINE_STIPPLE);
    stipple_ = on;
}

void OutlinePen::NoPolygonOffset() {
    if (offsetOff_) return;
    glDisable(GL_POLYGON_OFFSET_FILL);
    offsetOff_ = true;
}

void OutlinePen::FillPolygons() {
    if (filling_) return;
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    filling_ = true;
}
