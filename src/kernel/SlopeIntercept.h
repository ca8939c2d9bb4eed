// Lines and segments on raw 2D coordinates: slope and intercept, and the intersection of two
// segments through their slope-intercept forms (a vertical line gets the slope 10000).
#pragma once

#include <cstdint>

namespace SlopeIntercept {

// k = slope of the line through (x1, y1) and (x2, y2), 10000 when x1 = x2; b = y1 - x1 k.
void LineKB(float x1, float y1, float x2, float y2, float& k, float& b);

// 0: the segments do not meet (outputs untouched when parallel, otherwise the crossing of their
// lines is written to ix, iy); 1: they cross at (ix, iy), ends included; 2: they overlap on one
// line from (ix, iy) to (jx, jy).
int32_t SegInter2D(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float& ix,
                   float& iy, float& jx, float& jy);

}  // namespace SlopeIntercept
