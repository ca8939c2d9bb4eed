// The camera of the canvas: projection kind, view volume, eye, point looked at and up vector. It
// loads the projection and the camera part of the modelview at the start of every frame; the
// scene's world rotation is applied after it by the scene list.
#pragma once

#include "figures/Position.h"

#include <array>
#include <cstdint>

class Camera {
public:
    // What Projection hands to glOrtho (kind 1) or glFrustum (kind 2); kind 0 loads nothing.
    struct Volume {
        int32_t kind = 0;
        double left = 0, right = 0, bottom = 0, top = 0, nearPlane = 0, farPlane = 0;
    };

    int32_t ProjectType = 1;  // 1 orthographic, 2 perspective
    float ScreenHeight = 200;
    float ScreenWidth = 200;
    float VolHeight = 40;
    float VolWidth = 40;
    float VolNear = 0.001f;
    float VolFar = 2000;
    float Volleft = 0;
    float VolRight = 0;
    float VolTop = 0;
    float VolBottom = 0;
    std::array<float, 3> VecUp = {0, 1, 0};
    Position RefPos;
    Position EyePos;

    Camera();

    void GetViewRect(float& wide, float& height) const;
    // The height; the width follows the screen's aspect (the wide argument is not used).
    void SetViewRect(float wide, float height);
    void SetVecup(float dx, float dy, float dz);
    void SetRef(float x, float y, float z);
    void SetEye(float x, float y, float z);
    // Sets the GL viewport to x by y pixels and the volume's width to the aspect times its height.
    // A height of 0 counts as 1.
    void SetScreen(int32_t x, int32_t& y);
    // Pans the eye and the point looked at by fractions of the volume in the view plane.
    void MoveView(float dx, float dy);
    // Puts the eye on one of ten standard directions around the point looked at, keeping the
    // distance (0 becomes 50, above 30000 becomes 10000); other values change nothing.
    void SetViewType(int32_t typeView);
    // Fits the volume's height to the largest side of the box and centres the view on it.
    void ZoomAll(float x0, float y0, float z0, float x1, float y1, float z1);
    // Turns the viewing direction about the eye by angle radians about the axis (not normalised).
    void RotateView(float angle, float x, float y, float z);
    // Scales the volume; a factor of 0 or less is ignored.
    void Zoom(float scal);
    void Selection(float, float) {}

    // The volume the next Projection loads for a viewport of the given size. In perspective the
    // near and far planes enclose the scene around the point looked at, and the volume's size holds
    // at the distance of the point looked at, as in the orthographic kind.
    Volume ProjectionVolume(int32_t viewportWidth, int32_t viewportHeight, float pixDx, float pixDy);
    // Loads the projection of the current viewport and the camera's modelview (identity, look-at).
    void Projection(float pixDx, float pixDy, float eyeDx, float eyeDy, float focus);

    // Distance from the eye to the point looked at.
    double EyeDistance() const;

private:
    void AlignVecUp();
};
