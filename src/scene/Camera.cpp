// The camera: view volume, pan, standard views and the projection of each frame.
#include "scene/Camera.h"

#include "common/Vector3.h"
#include "document/DocumentContainer.h"
#include "scene/SceneView.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Radius around the point looked at that the perspective volume always encloses: the grid and axes.
constexpr double kFurnitureRadius = 42;

using Vec3 = Vector3<double>;

// Keeps the eye, the point looked at, the up vector and the size of the view volume, and turns
// them into the OpenGL matrices of a frame. Panning shifts eye and reference point together,
// standard views move the eye about the reference point, RotateView swings the reference point
// about the eye, and zooming only resizes the volume. Projection then combines that state, using
// ProjectionVolume for the clipping planes. SetScreen supplies the window size from which
// SetViewRect derives the width.
Vec3 Of(const Position& p) { return {p.x, p.y, p.z}; }

void Place(Position& p, double x, double y, double z) {
    p.SetCoordinates(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

// Largest extent of the scene's graphs, 0 when there are none or they cannot say.
double SceneExtent() {
    // A failing or invalid box counts as extent 0, so drawing a frame goes on with the other radii
    // in ProjectionVolume.
    try {
        const BoundingBox box = Doc().sceneView->gScene.GetBox(0);
        return box.IsValid() ? box.LargestExtent() : 0.0;
    } catch (const std::exception&) {
        return 0.0;
    }
}

}  // namespace

Camera::Camera() { EyePos.SetCoordinates(0, 0, 1000); }

void Camera::GetViewRect(float& wide, float& height) const {
    wide = VolWidth;
    height = VolHeight;
}

// The width asked for is ignored, as it must follow the window's proportions: height 30 in an 800
// by 600 window gives width 40.
void Camera::SetViewRect(float /*wide*/, float height) {
    VolHeight = height;
    VolWidth = static_cast<float>(double(height) * ScreenWidth / ScreenHeight);
}

void Camera::SetVecup(float dx, float dy, float dz) { VecUp = {dx, dy, dz}; }
void Camera::SetRef(float x, float y, float z) { RefPos.SetCoordinates(x, y, z); }
void Camera::SetEye(float x, float y, float z) { EyePos.SetCoordinates(x, y, z); }

void Camera::SetScreen(int32_t x, int32_t& y) {
    glViewport(0, 0, x, y);
    // The height is passed by reference, so the caller's 0 becomes 1 too; this keeps the divisions
    // here and in SetViewRect defined.
    if (y == 0) y = 1;
    const auto aspect = static_cast<float>(double(x) / double(y));
    // Resizing the window keeps the volume's height and adapts only its width.
    VolWidth = aspect * VolHeight;
    ScreenWidth = static_cast<float>(x);
    ScreenHeight = static_cast<float>(y);
}

// Shifts the view by fractions of the volume's width and height, given a unit VecUp square to the
// line of sight. Eye and reference point must differ, since their distance is divided by.
void Camera::MoveView(float dx, float dy) {
    const Vec3 toRef = Of(RefPos) - Of(EyePos);
    const double length = Length(toRef);
    const Vec3 d = {toRef.x / length, toRef.y / length, toRef.z / length};
    const Vec3 r = Cross(d, {VecUp[0], VecUp[1], VecUp[2]});
    const Vec3 u = Cross(r, d);
    const double w = double(VolWidth) * dx, h = double(VolHeight) * dy;
    const Vec3 s = r * w + u * h;
    // Both points move against the shift, so the scene appears to move with dx and dy while
    // direction and distance stay the same.
    Place(EyePos, EyePos.x - s.x, EyePos.y - s.y, EyePos.z - s.z);
    Place(RefPos, RefPos.x - s.x, RefPos.y - s.y, RefPos.z - s.z);
}

void Camera::SetViewType(int32_t typeView) {
    double dist = Length(Of(EyePos) - Of(RefPos));
    // The current distance is kept unless it is 0, which would give no direction, or above 30000.
    if (dist == 0) dist = 50;
    if (dist > 30000) dist = 10000;
    // Diagonal directions such as (1, 1, 1) have length root 3; k brings the eye back to dist. For
    // dist 30 each coordinate differs by about 17.32.
    const double k = 1.0 / static_cast<float>(std::sqrt(3.0));
    struct Direction {
        double x, y, z;
        int up;  // 1: y up, 2: z up, 0: aligned with the world's y axis
    };
    static constexpr Direction kDirections[10] = {
        {0, 0, 1, 1}, {0, 0, -1, 1}, {0, 1, 0, 2}, {0, -1, 0, 2}, {1, 0, 0, 1},
        {-1, 0, 0, 1}, {-1, 1, -1, 0}, {1, -1, 1, 0}, {1, 1, 1, 0}, {-1, 1, 1, 0},
    };
    if (typeView < 1 || typeView > 10) return;
    const Direction& dir = kDirections[typeView - 1];
    const double scale = dir.up == 0 ? dist * k : dist;
    Place(EyePos, RefPos.x + dir.x * scale, RefPos.y + dir.y * scale, RefPos.z + dir.z * scale);
    if (dir.up == 1) VecUp = {0, 1, 0};
    // Looking along the y axis, y cannot serve as up, so z takes its place.
    if (dir.up == 2) VecUp = {0, 0, 1};
    if (dir.up == 0) AlignVecUp();
}

void Camera::AlignVecUp() {
    const Vec3 toRef = Of(RefPos) - Of(EyePos);
    const double length = Length(toRef);
    const Vec3 d = {toRef.x / length, toRef.y / length, toRef.z / length};
    // The double cross product is the part of the y axis at right angles to the line of sight. It
    // is zero when looking straight along y, so that direction must not be used here.
    const Vec3 up = Cross(Cross(d, {0, 1, 0}), d);
    VecUp = {static_cast<float>(up.x), static_cast<float>(up.y), static_cast<float>(up.z)};
}

void Camera::ZoomAll(float x0, float y0, float z0, float x1, float y1, float z1) {
    const auto& view = *Doc().sceneView;
    x0 /= view.gScaleX;
    x1 /= view.gScaleX;
    y0 /= view.gScaleY;
    y1 /= view.gScaleY;
    z0 /= view.gScaleZ;
    z1 /= view.gScaleZ;
    // The largest side becomes the volume's height: a box of 10 by 6 by 4 gives height 10, and
    // SetViewRect works out the width.
    const float e = std::max({x1 - x0, y1 - y0, z1 - z0});
    SetViewRect(e, e);
    // Taken before RefPos moves, so the eye keeps its direction and distance from the new centre.
    const Vec3 offset = Of(EyePos) - Of(RefPos);
    Place(RefPos, (double(x0) + x1) / 2, (double(y0) + y1) / 2, (double(z0) + z1) / 2);
    Place(EyePos, RefPos.x + offset.x, RefPos.y + offset.y, RefPos.z + offset.z);
}

void Camera::RotateView(float angle, float x, float y, float z) {
    const Vec3 v = Of(RefPos) - Of(EyePos);
    // Rotation about an axis through the eye: the angle is in radians and (x, y, z) must have
    // length 1. A quarter turn about z takes the sight line (1, 0, 0) to (0, 1, 0). VecUp is not
    // turned along.
    const double c = std::cos(double(angle)), s = std::sin(double(angle)), t = 1 - c;
    const double wx = (t * x * x + c) * v.x + (t * x * y - s * z) * v.y + (t * x * z + s * y) * v.z;
    const double wy = (t * x * y + s * z) * v.x + (t * y * y + c) * v.y + (t * y * z - s * x) * v.z;
    const double wz = (t * x * z - s * y) * v.x + (t * y * z + s * x) * v.y + (t * z * z + c) * v.z;
    Place(RefPos, EyePos.x + wx, EyePos.y + wy, EyePos.z + wz);
}

void Camera::Zoom(float scal) {
    // Zero or a negative factor would collapse or flip the volume, so it is ignored; factors below
    // 1 magnify.
    if (scal <= 0) return;
    VolWidth *= scal;
    VolHeight *= scal;
}

double Camera::EyeDistance() const { return Length(Of(RefPos) - Of(EyePos)); }

Camera::Volume Camera::ProjectionVolume(int32_t viewportWidth, int32_t viewportHeight, float pixDx, float pixDy) {
    Volleft = -VolWidth / 2;
    VolRight = VolWidth / 2;
    VolBottom = -VolHeight / 2;
    VolTop = VolHeight / 2;
    double dx = 1, dy = 1;
    if (viewportWidth > 0 && viewportHeight > 0) {
        // Turns a shift in pixels into volume units: half a pixel at width 40 over 800 pixels
        // gives -0.025.
        dx = -double(pixDx) * VolWidth / viewportWidth;
        dy = -double(pixDy) * VolHeight / viewportHeight;
    }
    Volume v;
    v.left = Volleft + dx;
    v.right = VolRight + dx;
    v.bottom = VolBottom + dy;
    v.top = VolTop + dy;
    if (ProjectType == 1) {
        v.kind = 1;
        v.nearPlane = VolNear;
        v.farPlane = VolFar;
    } else if (ProjectType == 2) {
        v.kind = 2;
        const double distance = std::max(EyeDistance(), 1e-3);
        const double radius = std::max({kFurnitureRadius, SceneExtent(), double(VolWidth), double(VolHeight)});
        // The near plane has to stay positive for glFrustum. At distance 100 and radius 42 it is
        // 58; at distance 30 the difference is negative and 0.03 is used.
        v.nearPlane = std::max(distance - radius, distance / 1000);
        v.farPlane = std::max(distance + radius, double(VolFar));
        // The frustum's sides are given at the near plane, so they shrink in proportion; the
        // volume then has its full width and height at the reference point's distance.
        const double shrink = v.nearPlane / distance;
        v.left *= shrink;
        v.right *= shrink;
        v.bottom *= shrink;
        v.top *= shrink;
        VolNear = 0.01f;
    }
    return v;
}

void Camera::Projection(float pixDx, float pixDy, float /*eyeDx*/, float /*eyeDy*/, float /*focus*/) {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glRenderMode(GL_RENDER);
    const Volume v = ProjectionVolume(viewport[2], viewport[3], pixDx, pixDy);
    if (v.kind == 1) glOrtho(v.left, v.right, v.bottom, v.top, v.nearPlane, v.farPlane);
    if (v.kind == 2) glFrustum(v.left, v.right, v.bottom, v.top, v.nearPlane, v.farPlane);
    glMatrixMode(GL_MODELVIEW);
    // The modelview matrix is left current and holds the view alone, so model transforms have to
    // be applied after this call.
    glLoadIdentity();
    gluLookAt(EyePos.x, EyePos.y, EyePos.z, RefPos.x, RefPos.y, RefPos.z, VecUp[0], VecUp[1], VecUp[2]);
}
