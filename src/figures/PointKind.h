// The kinds of point a document stores in Position::ptype (the stored numbers).
#pragma once

#include <cstdint>

namespace PointKind {

enum Code : int32_t {
    Free = 1,
    Auxiliary = 2,        // hidden helper point of a construction
    LineEnd = 3,          // end point of a constructed line (a foot, a direction point)
    Intersection = 4,
    Tangent = 5,          // where a tangent line touches its circle
    Division = 6,         // epitaxial or interpolated point of two points
    OnObject = 7,         // lies on a line, circle, arc, polygon or curve
    Following = 8,        // moves with its leader point
    Middle = 9,           // midpoint or equidistant point
    Image = 10,           // image of a transformation
    Flexible = 11,        // at a turned direction from its construction
    VerticalExtension = 12,  // above a polygon, on its normal
    Circumcentre = 21,
    Incentre = 22,
    Orthocentre = 23,
    Barycentre = 24,
    FermatPoint = 25,
};

// Free points, points on an object, following and flexible points are drawn in their own look;
// every other kind in the colour of constructed points.
constexpr bool HasOwnLook(int32_t ptype) {
    return ptype == Free || ptype == OnObject || ptype == Following || ptype == Flexible;
}

constexpr bool IsTriangleCentre(int32_t ptype) { return ptype >= Circumcentre && ptype <= FermatPoint; }

}  // namespace PointKind
