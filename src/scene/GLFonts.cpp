// Font lists kept as a child object of the GL context they belong to.
#include "scene/GLFonts.h"

#include "scene/ContextObjects.h"
#include "scene/GLText.h"

#include <GL/gl.h>
#include <QOpenGLContext>

// Being a child of the context lets Find meet this object there and ties its lifetime to the
// context.
GLFonts::GLFonts(QOpenGLContext* context) : QObject(context) {}

GLFonts* GLFonts::Find() { return ContextObjects::Find<GLFonts>(); }

GLFonts* GLFonts::ForCurrentContext() {
    if (GLFonts* fonts = Find()) return fonts;
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? new GLFonts(context) : nullptr;  // owned by the context
}

int32_t GLFonts::CurrentBase3D() {
    const GLFonts* fonts = Find();
    return fonts ? fonts->gFontBase3D() : 0;
}

// Release has to come first: it clears the very records that the two creations fill.
void GLFonts::Initialize() {
    Release();
    base3D_ = GlText::CreateOutlineFont(*this, kFace, 700, false, 0);
    GlText::CreateBitmapFont(*this);
}

// List names mean something only in their own context, so the lists are deleted only while it is
// current; the records are cleared either way.
void GLFonts::Release() {
    if (OwnContextIsCurrent()) {
        if (base2D_ != 0) glDeleteLists(GLuint(base2D_), kBitmapLists);
        for (const auto& [base, glyphs] : outlines_) glDeleteLists(GLuint(base), kOutlineLists);
    }
    base2D_ = 0;
    base3D_ = 0;
    bitmap_.reset();
    outlines_.clear();
}

// The base and its glyphs change together, since BitmapFont takes a nonzero base as the sign that
// glyphs are there.
void GLFonts::SetBitmapFont(int32_t base, const BitmapGlyphs& glyphs) {
    if (base2D_ != 0 && OwnContextIsCurrent()) glDeleteLists(GLuint(base2D_), kBitmapLists);
    base2D_ = base;
    bitmap_ = glyphs;
}

// A base already recorded gets the new glyphs; its lists stay until Release.
void GLFonts::AddOutlineFont(int32_t base, const OutlineGlyphs& glyphs) {
    outlines_.insert_or_assign(base, glyphs);
}

const BitmapGlyphs* GLFonts::BitmapFont() const { return base2D_ != 0 ? &*bitmap_ : nullptr; }

// Null for a base that was never added or has been released.
const OutlineGlyphs* GLFonts::OutlineFont(int32_t base) const {
    const auto found = outlines_.find(base);
    return found != outlines_.end() ? &found->second : nullptr;
}

// The parent is the context given at construction, so this is also false when no context is
// current.
bool GLFonts::OwnContextIsCurrent() const { return QOpenGLContext::currentContext() == parent(); }
