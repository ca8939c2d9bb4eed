// The virtual trackball and the small vector and quaternion helpers it is built from. Vectors and
// quaternions are four floats; a quaternion (x, y, z, w) keeps w in entry 3. A rotation matrix is 16
// floats in the order glMultMatrixf reads.
#pragma once

#include <array>
#include <cstdint>

namespace Trackball {

using Vec4 = std::array<float, 4>;
using Matrix16 = std::array<float, 16>;

// Radius of the virtual ball in window coordinates normalised to -1..1.
inline constexpr float kTrackballSize = 0.5f;

void VZero(Vec4& v);
void VSet(Vec4& v, float x, float y, float z);
void VSub(const Vec4& a, const Vec4& b, Vec4& d);
void VCopy(const Vec4& a, Vec4& b);            // all four entries
void VCross(const Vec4& a, const Vec4& b, Vec4& c);  // c may be a or b; c[3] becomes 0
float VLength(const Vec4& v);
void VScale(Vec4& v, float s);
void VNormal(Vec4& v);
float VDot(const Vec4& a, const Vec4& b);
void VAdd(const Vec4& a, const Vec4& b, Vec4& d);

// The rotation taking the normalised cursor position (p1x, p1y) to (p2x, p2y). rotType 1 is the free
// ball; 2, 3 and 4 turn about the window's z, x and y axis. Equal points give the identity; a moving
// cursor with another rotType gives the identity as well (there is no axis to turn about).
void TrackballQuat(Vec4& q, float p1x, float p1y, float p2x, float p2y, int32_t rotType);
// Height of the ball of radius r over the window point (x, y): a sphere near the centre, a
// hyperbolic sheet further out.
float ProjectToSphere(float r, float x, float y);
// The rotation by phi radians about the axis a (normalised in place).
void AxisToQuat(Vec4& a, float phi, Vec4& q);
// The rotation q1 followed by q2, normalised; dest may be q1 or q2.
void ComposeQuats(const Vec4& q1, const Vec4& q2, Vec4& dest);
// Scales q to unit length; a zero quaternion stays zero.
void NormalizeQuat(Vec4& q);
void QuatToMatrix(Matrix16& m, const Vec4& q);

// Normalised window coordinates of a canvas point: -1..1 across, y up.
float NormalisedX(double x, double width);
float NormalisedY(double y, double height);

}  // namespace Trackball
