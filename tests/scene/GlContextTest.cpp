// The GL test context draws for real: a display list of a quad, read back as pixels.
#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

TEST(GlContext, CompilesAndReplaysDisplayListReadingPixelsBack) {
    GlTestContext gl(32, 32);
    ASSERT_TRUE(gl.IsValid());
    gl.Clear(1, 1, 1);

    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glColor3f(1, 0, 0);
    glBegin(GL_QUADS);
    glVertex2f(-1, -1);
    glVertex2f(0, -1);
    glVertex2f(0, 1);
    glVertex2f(-1, 1);
    glEnd();
    glEndList();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    glCallList(list);
    glFinish();
    glDeleteLists(list, 1);

    const auto left = gl.Pixel(4, 16);
    const auto right = gl.Pixel(28, 16);
    EXPECT_EQ(left, (std::array<uint8_t, 3>{255, 0, 0}));
    EXPECT_EQ(right, (std::array<uint8_t, 3>{255, 255, 255}));
    EXPECT_EQ(gl.CountPixels({255, 0, 0}), 16 * 32);
}
