// The GL state outlines, point markers and the scene's arrays are drawn under: unlit, line smoothing
// at its nicest, alpha blending. A pen set up once serves a whole run of figures; within the run the
// line width, the dashes, the polygon offset, the fill mode, the depth test and the lighting are sent
// only when they change. Lasting state is restored when the pen goes: lighting on, depth test on,
// smoothing, blending, culling and the stipple off, no client arrays; and what function graphs change
// (fill mode, depth writes, shading, material, texture, clip planes) as it was before them.
#pragma once

#include "scene/DrawState.h"
#include "scene/VertexPieces.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

class OutlinePen {
public:
    OutlinePen();
    ~OutlinePen();
    OutlinePen(const OutlinePen&) = delete;
    OutlinePen& operator=(const OutlinePen&) = delete;

    // Draws count vertices (and, for lit faces, their normals; for textured ones, their texture
    // coordinates) under the state.
    void DrawArray(const DrawState& state, const VertexPieces::Vertex* vertices, const float* normals, size_t count,
                   const float* st = nullptr);

private:
    void Use(const DrawState& state);
    void LineWidth(float width);
    void Stipple(bool on);
    void NoPolygonOffset();
    void FillPolygons();
    void DepthTest(bool on);
    void Lighting(bool on);
    void CullBack(bool on);
    void Pattern(int32_t factor, uint16_t pattern);
    void NormalArray(bool on);
    void FillMode(DrawState::Fill fill);
    void DepthWrite(bool on);
    void FlatShading(bool on);
    void LightBy(int8_t material, float opacity);
    void Texture(uint32_t name);
    void Clip(bool on, float low, float high);

    std::optional<float> lineWidth_;
    std::optional<bool> stipple_;
    std::optional<std::pair<int32_t, uint16_t>> pattern_;
    std::optional<bool> depthTest_;
    bool lit_ = false;
    bool culling_ = false;
    bool offsetOff_ = false;
    bool filling_ = false;
    bool arrays_ = false;
    bool normalArray_ = false;
    DrawState::Fill fill_ = DrawState::Fill::Faces;
    bool depthWriteOff_ = false;
    bool flat_ = false;
    std::pair<int8_t, float> material_{0, 1.0f};
    uint32_t texture_ = 0;
    std::optional<std::pair<float, float>> clip_;
};
