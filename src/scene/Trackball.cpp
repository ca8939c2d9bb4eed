// The virtual trackball and its vector and quaternion helpers.
#include "scene/Trackball.h"

#include <algorithm>
#include <cmath>

namespace Trackball {

void VZero(Vec4& v) { v[0] = v[1] = v[2] = 0; }

void VSet(Vec4& v, float x, float y, float z) {
    v[0] = x;
    v[1] = y;
    v[2] = z;
}

void VSub(const Vec4& a, const Vec4& b, Vec4& d) {
    for (size_t i = 0; i < 3; ++i) d[i] = a[i] - b[i];
}

void VCopy(const Vec4& a, Vec4& b) { b = a; }

void VCross(const Vec4& a, const Vec4& b, Vec4& c) {
    Vec4 t{};
    t[0] = a[1] * b[2] - a[2] * b[1];
    t[1] = a[2] * b[0] - a[0] * b[2];
    t[2] = a[0] * b[1] - a[1] * b[0];
    VCopy(t, c);
}

float VLength(const Vec4& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

void VScale(Vec4& v, float s) {
    for (size_t i = 0; i < 3; ++i) v[i] *= s;
}

void VNormal(Vec4& v) { VScale(v, 1.0f / VLength(v)); }

float VDot(const Vec4& a, const Vec4& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void VAdd(const Vec4& a, const Vec4& b, Vec4& d) {
    for (size_t i = 0; i < 3; ++i) d[i] = a[i] + b[i];
}

void TrackballQuat(Vec4& q, float p1x, float p1y, float p2x, float p2y, int32_t rotType) {
    if (p1x == p2x && p1y == p2y) {
        q = {0, 0, 0, 1};
        return;
    }
    const Vec4 p1 = {p1x, p1y, ProjectToSphere(kTrackballSize, p1x, p1y), 0};
    const Vec4 p2 = {p2x, p2y, ProjectToSphere(kTrackballSize, p2x, p2y), 0};
    Vec4 a{};
    switch (rotType) {
        case 1: VCross(p2, p1, a); break;
        case 2: VSet(a, 0, 0, p1x < p2x ? 1.0f : -1.0f); break;
        case 3: VSet(a, p1y < p2y ? 1.0f : -1.0f, 0, 0); break;
        case 4: VSet(a, 0, p1x <= p2x ? -1.0f : 1.0f, 0); break;
        default: q = {0, 0, 0, 1}; return;
    }
    Vec4 d{};
    VSub(p1, p2, d);
    const float t = std::clamp(VLength(d) / (2.0f * kTrackballSize), -1.0f, 1.0f);
    const auto phi = static_cast<float>(2.0 * std::asin(double(t)));
    AxisToQuat(a, phi, q);
}

float ProjectToSphere(float r, float x, float y) {
    const float d = std::sqrt(x * x + y * y);
    if (d < r * (7071.0f / 10000.0f)) return std::sqrt(r * r - d * d);
    const float t = static_cast<float>(r / 1.414);
    return t * t / d;
}

void AxisToQuat(Vec4& a, float phi, Vec4& q) {
    VNormal(a);
    VCopy(a, q);
    VScale(q, std::sin(phi / 2.0f));
    q[3] = std::cos(phi / 2.0f);
}

void ComposeQuats(const Vec4& q1, const Vec4& q2, Vec4& dest) {
    Vec4 t1 = q1;
    VScale(t1, q2[3]);
    Vec4 t2 = q2;
    VScale(t2, q1[3]);
    Vec4 t3{};
    VCross(q2, q1, t3);
    Vec4 tf{};
    VAdd(t1, t2, tf);
    VAdd(t3, tf, tf);
    tf[3] = q1[3] * q2[3] - VDot(q1, q2);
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
    m = {1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (z * x + y * w), 0,
         2 * (x * y + z * w), 1 - 2 * (z * z + x * x), 2 * (y * z - x * w), 0,
         2 * (z * x - y * w), 2 * (y * z + x * w), 1 - 2 * (y * y + x * x), 0,
         0, 0, 0, 1};
}

float NormalisedX(double x, double width) { return static_cast<float>((2 * x - width) / width); }
float NormalisedY(double y, double height) { return static_cast<float>((height - 2 * y) / height); }

}  // namespace Trackball
