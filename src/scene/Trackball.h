// The virtual trackball and the quaternion helpers it is built from. A quaternion (x, y, z, w) is four
// floats and keeps w in entry 3; an axis is a quaternion's form too, with entry 3 unused. A rotation
// matrix is 16 floats in the order glMultMatrixf reads.
#pragma once

#include <array>
#include <cstdint>

namespace Trackball {

using Vec4 = std::array<float, 4>;
using Matrix16 = std::array<float, 16>;

// Radius of the virtual ball in window coordinates normalised to -1..1.
inline constexpr float kTrackballSize = 0.5f;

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
