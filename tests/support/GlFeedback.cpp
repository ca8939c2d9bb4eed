// GL feedback read back into primitives, the vertices unprojected with the current matrices.
#include "support/GlFeedback.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

namespace GlFeedback {

// Geometry outside the cube is clipped before feedback, so it comes back cut or not at all. The
// matrix mode is left at the model view.
void UseWorldView(double half) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-half, half, -half, half, -half, half);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// The matrices are read after draw returns and serve for every vertex, so draw must leave them as
// they were when it sent its vertices.
std::vector<Primitive> Record(const std::function<void()>& draw, size_t bufferSize) {
    std::vector<GLfloat> buffer(bufferSize);
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    // Leaving feedback mode gives the number of values written, or a negative number on overflow;
    // the loop below then does not run and the result is empty.
    const GLint used = glRenderMode(GL_RENDER);
    EXPECT_GE(used, 0) << "feedback buffer overflow";
    std::array<double, 16> modelview{}, projection{};
    std::array<GLint, 4> viewport{};
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview.data());
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    std::vector<Primitive> primitives;
    for (GLint i = 0; i < used;) {
        const GLfloat token = buffer[size_t(i++)];
        int count = 0;
        if (token == GL_POLYGON_TOKEN)
            count = int(buffer[size_t(i++)]);
        else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN)
            count = 2;
        else if (token == GL_PASS_THROUGH_TOKEN) {
            // A marker carries one value and no vertex.
            ++i;
            continue;
        } else
            count = 1;
        Primitive primitive{token, {}};
        for (int v = 0; v < count; ++v, i += 3) {
            Xyz world{};
            gluUnProject(buffer[size_t(i)], buffer[size_t(i) + 1], buffer[size_t(i) + 2], modelview.data(),
                         projection.data(), viewport.data(), &world[0], &world[1], &world[2]);
            primitive.vertices.push_back(world);
        }
        primitives.push_back(primitive);
    }
    return primitives;
}

}  // namespace GlFeedback
