// Level lines of a scalar field sampled on a rectangular grid, as line segments: one segment per grid
// cell a line crosses. Used for 2D implicit curves (the zero line) and for the contour lines of
// surfaces (levels spread evenly between the smallest and the largest value). No GL: the caller
// draws the segments.
#pragma once

#include <cstdint>
#include <vector>

class ContourTracer {
public:
    // Values of nodes (i, j), i = 0..m-1 along the first axis, j = 0..n-1 along the second, held
    // as values[i * n + j]; node (i, j) stands for the point (x0 + i * dx, y0 + j * dy).
    struct Grid {
        int32_t m = 0, n = 0;
        std::vector<float> values;
        float x0 = 0, dx = 1, y0 = 0, dy = 1;
    };
    struct Segment {
        float x0, y0, x1, y1;
        bool operator==(const Segment&) const = default;
    };
    struct Level {
        float value;
        std::vector<Segment> segments;
    };

    // The zero line. Values within 1e-4 of 0 are first raised by 1e-5, so a line never runs
    // through a node; values within 1e-7 of 0 count as crossing any neighbour.
    static std::vector<Segment> ZeroLine(Grid grid);
    // Lines at count + 1 levels from the smallest value to the largest (fewer when rounding carries
    // the last past the largest). None for a grid of one value, under 2 × 2 nodes or a count below 1.
    static std::vector<Level> Levels(Grid grid, int32_t count);
};
