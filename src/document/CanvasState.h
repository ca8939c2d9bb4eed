// What the canvas leaves for code running outside its drawing: the background colour, and of the
// last frame the camera's modelview V (without the world rotation), the projection, the viewport
// in device pixels, the world rotation R and the canvas size. Window coordinates have their origin
// at the bottom left, in device pixels; mouse positions are logical pixels with y down.
#pragma once

#include <array>
#include <cstdint>

struct CanvasState {
    static constexpr std::array<double, 16> kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    int32_t gBackColor = 0xFFFFFF;  // 24-bit, red in the low byte
    std::array<double, 16> modelview = kIdentity;   // V
    std::array<double, 16> rotation = kIdentity;    // R, the world rotation
    std::array<double, 16> projection = kIdentity;
    std::array<int32_t, 4> viewport = {0, 0, 0, 0};  // x, y, width, height in device pixels
    double devicePixelRatio = 1;
    double logicalWidth = 0;
    double logicalHeight = 0;
    // The overlay's bitmap text as the last frame drew it: device pixels above and below the base
    // line; 0 before a frame drew with fonts.
    int32_t textAscent = 0;
    int32_t textDescent = 0;

    // Copies the current modelview (taken as V), projection and viewport of the current context.
    void CaptureMatrices();
    // Keeps the world rotation the scene was drawn with.
    void SetRotation(const std::array<float, 16>& r);

    // V times R: the modelview of the scene's objects.
    std::array<double, 16> SceneModelview() const;

    // Window coordinates of a scene point (through V R); false when it cannot be projected.
    bool Project(double x, double y, double z, double& wx, double& wy) const;
    bool Project(double x, double y, double z, double& wx, double& wy, double& wz) const;
    // Scene point at window coordinates and depth wz (0 near, 1 far), through V R: the cursor ray.
    bool Unproject(double wx, double wy, double wz, double& x, double& y, double& z) const;
    // The same through V alone: the depth point under the cursor.
    bool UnprojectView(double wx, double wy, double wz, double& x, double& y, double& z) const;

    // Window coordinates of a mouse position in logical pixels (y down).
    void WindowPoint(double mouseX, double mouseY, double& wx, double& wy) const;
    // The device pixel under a mouse position (column, row counted from the bottom), where the depth
    // under the cursor is read.
    void PixelUnder(double mouseX, double mouseY, int32_t& column, int32_t& row) const;
};
