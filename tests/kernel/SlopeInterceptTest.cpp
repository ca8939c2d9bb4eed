// Slope and intercept of a line, and segments intersected through them.
#include "kernel/SlopeIntercept.h"

#include "common/VbError.h"

#include <gtest/gtest.h>

#include <random>

using SlopeIntercept::LineKB;
using SlopeIntercept::SegInter2D;

// Computes slope k and intercept b of the line through two points, and intersects segments by way
// of such lines. SegInter2D answers 0 for no common point, 1 for a single one and 2 for an
// overlap, whose ends it gives from left to right. Both functions write through reference
// parameters, so the tests preset these to see what was left alone. The vertical row follows from
// the fixed slope: b = 1 - 10000 * 2 = -19999.
TEST(LineKB, SlopeAndIntercept) {
    const struct {
        float x1, y1, x2, y2, k, b;
    } cases[] = {
        {0, 1, 2, 5, 2, 1},
        {1, 1, 3, 0, -0.5f, 1.5f},
        {3, 0, 1, 1, -0.5f, 1.5f},
        {2, 1, 2, 5, 10000, -19999},  // vertical: slope 10000
    };
    for (const auto& c : cases) {
        float k = 0, b = 0;
        LineKB(c.x1, c.y1, c.x2, c.y2, k, b);
        EXPECT_FLOAT_EQ(k, c.k) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        EXPECT_FLOAT_EQ(b, c.b) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

// The slope would be 1e30 / 1e-30 = 1e60, while a Single ends near 3.4e38. A tiny difference in x
// is therefore not treated as vertical, and k and b keep their old values when the exception
// leaves.
TEST(LineKB, SlopeBeyondTheSingleRangeOverflowsAndWritesNothing) {
    float k = 7, b = 8;
    EXPECT_THROW(LineKB(0, 0, 1e-30f, 1e30f, k, b), OverflowError);
    EXPECT_EQ(k, 7);
    EXPECT_EQ(b, 8);
}

TEST(SegInter2D, CrossingsOverlapsAndMisses) {
    // Marks an output the function must not write. A result of 0 does not promise that: y = x and
    // y = 3 - x cross at (1.5, 1.5), outside the first segment, and that point is still stored.
    constexpr float kUnset = -99;
    const struct {
        const char* name;
        float x1, y1, x2, y2, x3, y3, x4, y4;
        int result;
        float ix, iy, jx, jy;
    } cases[] = {
        {"overlap on one line", 0, 0, 4, 4, 2, 2, 6, 6, 2, 2, 2, 4, 4},
        {"overlap, ends given right to left", 4, 4, 0, 0, 6, 6, 2, 2, 2, 2, 2, 4, 4},
        {"crossing", 0, 0, 4, 4, 0, 4, 4, 0, 1, 2, 2, kUnset, kUnset},
        {"touching ends count", 0, 0, 2, 2, 2, 2, 4, 0, 1, 2, 2, kUnset, kUnset},
        {"lines cross outside the first segment", 0, 0, 1, 1, 3, 0, 4, -1, 0, 1.5f, 1.5f, kUnset, kUnset},
        {"parallel on different lines", 0, 0, 4, 4, 0, 1, 4, 5, 0, kUnset, kUnset, kUnset, kUnset},
        {"same line without overlap", 0, 0, 1, 1, 2, 2, 3, 3, 0, kUnset, kUnset, kUnset, kUnset},
        // A vertical segment has the slope 10000: its line's crossing lands at 2.0001, off x = 2,
        // and y is read on that steep line (2.0001 * 10000 - 20000 in Singles).
        {"vertical segment", 2, 0, 2, 4, 0, 1, 4, 1, 0, 2.0001f, 0.998973846f, kUnset, kUnset},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float ix = kUnset, iy = kUnset, jx = kUnset, jy = kUnset;
        EXPECT_EQ(SegInter2D(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, ix, iy, jx, jy), c.result);
        EXPECT_NEAR(ix, c.ix, 1e-5);
        EXPECT_NEAR(iy, c.iy, 1e-5);
        EXPECT_FLOAT_EQ(jx, c.jx);
        EXPECT_FLOAT_EQ(jy, c.jy);
    }
}

TEST(SegInter2D, RandomCrossingsAgreeWithTheParametricSolution) {
    std::mt19937 random(4123);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 300; ++i) {
        // Two segments through a chosen point with slopes of at most 2 in size, well apart.
        const double cx = 200 * unit(random) - 100, cy = 200 * unit(random) - 100;
        // The slopes differ by at least 0.5, which keeps the lines clear of parallel, where the
        // crossing would be ill-defined.
        const double k1 = 4 * unit(random) - 2, k2 = k1 + (unit(random) < 0.5 ? -1 : 1) * (0.5 + unit(random));
        // Each segment reaches at least 1 to both sides of cx, so rounding cannot push the
        // crossing past an end and turn the result into 0.
        const double l1 = 1 + 20 * unit(random), r1 = 1 + 20 * unit(random);
        const double l2 = 1 + 20 * unit(random), r2 = 1 + 20 * unit(random);
        float ix = 0, iy = 0, jx = 0, jy = 0;
        // The second segment runs from right to left, so the order of the ends is covered as well.
        const int32_t result =
            SegInter2D(float(cx - l1), float(cy - l1 * k1), float(cx + r1), float(cy + r1 * k1), float(cx + r2),
                       float(cy + r2 * k2), float(cx - l2), float(cy - l2 * k2), ix, iy, jx, jy);
        EXPECT_EQ(result, 1) << i;
        // The ends are rounded to Single before the call, so the chosen point comes back only
        // approximately.
        EXPECT_NEAR(ix, cx, 2e-3) << i;
        EXPECT_NEAR(iy, cy, 2e-3) << i;
    }
}
