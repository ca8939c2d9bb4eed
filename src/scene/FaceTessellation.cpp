// GLU tessellation of flat faces: callbacks that emit into GL and keep the vertices made at crossings.
#include "scene/FaceTessellation.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <deque>
#include <memory>
#include <vector>

namespace {

// Tessellator state of one face: vertices made at crossings and whether GLU reported an error.
struct Tessellation {
    std::deque<FaceTessellation::Vertex> combined;
    bool failed = false;
    std::vector<FaceTessellation::Vertex>* triangles = nullptr;  // collected instead of drawn
};

void OnBegin(GLenum type) { glBegin(type); }
void OnVertex(void* vertex) { glVertex3dv(static_cast<const GLdouble*>(vertex)); }
void OnEnd() { glEnd(); }
void OnCollectBegin(GLenum, void*) {}
void OnCollectVertex(void* vertex, void* data) {
    const auto* v = static_cast<const GLdouble*>(vertex);
    static_cast<Tessellation*>(data)->triangles->push_back({v[0], v[1], v[2]});
}
void OnCollectEnd(void*) {}
// Asking for edge flags makes GLU emit independent triangles only; Mesa's feedback replay of lists
// holding the tessellator's fans and strips crashes.
void OnEdgeFlag(GLboolean) {}
void OnError(GLenum, void* data) { static_cast<Tessellation*>(data)->failed = true; }
void OnCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* data) {
    auto& combined = static_cast<Tessellation*>(data)->combined;
    combined.push_back({coords[0], coords[1], coords[2]});
    *out = combined.back().data();
}

template <typename Function>
_GLUfuncptr Callback(Function* function) {
    return reinterpret_cast<_GLUfuncptr>(function);
}

struct TessDeleter {
    void operator()(GLUtesselator* tess) const { gluDeleteTess(tess); }
};

}  // namespace

namespace FaceTessellation {

namespace {

// GLU's sweep crashes on a NaN and refuses coordinates past its largest: such a face is not filled.
bool Usable(double value) { return std::isfinite(value) && std::fabs(value) <= GLU_TESS_MAX_COORD; }

bool UsableFace(const std::vector<Contour>& contours, double nx, double ny, double nz) {
    if (!Usable(nx) || !Usable(ny) || !Usable(nz)) return false;
    for (const Contour& contour : contours)
        for (const Vertex& vertex : contour)
            if (!Usable(vertex[0]) || !Usable(vertex[1]) || !Usable(vertex[2])) return false;
    return true;
}

bool Tessellate(std::vector<Contour>& contours, Winding winding, double nx, double ny, double nz,
                std::vector<Vertex>* triangles) {
    if (!UsableFace(contours, nx, ny, nz)) return false;
    std::unique_ptr<GLUtesselator, TessDeleter> tess(gluNewTess());
    if (!tess) return false;
    Tessellation state;
    state.triangles = triangles;
    if (triangles) {
        gluTessCallback(tess.get(), GLU_TESS_BEGIN_DATA, Callback(&OnCollectBegin));
        gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, Callback(&OnCollectVertex));
        gluTessCallback(tess.get(), GLU_TESS_END_DATA, Callback(&OnCollectEnd));
    } else {
        gluTessCallback(tess.get(), GLU_TESS_BEGIN, Callback(&OnBegin));
        gluTessCallback(tess.get(), GLU_TESS_VERTEX, Callback(&OnVertex));
        gluTessCallback(tess.get(), GLU_TESS_END, Callback(&OnEnd));
    }
    gluTessCallback(tess.get(), GLU_TESS_EDGE_FLAG, Callback(&OnEdgeFlag));
    gluTessCallback(tess.get(), GLU_TESS_ERROR_DATA, Callback(&OnError));
    gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, Callback(&OnCombine));
    gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE,
                    winding == Winding::Odd ? GLU_TESS_WINDING_ODD : GLU_TESS_WINDING_NONZERO);
    gluTessNormal(tess.get(), nx, ny, nz);
    gluTessBeginPolygon(tess.get(), &state);
    for (Contour& contour : contours) {
        gluTessBeginContour(tess.get());
        for (Vertex& vertex : contour) gluTessVertex(tess.get(), vertex.data(), vertex.data());
        gluTessEndContour(tess.get());
    }
    gluTessEndPolygon(tess.get());
    return !state.failed;
}

}  // namespace

bool Fill(std::vector<Contour>& contours, Winding winding, double nx, double ny, double nz) {
    return Tessellate(contours, winding, nx, ny, nz, nullptr);
}

bool Triangulate(std::vector<Contour>& contours, Winding winding, std::vector<Vertex>& triangles) {
    return Tessellate(contours, winding, 0, 0, 0, &triangles);
}

}  // namespace FaceTessellation
