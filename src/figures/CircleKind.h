// How a circle is defined, as CCircle::CType (and a point's link record) stores it (the stored
// numbers). A kind not listed, 0 above all, has only its stored centre and radius.
#pragma once

#include <cstdint>

namespace CircleKind {

enum Code : int32_t {
    CentreAndPoint = 1,  // the stored centre and a point on the circle
    ThreePoints = 2,     // through three points, in space
    StoredRadius = 3,    // the stored centre and radius
    Inscribed = 4,       // inscribed in the triangle of three points
    Spatial = 5,         // an axis from PCircleR to PCircleR2, the centre PCircleR3 and the stored radius
    Image = 10,          // image of a transformation: as CentreAndPoint
};

// The kinds whose three defining points PCircleR, PCircleR2 and PCircleR3 each have a role.
constexpr bool HasThreeDefiningPoints(int32_t kind) {
    return kind == ThreePoints || kind == Inscribed || kind == Spatial;
}

}  // namespace CircleKind
