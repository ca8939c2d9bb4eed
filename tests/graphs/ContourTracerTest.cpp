// Level lines of a grid: where they run, that each is drawn once, and the grids that give none.
#include "graphs/ContourTracer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

ContourTracer::Grid GridOf(int32_t m, int32_t n, const std::function<float(float, float)>& f, float x0 = 0,
                           float dx = 1, float y0 = 0, float dy = 1) {
    ContourTracer::Grid g{m, n, {}, x0, dx, y0, dy};
    for (int32_t i = 0; i < m; ++i)
        for (int32_t j = 0; j < n; ++j) g.values.push_back(f(x0 + float(i) * dx, y0 + float(j) * dy));
    return g;
}

TEST(ContourTracer, AStraightLevelLineIsDrawnOnceAtItsPlace) {
    // Nodes 0..4 in both directions, the value x - 2.5: the line x = 2.5 from y = 0 to y = 4.
    const auto segments = ContourTracer::ZeroLine(GridOf(5, 5, [](float x, float) { return x - 2.5f; }));
    ASSERT_EQ(segments.size(), 4u);
    float lowest = 10, highest = -10;
    for (const auto& s : segments) {
        EXPECT_FLOAT_EQ(s.x0, 2.5f);
        EXPECT_FLOAT_EQ(s.x1, 2.5f);
        lowest = std::min({lowest, s.y0, s.y1});
        highest = std::max({highest, s.y0, s.y1});
    }
    EXPECT_FLOAT_EQ(lowest, 0);
    EXPECT_FLOAT_EQ(highest, 4);
}

TEST(ContourTracer, TheUnitCircleLiesOnTheCircleAboutTheOrigin) {
    const float step = 4.0f / 90;
    const auto segments = ContourTracer::ZeroLine(
        GridOf(91, 91, [](float x, float y) { return x * x + y * y - 1; }, -2, step, -2, step));
    ASSERT_GT(segments.size(), 100u);
    double cx = 0, cy = 0;
    for (const auto& s : segments) {
        EXPECT_NEAR(std::hypot(s.x0, s.y0), 1, 2e-3);
        cx += s.x0;
        cy += s.y0;
    }
    EXPECT_NEAR(cx / segments.size(), 0, 1e-2);
    EXPECT_NEAR(cy / segments.size(), 0, 1e-2);
}

TEST(ContourTracer, NoLinesForGridsWithoutCrossingsOrLevels) {
    EXPECT_TRUE(ContourTracer::ZeroLine(GridOf(6, 6, [](float, float) { return 1.0f; })).empty());
    // A positive grid with one value 0 still draws nothing.
    auto grid = GridOf(6, 6, [](float x, float y) { return x + y; });
    EXPECT_TRUE(ContourTracer::ZeroLine(grid).empty());
    EXPECT_TRUE(ContourTracer::Levels(GridOf(6, 6, [](float, float) { return 3.0f; }), 5).empty());
    EXPECT_TRUE(ContourTracer::Levels(GridOf(6, 6, [](float x, float) { return x; }), 0).empty());
    EXPECT_TRUE(ContourTracer::ZeroLine(GridOf(1, 6, [](float x, float) { return x - 0.5f; })).empty());
}

TEST(ContourTracer, LevelsSpreadFromTheSmallestToTheLargestValueOnLargeGrids) {
    // 600 x 3 nodes: no table has a capacity.
    const auto levels = ContourTracer::Levels(GridOf(600, 3, [](float x, float) { return x; }), 4);
    ASSERT_EQ(levels.size(), 5u);
    EXPECT_FLOAT_EQ(levels[2].value, 299.5f);
    EXPECT_TRUE(levels[0].segments.empty());  // the lowest level lies below every raised value
    ASSERT_FALSE(levels[2].segments.empty());
    EXPECT_NEAR(levels[2].segments[0].x0, 299.5f, 1e-3);
}

}  // namespace
