// Display lists of the point spheres of one GL context, one per marker size, kept until the context
// goes. A scene list then calls the sphere of a size instead of recording its hundreds of vertices
// for every point. A size first wanted while a list is being compiled is made after the compilation
// (a list cannot be made inside another); the scene list is then compiled again.
#pragma once

#include <GL/gl.h>
#include <QObject>

#include <map>
#include <set>

class QOpenGLContext;

class SphereLists : public QObject {
public:
    // The lists of the current context, or null; ForCurrentContext makes them on first use.
    static SphereLists* Find();
    static SphereLists* ForCurrentContext();

    // Draws the sphere of radius size / 30, 16 slices by 16 stacks, about the origin in the current
    // colour: through its list when there is one (made now when no list is being compiled), else
    // straight from GLU, queuing the list.
    static void Draw(int size);

    // Makes the lists wanted during the last compilation; true when any was made.
    bool MakePending();

    ~SphereLists() override;

private:
    explicit SphereLists(QOpenGLContext* context);
    static void Emit(int size);
    GLuint Make(int size);

    std::map<int, GLuint> lists_;
    std::set<int> pending_;
};
