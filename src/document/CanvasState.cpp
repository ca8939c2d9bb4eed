// Capturing the canvas matrices, projecting and unprojecting with them.
#include "document/CanvasState.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstddef>
#include <type_traits>

static_assert(std::is_same_v<GLint, int32_t>, "viewport is passed to GLU as it is stored");

namespace {

// a times b, column-major as GL stores matrices.
std::array<double, 16> Multiply(const std::array<double, 16>& a, const std::array<double, 16>& b) {
    std::array<double, 16> m{};
    for (size_t column = 0; column < 4; ++column)
        for (size_t row = 0; row < 4; ++row) {
            double sum = 0;
            // Row r of column c lies at c * 4 + r, so m[12] is a[0]*b[12] + a[4]*b[13] +
            // a[8]*b[14] + a[12]*b[15].
            for (size_t k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[column * 4 + k];
            m[column * 4 + row] = sum;
        }
    return m;
}

}  // namespace

// Call with the context current and before the world rotation is multiplied onto the modelview;
// otherwise SceneModelview would apply R twice.
void CanvasState::CaptureMatrices() {
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview.data());
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    glGetIntegerv(GL_VIEWPORT, viewport.data());
}

void CanvasState::SetRotation(const std::array<float, 16>& r) {
    for (size_t i = 0; i < 16; ++i) rotation[i] = r[i];
}

// R acts on a point first, then V.
std::array<double, 16> CanvasState::SceneModelview() const { return Multiply(modelview, rotation); }

bool CanvasState::Project(double x, double y, double z, double& wx, double& wy) const {
    double wz = 0;
    return Project(x, y, z, wx, wy, wz);
}

bool CanvasState::Project(double x, double y, double z, double& wx, double& wy, double& wz) const {
    const auto m = SceneModelview();
    // GLU fails only when the clip w is 0, so true does not mean the point is visible.
    return gluProject(x, y, z, m.data(), projection.data(), viewport.data(), &wx, &wy, &wz) == GL_TRUE;
}

bool CanvasState::Unproject(double wx, double wy, double wz, double& x, double& y, double& z) const {
    const auto m = SceneModelview();
    return gluUnProject(wx, wy, wz, m.data(), projection.data(), viewport.data(), &x, &y, &z) == GL_TRUE;
}

// Without R in the matrix, the result is the scene point already turned by the world rotation.
bool CanvasState::UnprojectView(double wx, double wy, double wz, double& x, double& y, double& z) const {
    return gluUnProject(wx, wy, wz, modelview.data(), projection.data(), viewport.data(), &x, &y, &z) == GL_TRUE;
}

void CanvasState::WindowPoint(double mouseX, double mouseY, double& wx, double& wy) const {
    wx = mouseX * devicePixelRatio;
    // With a height of 1200 and a ratio of 2, mouse y 100 gives 1000.
    wy = viewport[3] - mouseY * devicePixelRatio;
}

void CanvasState::PixelUnder(double mouseX, double mouseY, int32_t& column, int32_t& row) const {
    // Floor, unlike a plain cast, keeps a position just left of the canvas at -1 instead of column
    // 0.
    column = static_cast<int32_t>(std::floor(mouseX * devicePixelRatio));
    // Rows run from 0 to height - 1, hence the extra 1: the same mouse y 100 gives row 999.
    row = viewport[3] - 1 - static_cast<int32_t>(std::floor(mouseY * devicePixelRatio));
}
