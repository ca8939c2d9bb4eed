// Making, keeping and calling the sphere lists of a context.
#include "scene/SphereLists.h"

#include "scene/ContextObjects.h"

#include <GL/glu.h>
#include <QOpenGLContext>

// Draws point spheres through one display list per marker size, falling back to issuing the
// sphere's vertices directly. Draw looks the size up in the current context's object and makes a
// list on the spot when it is absent. Inside a compilation it queues the size in pending_ instead,
// for MakePending to work off once no list is open.
SphereLists::SphereLists(QOpenGLContext* context) : QObject(context) {}

SphereLists::~SphereLists() {
    if (QOpenGLContext::currentContext() != parent()) return;  // the lists go with the context
    for (const auto& [size, list] : lists_) glDeleteLists(list, 1);
}

SphereLists* SphereLists::Find() { return ContextObjects::Find<SphereLists>(); }

SphereLists* SphereLists::ForCurrentContext() {
    if (SphereLists* lists = Find()) return lists;
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? new SphereLists(context) : nullptr;  // owned by the context
}

void SphereLists::Draw(int size) {
    SphereLists* lists = ForCurrentContext();
    if (!lists) {
        Emit(size);
        return;
    }
    if (const auto found = lists->lists_.find(size); found != lists->lists_.end()) {
        glCallList(found->second);
        return;
    }
    if (ContextObjects::Compiling()) {
        lists->pending_.insert(size);
        Emit(size);
        return;
    }
    if (const GLuint list = lists->Make(size))
        glCallList(list);
    else
        Emit(size);
}

bool SphereLists::MakePending() {
    bool made = false;
    // Make stands left of the ||, so an earlier success cannot short-circuit it away and leave
    // later sizes without a list.
    for (const int size : pending_)
        if (!lists_.contains(size)) made = Make(size) != 0 || made;
    pending_.clear();
    return made;
}

void SphereLists::Emit(int size) {
    if (GLUquadric* quadric = gluNewQuadric()) {
        gluSphere(quadric, size / 30.0, 16, 16);
        gluDeleteQuadric(quadric);
    }
}

GLuint SphereLists::Make(int size) {
    const GLuint list = glGenLists(1);
    // Nothing is stored on failure, so a later Draw of this size outside a compilation tries
    // again.
    if (list == 0) return 0;
    glNewList(list, GL_COMPILE);
    Emit(size);
    glEndList();
    lists_.emplace(size, list);
    return list;
}
