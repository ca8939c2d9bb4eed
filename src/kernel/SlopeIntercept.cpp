// Slope-intercept lines and segment intersection on raw coordinates.
#include "kernel/SlopeIntercept.h"

#include "kernel/KernelSupport.h"
#include "kernel/PlanarGeometry.h"

namespace SlopeIntercept {

namespace {

// Intersects two segments by ordering the ends of each by x, turning each into y = k x + b and
// solving for the common x. Equal slopes go to the overlap test, so the division by the slope
// difference is reached only when they differ. Results leave through the reference parameters and
// nothing is kept between calls.
struct End {
    float x, y;
};

// The ends of a segment ordered by x: left first.
void OrderByX(float xa, float ya, float xb, float yb, End& left, End& right) {
    if (xa <= xb) {
        left = {xa, ya};
        right = {xb, yb};
    } else {
        left = {xb, yb};
        right = {xa, ya};
    }
}

}  // namespace

void LineKB(float x1, float y1, float x2, float y2, float& k, float& b) {
    const float slope = x1 != x2 ? Geometry::detail::ToSingle((double(y2) - y1) / (double(x2) - x1)) : 10000.0f;
    // Uses the slope as already rounded, so that k and b fit each other. The points (1, 2) and (3,
    // 6) give k = 2 and b = 0.
    const float intercept = Geometry::detail::ToSingle(y1 - double(x1) * slope);
    k = slope;
    b = intercept;
}

int32_t SegInter2D(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float& ix,
                   float& iy, float& jx, float& jy) {
    using Geometry::detail::ToSingle;
    End left1, right1, left2, right2;
    OrderByX(x1, y1, x2, y2, left1, right1);
    OrderByX(x3, y3, x4, y4, left2, right2);
    float k1, b1, k2, b2;
    LineKB(left1.x, left1.y, right1.x, right1.y, k1, b1);
    LineKB(left2.x, left2.y, right2.x, right2.y, k2, b2);

    if (k1 == k2) {
        const bool sameLine = left2.y - double(left2.x) * k1 == left1.y - double(left1.x) * k2;
        if (left2.x <= right1.x && right2.x >= left1.x && sameLine) {
            // The overlap runs from the larger left end to the smaller right end: (0, 0)-(4, 4)
            // and (2, 2)-(6, 6) share (2, 2) to (4, 4).
            const float fromX = Geometry::MaxS(left1.x, left2.x);
            const float toX = Geometry::MinS(right1.x, right2.x);
            const float fromY = ToSingle((double(fromX) - left2.x) * k1 + left2.y);
            const float toY = ToSingle((double(toX) - left2.x) * k1 + left2.y);
            ix = fromX;
            iy = fromY;
            jx = toX;
            jy = toY;
            return 2;
        }
        return 0;
    }

    // Solves k1 x + b1 = k2 x + b2. For y = x and y = -x + 4 this is (0 - 4) / (-1 - 1) = 2.
    const float crossX = ToSingle((double(b1) - b2) / (double(k2) - k1));
    const float crossY = ToSingle(double(crossX) * k1 + b1);
    ix = crossX;
    iy = crossY;
    const bool onFirst = left1.x <= crossX && crossX <= right1.x;
    const bool onSecond = left2.x <= crossX && crossX <= right2.x;
    return onFirst && onSecond ? 1 : 0;
}

}  // namespace SlopeIntercept
