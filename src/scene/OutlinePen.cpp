// Setting up and restoring the outline drawing state, and the changes sent only when needed.
#include "scene/OutlinePen.h"
#include "scene/Material.h"

#include <GL/gl.h>

namespace {

// Draws vertex arrays under a requested DrawState while sending GL only the settings that differ
// from the last ones. The constructor sets up smooth, blended, unlit drawing; DrawArray passes its
// state to Use, which calls one setter per setting, and each setter compares with a remembered
// value before touching GL. The destructor puts state back through the same setters. The
// remembered values hold only while no other code changes these settings during the pen's life,
// and the pen's context must be current throughout.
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
    // These setters do nothing where the remembered value already matches, so only changed state
    // is sent back.
    FillMode(DrawState::Fill::Faces);
    DepthWrite(true);
    FlatShading(false);
    LightBy(0, 1);
    Texture(0);
    Clip(false, 0, 0);
    // Stipple and depth test may never have been set; value_or then assumes stipple off and depth
    // test on, and nothing is sent.
    if (stipple_.value_or(false)) glDisable(GL_LINE_STIPPLE);
    if (!depthTest_.value_or(true)) glEnable(GL_DEPTH_TEST);
    if (culling_) glDisable(GL_CULL_FACE);
    if (arrays_) {
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
        if (normalArray_) glDisableClientState(GL_NORMAL_ARRAY);
    }
    // Undoes the constructor whatever Lighting was last given, so lighting is on once the pen is
    // gone.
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
    // GL_FILL is sent once; from then on FillMode looks after the polygon mode.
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

void OutlinePen::FillMode(DrawState::Fill fill) {
    if (fill_ == fill) return;
    // The larger point size belongs to Corners alone: it is set on entering that mode and put back
    // to 1 on leaving it.
    if (fill == DrawState::Fill::Corners) glPointSize(2);
    if (fill_ == DrawState::Fill::Corners) glPointSize(1);
    glPolygonMode(GL_FRONT_AND_BACK, fill == DrawState::Fill::Faces   ? GL_FILL
                                     : fill == DrawState::Fill::Edges ? GL_LINE
                                                                      : GL_POINT);
    fill_ = fill;
}

void OutlinePen::DepthWrite(bool on) {
    // The member holds the opposite of the argument, hence the negations.
    if (depthWriteOff_ == !on) return;
    glDepthMask(on ? GL_TRUE : GL_FALSE);
    depthWriteOff_ = !on;
}

void OutlinePen::FlatShading(bool on) {
    if (flat_ == on) return;
    glShadeModel(on ? GL_FLAT : GL_SMOOTH);
    flat_ = on;
}

// A preset's material, the vertex colour as its diffuse part (as its emission for the one that glows,
// its diffuse alpha the opacity, which lit faces take); 0 the scene's colour material with GL's
// material defaults.
void OutlinePen::LightBy(int8_t material, float opacity) {
    // Opacity has no meaning without a preset; fixing it at 1 makes LightBy(0, 0.5) match a
    // remembered (0, 1) and return early.
    if (material == 0) opacity = 1;
    if (material_ == std::pair{material, opacity}) return;
    // The fifth row of the preset table in Material.cpp, which has black diffuse and a coloured
    // emission; this number must follow that row if it moves.
    constexpr int8_t kGlowing = 5;
    glDisable(GL_COLOR_MATERIAL);  // else the colour it tracks overrides the material set
    if (material == 0) {
        // Ambient and diffuse need no reset here, since the colour material set below tracks both.
        const float specular[4] = {0, 0, 0, 1}, emission[4] = {0, 0, 0, 1};
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
        glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emission);
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    } else {
        Material preset;
        preset.SetMaterial(material);
        if (material == kGlowing) {
            // With emission tracking the vertex colour, its alpha no longer reaches the diffuse
            // part, from which GL takes a lit face's alpha. An opacity of 0.5 therefore gives {0,
            // 0, 0, 0.5}.
            const float diffuse[4] = {preset.Diffuse[0], preset.Diffuse[1], preset.Diffuse[2], opacity};
            glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
        }
        glColorMaterial(GL_FRONT_AND_BACK, material == kGlowing ? GL_EMISSION : GL_DIFFUSE);
    }
    // Enabled after the tracked property is chosen; otherwise the current colour would overwrite
    // the property tracked before.
    glEnable(GL_COLOR_MATERIAL);
    material_ = {material, opacity};
}

void OutlinePen::Texture(uint32_t name) {
    if (texture_ == name) return;
    if (name != 0) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, name);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    } else {
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisable(GL_TEXTURE_2D);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    texture_ = name;
}

// Two planes in the model's coordinates: y - low >= 0 and high - y >= 0.
void OutlinePen::Clip(bool on, float low, float high) {
    const std::optional<std::pair<float, float>> wanted =
        on ? std::optional<std::pair<float, float>>({low, high}) : std::nullopt;
    // GL fixes the planes with the modelview matrix current at glClipPlane. The same range under a
    // new matrix is not sent again, so the matrix should stay the same while clipping is on.
    if (clip_ == wanted) return;
    if (on) {
        // For a range of 2 to 5, y = 3 gives 1 and 2 and is kept; y = 6 gives 4 and -1 and is cut.
        const double below[4] = {0, 1, 0, -double(low)}, above[4] = {0, -1, 0, double(high)};
        glClipPlane(GL_CLIP_PLANE0, below);
        glClipPlane(GL_CLIP_PLANE1, above);
        glEnable(GL_CLIP_PLANE0);
        glEnable(GL_CLIP_PLANE1);
    } else {
        glDisable(GL_CLIP_PLANE0);
        glDisable(GL_CLIP_PLANE1);
    }
    clip_ = wanted;
}

void OutlinePen::Use(const DrawState& state) {
    DepthTest(state.depthTest);
    Lighting(state.lit);
    CullBack(state.cullBack);
    Clip(state.clip, state.clipLow, state.clipHigh);
    Texture(state.texture);
    if (state.primitive == DrawState::Primitive::Lines) {
        // A width of zero or less keeps the width already set.
        if (state.lineWidth > 0) LineWidth(state.lineWidth);
        if (state.stippleFactor > 0) Pattern(state.stippleFactor, state.stipplePattern);
        // Factor 0 turns stippling off; a negative one turns it on with the pattern set before.
        Stipple(state.stippleFactor != 0);
        return;
    }
    NoPolygonOffset();
    // Must come before FillMode: on the first polygon draw it sends GL_FILL, which would otherwise
    // overwrite the GL_LINE or GL_POINT just chosen.
    FillPolygons();
    FillMode(state.fill);
    DepthWrite(state.writeDepth);
    FlatShading(state.flat);
    // Unlit draws leave the material alone, so the next lit draw with the same material and
    // opacity sends nothing.
    if (state.lit) LightBy(state.material, state.opacity);
}

void OutlinePen::DrawArray(const DrawState& state, const VertexPieces::Vertex* vertices, const float* normals,
                           size_t count, const float* st) {
    // An empty array returns before Use, so its state is not applied either.
    if (count == 0) return;
    Use(state);
    if (!arrays_) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        arrays_ = true;
    }
    constexpr auto stride = static_cast<GLsizei>(sizeof(VertexPieces::Vertex));
    // Position and colour are interleaved in each Vertex, hence the shared stride; normals and
    // texture coordinates are separate, tightly packed arrays.
    glVertexPointer(3, GL_FLOAT, stride, &vertices->x);
    glColorPointer(4, GL_FLOAT, stride, vertices->rgba.data());
    NormalArray(state.lit);
    // A lit state needs three floats per vertex in normals, and a texture needs two per vertex in
    // st; otherwise these pointers are not used.
    if (state.lit) glNormalPointer(GL_FLOAT, 0, normals);
    if (texture_ != 0) glTexCoordPointer(2, GL_FLOAT, 0, st);
    glDrawArrays(Mode(state.primitive), 0, static_cast<GLsizei>(count));
}
