// Font lists over their life: made per context, made again, released, and failing to be made.
#include "scene/GLFonts.h"

#include "scene/GLText.h"
#include "support/GlTestContext.h"
#include "support/RecordingUserInterface.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

// Asks GL about each name from base up to base + count - 1, in the context that is current at the
// call.
bool AllListsExist(int32_t base, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        if (!glIsList(GLuint(base + i))) return false;
    }
    return true;
}

// Not the opposite of AllListsExist: a range released only in part fails both, so a leak of a few
// lists is noticed.
bool NoListExists(int32_t base, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        if (glIsList(GLuint(base + i))) return false;
    }
    return true;
}

// Draws one label with each font in black on white and counts the pixels that are not pure white.
// The outline base comes from the current context, so without fonts it is 0 and the count is 0
// too.
int InkAfterLabel(GlTestContext& gl) {
    gl.Clear(1, 1, 1);
    GlText::DrawGLText(-0.9f, -0.5f, 0, "Label", 0);
    GlText::Draw3DText(GLFonts::CurrentBase3D(), "T", 0, -0.5f, 0, 0.5f, 0);
    return gl.Width() * gl.Height() - gl.CountPixels({255, 255, 255}, 0);
}

TEST(GLFonts, BelongToTheContextTheyWereMadeIn) {
    {
        GlTestContext first;
        ASSERT_TRUE(first.IsValid());
        // Find only looks up and gives null here, while ForCurrentContext creates the fonts on the
        // first call and returns the same object afterwards.
        EXPECT_EQ(GLFonts::Find(), nullptr);
        GLFonts* fonts = GLFonts::ForCurrentContext();
        ASSERT_NE(fonts, nullptr);
        EXPECT_EQ(GLFonts::ForCurrentContext(), fonts);
        fonts->Initialize();
        EXPECT_TRUE(AllListsExist(fonts->gFontBase2D(), GLFonts::kBitmapLists));
        EXPECT_TRUE(AllListsExist(fonts->gFontBase3D(), GLFonts::kOutlineLists));
        EXPECT_EQ(GLFonts::CurrentBase3D(), fonts->gFontBase3D());
    }
    GlTestContext second;
    ASSERT_TRUE(second.IsValid());
    EXPECT_EQ(GLFonts::Find(), nullptr);  // nothing carried over from the context that is gone
    EXPECT_EQ(GLFonts::CurrentBase3D(), 0);
    EXPECT_EQ(InkAfterLabel(second), 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(GLFonts, MadeTwiceReleaseTheListsMadeFirst) {
    GlTestContext gl;
    ASSERT_TRUE(gl.IsValid());
    GLFonts& fonts = *GLFonts::ForCurrentContext();
    fonts.Initialize();
    // Initialize replaces the bases, so the old ones are kept here to look up afterwards.
    const int32_t old2D = fonts.gFontBase2D();
    const int32_t old3D = fonts.gFontBase3D();
    const int inkFirst = InkAfterLabel(gl);

    fonts.Initialize();
    EXPECT_TRUE(AllListsExist(fonts.gFontBase2D(), GLFonts::kBitmapLists));
    EXPECT_TRUE(AllListsExist(fonts.gFontBase3D(), GLFonts::kOutlineLists));
    // GL may hand out freed names again. If a new range starts at the old base, its lists rightly
    // exist, and the check for release is skipped.
    if (old2D != fonts.gFontBase2D() && old2D != fonts.gFontBase3D()) {
        EXPECT_TRUE(NoListExists(old2D, GLFonts::kBitmapLists));
    }
    if (old3D != fonts.gFontBase2D() && old3D != fonts.gFontBase3D()) {
        EXPECT_TRUE(NoListExists(old3D, GLFonts::kOutlineLists));
        EXPECT_EQ(fonts.OutlineFont(old3D), nullptr);
    }
    EXPECT_GT(inkFirst, 0);
    EXPECT_EQ(InkAfterLabel(gl), inkFirst);
}

TEST(GLFonts, ReleasedFontsDrawNothingAndCanBeMadeAgain) {
    GlTestContext gl;
    ASSERT_TRUE(gl.IsValid());
    GLFonts& fonts = *GLFonts::ForCurrentContext();
    fonts.Initialize();
    // Read before Release, which sets both bases to 0.
    const int32_t base2D = fonts.gFontBase2D();
    const int32_t base3D = fonts.gFontBase3D();
    const int inkMade = InkAfterLabel(gl);

    fonts.Release();
    EXPECT_EQ(fonts.gFontBase2D(), 0);
    EXPECT_EQ(fonts.gFontBase3D(), 0);
    EXPECT_TRUE(NoListExists(base2D, GLFonts::kBitmapLists));
    EXPECT_TRUE(NoListExists(base3D, GLFonts::kOutlineLists));
    EXPECT_EQ(InkAfterLabel(gl), 0);
    GlText::Draw3DText(base3D, "stale base", 0, 0, 0, 1, 0);  // the released base is no font now
    EXPECT_EQ(gl.CountPixels({255, 255, 255}, 0), gl.Width() * gl.Height());
    fonts.Release();  // twice is harmless

    fonts.Initialize();
    EXPECT_EQ(InkAfterLabel(gl), inkMade);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(GLFonts, ListsThatCannotBeReservedLeaveBaseZeroAndOnlyTheOutlineFontComplains) {
    GlTestContext gl;
    ASSERT_TRUE(gl.IsValid());
    RecordingUserInterface ui;
    GLFonts& fonts = *GLFonts::ForCurrentContext();
    // Reserving lists between glBegin and glEnd fails: glGenLists gives 0.
    glBegin(GL_POINTS);
    const int32_t base3D = GlText::CreateOutlineFont(fonts, GLFonts::kFace, 700, false, 0);
    GlText::CreateBitmapFont(fonts);
    glEnd();
    // Several errors may be pending and glGetError returns one at a time, so the loop clears them
    // all before the checks.
    while (glGetError() != GL_NO_ERROR) {
    }
    // Lists of someone else at every name a font base of 0 could reach.
    for (GLuint list = 1; list <= 256; ++list) {
        glNewList(list, GL_COMPILE);
        // Fills the whole view. A font base of 0 would turn the letter L, code 76, into a call of
        // list 76, and that would show as ink.
        glRectf(-1, -1, 1, 1);
        glEndList();
    }
    EXPECT_EQ(base3D, 0);
    EXPECT_EQ(fonts.gFontBase2D(), 0);
    EXPECT_EQ(fonts.BitmapFont(), nullptr);
    EXPECT_EQ(fonts.OutlineFont(0), nullptr);
    // Two fonts failed but one message came: the bitmap font fails in silence.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Unable to create font");
    EXPECT_EQ(ui.messages[0].style, UserInterface::Critical);
    EXPECT_EQ(ui.messages[0].title, "Nelvora");
    EXPECT_EQ(InkAfterLabel(gl), 0);  // base 0 reaches none of them
}

TEST(GLFonts, OutlineFontMakesItsColourCurrent) {
    GlTestContext gl;
    ASSERT_TRUE(gl.IsValid());
    // White differs from the expected red, so the colour read below must come from the call.
    glColor3f(1, 1, 1);
    const int32_t base = GlText::CreateOutlineFont(*GLFonts::ForCurrentContext(), GLFonts::kFace, 400, true, 0x0000FF);
    EXPECT_NE(base, 0);
    GLfloat colour[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ((std::array<GLfloat, 3>{colour[0], colour[1], colour[2]}), (std::array<GLfloat, 3>{1, 0, 0}));
}

}  // namespace
