// A GL context with both fonts made and a projection of one unit per pixel (depth -100..100), with
// read-back helpers for text tests: the box of inked pixels, GL feedback and the GL stack depths.
#pragma once

#include "scene/GLFonts.h"
#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// Pixels that are not the white background.
struct Ink {
    int pixels = 0;
    // The limits start inverted, beyond any pixel of the canvas, so the first inked pixel sets all
    // four. Without ink, left stays greater than right.
    int left = 1 << 20, right = -1, bottom = 1 << 20, top = -1;
    std::set<std::array<uint8_t, 3>> colours;
};

// Extent of the vertices GL feedback reported, in window coordinates (z in the depth range).
struct Extent {
    size_t vertices = 0;
    // Inverted like the limits of Ink: with no vertices the minimum stays above the maximum, so
    // check the vertex count before using the limits.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, minZ = 1e9f, maxZ = -1e9f;
};

// Texts that no font list covers, or that are not text at all.
struct OddText {
    const char* name;
    // A std::string rather than a C string, because one of the texts contains a zero byte.
    std::string text;
};

// Prints the name, since several of the texts are unprintable or not valid UTF-8.
inline void PrintTo(const OddText& odd, std::ostream* os) { *os << odd.name; }

inline const OddText kOddTexts[] = {
    {"cjk", "\xe6\xbc\xa2\xe5\xad\x97"},
    {"astral", "\xf0\x9f\x98\x80"},
    {"invalid_utf8", "\xff\xfe\x80 broken"},
    {"nul", std::string("a\0b", 3)},
    {"controls", "\x7f\x1b\t\r\n"},
    {"long", std::string(2000, 'x')},
};

// Comparing the depths from before and after a draw reveals a push without its pop, or the
// reverse.
struct GlStacks {
    GLint attrib = 0, clientAttrib = 0, modelview = 0;
    bool operator==(const GlStacks&) const = default;
};

class CanvasTextTest : public testing::Test {
protected:
    static constexpr int kSize = 128;

    void SetUp() override {
        // The fatal assertions stop SetUp at the first failure, and GoogleTest then skips the test
        // body, so tests can rely on a context and both fonts.
        ASSERT_TRUE(gl_.IsValid());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, kSize, 0, kSize, -100, 100);
        // The modelview matrix is left selected, so transformations in the tests do not disturb
        // the projection set above.
        glMatrixMode(GL_MODELVIEW);
        gl_.Clear(1, 1, 1);
        fonts_ = GLFonts::ForCurrentContext();
        ASSERT_NE(fonts_, nullptr);
        fonts_->Initialize();
        ASSERT_NE(fonts_->gFontBase2D(), 0);
        ASSERT_NE(fonts_->gFontBase3D(), 0);
    }

    // Row 0 is the bottom row and the limits are inclusive, so the inked width is right - left +
    // 1. Four bytes per pixel keep the rows aligned without padding: pixel (3, 2) starts at (2 *
    // 128 + 3) * 4 = 1036.
    Ink ReadInk() const {
        std::vector<uint8_t> rgba(size_t(kSize) * kSize * 4);
        glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        Ink ink;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const uint8_t* p = &rgba[(size_t(y) * kSize + x) * 4];
                // Pure white alone is background; a faintly shaded edge pixel counts as ink.
                if (p[0] == 255 && p[1] == 255 && p[2] == 255) continue;
                ++ink.pixels;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.bottom = std::min(ink.bottom, y);
                ink.top = std::max(ink.top, y);
                ink.colours.insert({p[0], p[1], p[2]});
            }
        }
        return ink;
    }

    static Extent Feedback(const std::function<void()>& draw) {
        std::vector<GLfloat> buffer(1 << 21);
        // The buffer must be given to GL before feedback mode is entered. While that mode lasts,
        // draw leaves no pixels in the framebuffer.
        glFeedbackBuffer(GLsizei(buffer.size()), GL_3D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        draw();
        // Leaving feedback mode returns the number of values written, or a negative number on
        // overflow. The loop then does not run and the extent stays empty.
        const GLint used = glRenderMode(GL_RENDER);
        EXPECT_GE(used, 0) << "feedback buffer overflow";
        Extent extent;
        for (GLint i = 0; i < used;) {
            const auto token = GLint(buffer[size_t(i++)]);
            GLint count = 0;
            switch (token) {
            // A polygon carries its own vertex count. With GL_3D a vertex is three values, so a
            // triangle takes 1 + 1 + 9 = 11 values. Another feedback type would break the step of
            // 3 below.
            case GL_POLYGON_TOKEN: count = GLint(buffer[size_t(i++)]); break;
            case GL_LINE_TOKEN:
            case GL_LINE_RESET_TOKEN: count = 2; break;
            case GL_POINT_TOKEN:
            case GL_BITMAP_TOKEN:
            case GL_DRAW_PIXEL_TOKEN:
            case GL_COPY_PIXEL_TOKEN: count = 1; break;
            case GL_PASS_THROUGH_TOKEN: ++i; continue;
            // The length of an unknown record cannot be told, so reading on would take coordinates
            // for tokens.
            default: ADD_FAILURE() << "unexpected feedback token " << token; return extent;
            }
            for (GLint v = 0; v < count; ++v, i += 3) {
                const float x = buffer[size_t(i)], y = buffer[size_t(i) + 1], z = buffer[size_t(i) + 2];
                ++extent.vertices;
                extent.minX = std::min(extent.minX, x);
                extent.maxX = std::max(extent.maxX, x);
                extent.minY = std::min(extent.minY, y);
                extent.maxY = std::max(extent.maxY, y);
                extent.minZ = std::min(extent.minZ, z);
                extent.maxZ = std::max(extent.maxZ, z);
            }
        }
        return extent;
    }

    static GlStacks Stacks() {
        GlStacks s;
        glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &s.attrib);
        glGetIntegerv(GL_CLIENT_ATTRIB_STACK_DEPTH, &s.clientAttrib);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &s.modelview);
        return s;
    }

    // Constructed with the fixture, so the context exists before SetUp makes the fonts. The
    // fixture does not delete fonts_, which is a plain pointer to what ForCurrentContext returned.
    GlTestContext gl_{kSize, kSize};
    GLFonts* fonts_ = nullptr;
};
