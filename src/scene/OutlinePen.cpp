// Setting up and restoring the outline drawing state, and the changes sent only when needed.
#include "scene/OutlinePen.h"

#include <GL/gl.h>

namespace {

GLenum Mode(DrawState::Primitive primitive) {
    switch (primitive) {
        case DrawState::Primitive::Lines: return GL_LINES;
        case DrawState::Primitive::Triangles: return GL_TRIANGLES;
        case DrawState::Primitive::Quads: return GL_QUADS;
        case DrawState::Primitive::TriangleStrip: return GL_TRIANGLE_STRIP;
    }
    return GL_LINES;
}

}  // namespace

OutlinePen::OutlinePen() {
    glDisable(GL_LIGHTING);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
}

OutlinePen::~OutlinePen() {
    if (stipple_.value_or(false)) glDisable(GL_LINE_STIPPLE);
    if (!depthTest_.value_or(true)) glEnable(GL_DEPTH_TEST);
    if (culling_) glDisable(GL_CULL_FACE);
    if (arrays_) {
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
        if (normalArray_) glDisableClientState(GL_NORMAL_ARRAY);
    }
    glEnable(GL_LIGHTING);
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_BLEND);
}

void OutlinePen::LineWidth(float width) {
    if (lineWidth_ == width) return;
    glLineWidth(width);
    lineWidth_ = width;
}

void OutlinePen::Stipple(bool on) {
    if (stipple_ == on) return;
    if (on)
        glEnable(GL_LINE_STIPPLE);
    else
        glDisable(GL_LINE_STIPPLE);
    stipple_ = on;
}

void OutlinePen::NoPolygonOffset() {
    if (offsetOff_) return;
    glDisable(GL_POLYGON_OFFSET_FILL);
    offsetOff_ = true;
}

void OutlinePen::FillPolygons() {
    if (filling_) return;
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    filling_ = true;
}

void OutlinePen::DepthTest(bool on) {
    if (depthTest_ == on) return;
    if (on)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    depthTest_ = on;
}

void OutlinePen::Lighting(bool on) {
    if (lit_ == on) return;
    if (on)
        glEnable(GL_LIGHTING);
    else
        glDisable(GL_LIGHTING);
    lit_ = on;
}

void OutlinePen::CullBack(bool on) {
    if (culling_ == on) return;
    if (on) {
        glCullFace(GL_BACK);
        glFrontFace(GL_CCW);
        glEnable(GL_CULL_FACE);
    } else {
        glDisable(GL_CULL_FACE);
    }
    culling_ = on;
}

void OutlinePen::Pattern(int32_t factor, uint16_t pattern) {
    const std::pair<int32_t, uint16_t> wanted{factor, pattern};
    if (pattern_ == wanted) return;
    glLineStipple(factor, pattern);
    pattern_ = wanted;
}

void OutlinePen::NormalArray(bool on) {
    if (normalArray_ == on) return;
    if (on)
        glEnableClientState(GL_NORMAL_ARRAY);
    else
        glDisableClientState(GL_NORMAL_ARRAY);
    normalArray_ = on;
}

void OutlinePen::Use(const DrawState& state) {
    DepthTest(state.depthTest);
    Lighting(state.lit);
    CullBack(state.cullBack);
    if (state.primitive == DrawState::Primitive::Lines) {
        if (state.lineWidth > 0) LineWidth(state.lineWidth);
        if (state.stippleFactor > 0) Pattern(state.stippleFactor, state.stipplePattern);
        Stipple(state.stippleFactor != 0);
        return;
    }
    NoPolygonOffset();
    FillPolygons();
}

void OutlinePen::DrawArray(const DrawState& state, const VertexPieces::Vertex* vertices, const float* normals,
                           size_t count) {
    if (count == 0) return;
    Use(state);
    if (!arrays_) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        arrays_ = true;
    }
    constexpr auto stride = static_cast<GLsizei>(sizeof(VertexPieces::Vertex));
    glVertexPointer(3, GL_FLOAT, stride, &vertices->x);
    glColorPointer(4, GL_FLOAT, stride, vertices->rgba.data());
    NormalArray(state.lit);
    if (state.lit) glNormalPointer(GL_FLOAT, 0, normals);
    glDrawArrays(Mode(state.primitive), 0, static_cast<GLsizei>(count));
}
