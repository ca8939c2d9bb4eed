// What the canvas leaves for code running outside its drawing: the background colour and the
// matrices and viewport of the last frame drawn.
#pragma once

#include <array>
#include <cstdint>

struct CanvasState {
    static constexpr std::array<double, 16> kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    int32_t gBackColor = 0xFFFFFF;  // 24-bit, red in the low byte
    std::array<double, 16> modelview = kIdentity;
    std::array<double, 16> projection = kIdentity;
    std::array<int32_t, 4> viewport = {0, 0, 0, 0};  // x, y, width, height

    // Copies the matrices and viewport of the current GL context.
    void CaptureMatrices();

    // Window coordinates of a point (origin bottom left), as gluProject gives them with the
    // captured matrices; false when the point cannot be projected.
    bool Project(double x, double y, double z, double& wx, double& wy) const;
};
