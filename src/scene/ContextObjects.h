// What the per-context objects (fonts, textures) share: each hangs on its GL context as
// a child, is found through the current context and goes with it.
#pragma once

#include <GL/gl.h>
#include <QOpenGLContext>

namespace ContextObjects {

// The child of type T of the current context, or null (also when no context is current).
template <class T>
T* Find() {
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context) return nullptr;
    for (QObject* child : context->children())
        if (auto* object = dynamic_cast<T*>(child)) return object;
    return nullptr;
}

// Whether a display list is being compiled in the current context.
inline bool Compiling() {
    GLint list = 0;
    glGetIntegerv(GL_LIST_INDEX, &list);
    return list != 0;
}

}  // namespace ContextObjects
