// The trackball and its quaternion helpers: the rotation of a drag for each kind of turn, the
// ball's surface, composing, normalising and the rotation matrix.
#include "scene/Trackball.h"

#include "common/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Trackball::Matrix16;
using Trackball::Vec4;

// The matrix equals its own transpose, so it says nothing about row or column order.
constexpr Matrix16 kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Entries are compared with their signs: q and -q stand for the same rotation but do not match
// here.
void ExpectVec(const Vec4& actual, const Vec4& expected, float tolerance = 1e-6f) {
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "entry " << i;
}

// Where the matrix, applied as glMultMatrixf applies it, takes a point.
std::array<float, 3> Apply(const Matrix16& m, float x, float y, float z) {
    // Entries 0 to 2 are the first column, 4 to 6 the second and 8 to 10 the third, as OpenGL
    // stores matrices. The translation in 12 to 14 is left out.
    return {m[0] * x + m[4] * y + m[8] * z, m[1] * x + m[5] * y + m[9] * z, m[2] * x + m[6] * y + m[10] * z};
}

TEST(Trackball, EqualPointsGiveTheIdentityWhateverTheKind) {
    for (int32_t kind : {0, 1, 2, 3, 4, 7}) {
        // Starting from nines shows that all four entries are written even when there is no
        // movement.
        Vec4 q = {9, 9, 9, 9};
        Trackball::TrackballQuat(q, 0.3f, -0.2f, 0.3f, -0.2f, kind);
        ExpectVec(q, {0, 0, 0, 1});
    }
}

TEST(Trackball, FreeBallDraggedRightTurnsTheFrontOfTheSceneRight) {
    Vec4 q{};
    Trackball::TrackballQuat(q, 0, 0, 0.1f, 0, 1);
    // p1 = (0, 0, 0.5), p2 = (0.1, 0, sqrt(0.24)): the axis is -y, the angle 2 asin(|p1 - p2|).
    const double t = std::hypot(0.1, 0.5 - std::sqrt(0.24));
    // The half angle is the arcsine of the chord over the ball's diameter. The radius is 0.5, so
    // the diameter is 1 and the chord is used as it is: 0.1005 gives a half angle of 0.1007.
    const double phi = 2 * std::asin(t);
    EXPECT_NEAR(phi, 0.20136, 1e-4);
    ExpectVec(q, {0, float(-std::sin(phi / 2)), 0, float(std::cos(phi / 2))});
    Matrix16 m{};
    Trackball::QuatToMatrix(m, q);
    // By the right-hand rule a turn about -y would take +z towards -x. The matrix, applied as
    // here, turns the opposite way, so x comes out near sin(0.20136) = 0.2. Changing the sign in
    // only one of TrackballQuat and QuatToMatrix would reverse the drag.
    const auto front = Apply(m, 0, 0, 1);
    EXPECT_GT(front[0], 0.1f) << "the point nearest the viewer moves right";
}

// The axis has four entries only to share Vec4; its last one is not used in the expected value.
struct FixedTurn {
    int32_t kind;
    float p1x, p1y, p2x, p2y;
    Vec4 axis;
};

class FixedAxisTurn : public testing::TestWithParam<FixedTurn> {};

TEST_P(FixedAxisTurn, TurnsAboutItsAxisByTheWholeMovement) {
    const FixedTurn& turn = GetParam();
    Vec4 q{};
    Trackball::TrackballQuat(q, turn.p1x, turn.p1y, turn.p2x, turn.p2y, turn.kind);
    // The depth comes from the same ball as in the code under test, so the expected chord includes
    // the change in z as well as the movement in the window.
    const Vector3<float> p1 = {turn.p1x, turn.p1y, Trackball::ProjectToSphere(0.5f, turn.p1x, turn.p1y)};
    const Vector3<float> p2 = {turn.p2x, turn.p2y, Trackball::ProjectToSphere(0.5f, turn.p2x, turn.p2y)};
    const float half = std::asin(Length(p1 - p2));
    const Vec4 expected = {turn.axis[0] * std::sin(half), turn.axis[1] * std::sin(half),
                           turn.axis[2] * std::sin(half), std::cos(half)};
    ExpectVec(q, expected, 1e-5f);
}

// One coordinate decides the sign: x for kinds 2 and 4, y for kind 3. Equal values fall on the
// negative side, so a purely vertical drag of kind 2 still turns, about -z.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FixedAxisTurn,
    testing::Values(FixedTurn{2, 0.2f, 0.3f, 0.2f, 0.5f, {0, 0, -1, 0}},    // equal x: the negative z axis
                    FixedTurn{2, 0.1f, 0.3f, 0.4f, 0.3f, {0, 0, 1, 0}},     // rightwards: +z
                    FixedTurn{3, 0.1f, 0.1f, 0.1f, 0.4f, {1, 0, 0, 0}},     // upwards: +x
                    FixedTurn{3, 0.1f, 0.4f, 0.3f, 0.4f, {-1, 0, 0, 0}},    // equal y: -x
                    FixedTurn{4, 0.2f, 0.1f, 0.2f, 0.6f, {0, -1, 0, 0}},    // equal x: -y
                    FixedTurn{4, 0.5f, 0.1f, 0.2f, 0.1f, {0, 1, 0, 0}}));   // leftwards: +y

TEST(Trackball, TheBallIsASphereNearTheCentreAndASheetBeyond) {
    EXPECT_FLOAT_EQ(Trackball::ProjectToSphere(0.5f, 0, 0), 0.5f);
    // On the sphere itself z would be 0 at this distance; the sheet keeps it near a quarter
    // instead.
    EXPECT_NEAR(Trackball::ProjectToSphere(0.5f, 0.3f, 0.4f), 0.2501, 1e-4);  // d = 0.5: the sheet
    EXPECT_NEAR(Trackball::ProjectToSphere(0.5f, 0.3f, 0), std::sqrt(0.25 - 0.09), 1e-6);
}

TEST(Trackball, ComposingWithTheIdentityNormalisesAndWithTheInverseCancels) {
    const Vec4 identity = {0, 0, 0, 1};
    const Vec4 q = {1, 2, 2, 4};  // length 5
    Vec4 out{};
    Trackball::ComposeQuats(identity, q, out);
    ExpectVec(out, {0.2f, 0.4f, 0.4f, 0.8f});
    Vec4 unit = out;
    // Negating the vector part gives the inverse only because the quaternion already has length 1.
    const Vec4 inverse = {-unit[0], -unit[1], -unit[2], unit[3]};
    Trackball::ComposeQuats(unit, inverse, unit);  // dest may be an argument
    ExpectVec(unit, identity);
    Vec4 zero = {0, 0, 0, 0};
    // A zero quaternion has no length to divide by and must stay zero rather than become NaN.
    Trackball::NormalizeQuat(zero);
    ExpectVec(zero, {0, 0, 0, 0});
}

TEST(Trackball, TheMatrixOfAComposedRotationIsTheProductOfTheMatrices) {
    Vec4 zAxis = {0, 0, 1, 0}, xAxis = {1, 0, 0, 0};
    Vec4 aboutZ{}, aboutX{}, both{};
    Trackball::AxisToQuat(zAxis, float(M_PI / 2), aboutZ);
    Trackball::AxisToQuat(xAxis, float(M_PI / 3), aboutX);
    Trackball::ComposeQuats(aboutZ, aboutX, both);
    Matrix16 m{}, mz{}, mx{};
    Trackball::QuatToMatrix(m, both);
    Trackball::QuatToMatrix(mz, aboutZ);
    Trackball::QuatToMatrix(mx, aboutX);
    // glMultMatrixf of the composition equals multiplying by the first matrix, then the second.
    const auto viaBoth = Apply(m, 1, 2, 3);
    // The second rotation reaches the point first, as with successive GL matrix calls. Turns about
    // z and x do not commute, so composing in the wrong order would fail here.
    const auto x = Apply(mx, 1, 2, 3);
    const auto viaEach = Apply(mz, x[0], x[1], x[2]);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(viaBoth[i], viaEach[i], 1e-5f);
}

TEST(Trackball, IdentityQuaternionGivesTheIdentityMatrix) {
    Matrix16 m{};
    Trackball::QuatToMatrix(m, {0, 0, 0, 1});
    EXPECT_EQ(m, kIdentity);
}

}  // namespace
