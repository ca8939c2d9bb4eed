// The virtual trackball and its vector and quaternion helpers.
#include "scene/Trackball.h"

#include "common/Vector3.h"

#include <algorithm>
#include <cmath>

namespace Trackball {

namespace {

using Vec3 = Vector3<float>;

Vec3 Xyz(const Vec4& v) { return {v[0], v[1], v[2]}; }

// v with the vector part xyz.
Vec4 WithXyz(Vec4 v, const Vec3& xyz) {
    v[0] = xyz.x;
    v[1] = xyz.y;
    v[2] = xyz.z;
    return v;
}

}  // namespace

// Lifts both cursor points onto the ball with ProjectToSphere, picks an axis by rotType, takes the
// angle from the distance between the lifted points and lets AxisToQuat build q. Equal points must
// leave first: their cross product is zero, and AxisToQuat divides by the axis length.
void TrackballQuat(Vec4& q, float p1x, float p1y, float p2x, float p2y, int32_t rotType) {
    if (p1x == p2x && p1y == p2y) {
        q = {0, 0, 0, 1};
        return;
    }
    const Vec3 p1 = {p1x, p1y, ProjectToSphere(kTrackballSize, p1x, p1y)};
    const Vec3 p2 = {p2x, p2y, ProjectToSphere(kTrackballSize, p2x, p2y)};
    Vec3 a{};
    switch (rotType) {
        case 1: a = Cross(p2, p1); break;
        case 2: a = {0, 0, p1x < p2x ? 1.0f : -1.0f}; break;
        case 3: a = {p1y < p2y ? 1.0f : -1.0f, 0, 0}; break;
        case 4: a = {0, p1x <= p2x ? -1.0f : 1.0f, 0}; break;
        default: q = {0, 0, 0, 1}; return;
    }
    // A chord c on a ball of radius r spans 2 asin(c / 2r): with r = 0.5, a chord of 0.5 gives t =
    // 0.5 and a turn of 60 degrees. Points on the outer sheet can lie further apart than the
    // diameter, so t is clamped to what asin accepts.
    const float t = std::clamp(Length(p1 - p2) / (2.0f * kTrackballSize), -1.0f, 1.0f);
    const auto phi = static_cast<float>(2.0 * std::asin(double(t)));
    Vec4 axis = WithXyz({}, a);
    AxisToQuat(axis, phi, q);
}

float ProjectToSphere(float r, float x, float y) {
    const float d = std::sqrt(x * x + y * y);
    // Sphere and sheet meet at d = r / sqrt(2), both about 0.354 high for r = 0.5. Beyond d = r
    // the sphere's root would be of a negative number, while t * t / d stays positive.
    if (d < r * (7071.0f / 10000.0f)) return std::sqrt(r * r - d * d);
    const float t = static_cast<float>(r / 1.414);
    return t * t / d;
}

void AxisToQuat(Vec4& a, float phi, Vec4& q) {
    const Vec3 unit = Xyz(a) * (1.0f / Length(Xyz(a)));
    a = WithXyz(a, unit);
    q = WithXyz(a, unit * std::sin(phi / 2.0f));
    q[3] = std::cos(phi / 2.0f);
}

void ComposeQuats(const Vec4& q1, const Vec4& q2, Vec4& dest) {
    const Vec3 v1 = Xyz(q1), v2 = Xyz(q2);
    Vec4 tf = WithXyz({}, Cross(v2, v1) + (v1 * q2[3] + v2 * q1[3]));
    tf[3] = q1[3] * q2[3] - Dot(v1, v2);
    // Written only after both inputs are read, because dest may be one of them.
    dest = tf;
    NormalizeQuat(dest);
}

void NormalizeQuat(Vec4& q) {
    float m = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
    if (m == 0) m = 1;
    for (float& c : q) c /= m;
}

void QuatToMatrix(Matrix16& m, const Vec4& q) {
    const float x = q[0], y = q[1], z = q[2], w = q[3];
    // Expects a unit q. Read column by column, this is the transpose of the usual matrix and turns
    // the opposite way about the axis, which suits the p2 by p1 cross product in TrackballQuat;
    // changing just one of them would reverse the drag.
    m = {1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (z * x + y * w), 0,
         2 * (x * y + z * w), 1 - 2 * (z * z + x * x), 2 * (y * z - x * w), 0,
         2 * (z * x - y * w), 2 * (y * z + x * w), 1 - 2 * (y * y + x * x), 0,
         0, 0, 0, 1};
}

float NormalisedX(double x, double width) { return static_cast<float>((2 * x - width) / width); }
// Canvas y runs down, so the terms swap sides: at height 600, y = 150 gives 0.5.
float NormalisedY(double y, double height) { return static_cast<float>((height - 2 * y) / height); }

}  // namespace Trackball
