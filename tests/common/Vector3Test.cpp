// The small vector type: the cross product's orientation, dot product and length, each computed in
// the vector's own number type.
#include "common/Vector3.h"

#include <gtest/gtest.h>

namespace {

TEST(Vector3, CrossProductIsRightHanded) {
    const Vector3<double> x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    const struct {
        Vector3<double> a, b, expected;
    } cases[] = {{x, y, z}, {y, z, x}, {z, x, y}, {y, x, {0, 0, -1}}, {x, x, {0, 0, 0}}};
    for (const auto& c : cases) {
        const Vector3<double> v = Cross(c.a, c.b);
        EXPECT_EQ(v.x, c.expected.x);
        EXPECT_EQ(v.y, c.expected.y);
        EXPECT_EQ(v.z, c.expected.z);
    }
}

TEST(Vector3, DotLengthAndArithmetic) {
    const Vector3<double> a{1, 2, 2}, b{-2, 1, 0.5};
    EXPECT_EQ(Dot(a, b), 1);
    EXPECT_EQ(Length(a), 3);
    const Vector3<double> v = a * 2.0 - b + a;
    EXPECT_EQ(v.x, 5);
    EXPECT_EQ(v.y, 5);
    EXPECT_EQ(v.z, 5.5);
}

// A float vector rounds every step to float, as the trackball's arithmetic does.
TEST(Vector3, FloatVectorsComputeInFloat) {
    const Vector3<float> a{0.1f, 0.2f, 0.3f}, b{0.3f, 0.2f, 0.1f};
    const float expected = 0.1f * 0.3f + 0.2f * 0.2f + 0.3f * 0.1f;
    EXPECT_EQ(Dot(a, b), expected);
    const float length = std::sqrt(0.1f * 0.1f + 0.2f * 0.2f + 0.3f * 0.3f);
    EXPECT_EQ(Length(a), length);
}

}  // namespace
