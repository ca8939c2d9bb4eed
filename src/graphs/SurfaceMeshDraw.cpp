// Drawing a 3D function graph's runs into the current GL context, with its material, clip planes,
// texture and translucency; the GL state is left as it was found.
#include "graphs/SurfaceMesh.h"

#include "document/DocumentPaths.h"
#include "scene/Material.h"
#include "scene/TextureLoader.h"

#include <GL/gl.h>
#include <QFileInfo>
#include <QString>

namespace {

// Sends the runs of a finished mesh to GL in their stored order, as arrays read straight from each
// run's vectors. Draw saves the GL state, sets what all runs share, then switches lighting,
// texture and normals for each run and restores the state at the end. The vectors must stay
// unchanged until the draw call has read them.
constexpr qint64 kLargestTexture = 64 * 1024 * 1024;

// Binds the texture of a regular image file of bounded size; false for anything else.
bool BindTexture(const std::string& name) {
    if (name.empty()) return false;
    const std::string path = DocumentPaths::Resolve(name);
    const QFileInfo info(QString::fromStdString(path));
    // The limit applies to the size of the file, not of the decoded image, and is tested before
    // the loader opens it.
    if (!info.isFile() || info.size() > kLargestTexture) return false;
    return TextureLoader().LoadGLTextures(path);
}

GLenum Mode(SurfaceMesh::Primitive primitive) {
    switch (primitive) {
    case SurfaceMesh::Primitive::Lines: return GL_LINES;
    case SurfaceMesh::Primitive::Triangles: return GL_TRIANGLES;
    case SurfaceMesh::Primitive::Quads: return GL_QUADS;
    }
    return GL_LINES;
}

}  // namespace

void SurfaceMesh::Draw() const {
    // Returns before anything is pushed, so each push below has its pop.
    if (runs.empty()) return;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    if (clip) {
        glClipPlane(GL_CLIP_PLANE0, clipLow);
        glClipPlane(GL_CLIP_PLANE1, clipHigh);
        glEnable(GL_CLIP_PLANE0);
        glEnable(GL_CLIP_PLANE1);
    }
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, emission ? GL_EMISSION : GL_DIFFUSE);
    Material().SetMaterial(material);
    if (polygonMode >= 1 && polygonMode <= 3)
        glPolygonMode(GL_FRONT_AND_BACK, polygonMode == 1 ? GL_POINT : polygonMode == 2 ? GL_LINE : GL_FILL);
    glShadeModel(flatShading ? GL_FLAT : GL_SMOOTH);
    glDisable(GL_CULL_FACE);
    // Smoothed lines need blending as well as translucent faces, so it is on for every mesh.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Translucent faces then do not hide what is drawn behind them later. The pop restores depth
    // writing.
    if (translucent) glDepthMask(GL_FALSE);
    glPointSize(2);
    const bool textured = BindTexture(texture);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    for (const Run& run : runs) {
        if (run.Count() == 0) continue;
        if (run.lit) glEnable(GL_LIGHTING); else glDisable(GL_LIGHTING);
        if (run.primitive == Primitive::Lines) {
            glEnable(GL_LINE_SMOOTH);
            // The width lasts from run to run, so a run with 0 takes that of an earlier line run,
            // if one set it.
            if (run.lineWidth > 0) glLineWidth(run.lineWidth);
        }
        // The length check keeps GL from reading past the end of the texture coordinates; the
        // normals are checked likewise.
        const bool withTexture = textured && run.textured && run.st.size() == 2 * run.Count();
        if (withTexture) {
            glEnable(GL_TEXTURE_2D);
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glTexCoordPointer(2, GL_FLOAT, 0, run.st.data());
        }
        const bool withNormals = run.normals.size() == run.xyz.size();
        if (withNormals) {
            glEnableClientState(GL_NORMAL_ARRAY);
            glNormalPointer(GL_FLOAT, 0, run.normals.data());
        }
        glVertexPointer(3, GL_FLOAT, 0, run.xyz.data());
        glColorPointer(4, GL_FLOAT, 0, run.rgba.data());
        glDrawArrays(Mode(run.primitive), 0, GLsizei(run.Count()));
        // Switched off after each run, or a following run without normals would read this run's
        // array.
        if (withNormals) glDisableClientState(GL_NORMAL_ARRAY);
        if (withTexture) {
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
            glDisable(GL_TEXTURE_2D);
        }
    }
    if (textured) glBindTexture(GL_TEXTURE_2D, 0);
    glPopClientAttrib();
    glPopAttrib();
}
