// Capturing the canvas matrices and projecting with them.
#include "document/CanvasState.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <type_traits>

static_assert(std::is_same_v<GLint, int32_t>, "viewport is passed to GLU as it is stored");

void CanvasState::CaptureMatrices() {
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview.data());
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    glGetIntegerv(GL_VIEWPORT, viewport.data());
}

bool CanvasState::Project(double x, double y, double z, double& wx, double& wy) const {
    double wz = 0;
    return gluProject(x, y, z, modelview.data(), projection.data(), viewport.data(), &wx, &wy, &wz) == GL_TRUE;
}
