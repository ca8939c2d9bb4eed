// How an arc is defined, as CArc::AType (and a point's link record) stores it (the stored numbers).
// A kind not listed, 0 above all, has no centre.
#pragma once

#include <cstdint>

namespace ArcKind {

enum Code : int32_t {
    CentreAndEnds = 1,  // the centre, and points giving the begin and end directions
    ThreePoints = 2,    // through its begin, middle and end points
    CornerMark = 3,     // the vertex of an angle, points on its sides and the stored radius
    OnCircle = 4,       // between two points of a circle, about its centre
    Image = 10,         // image of a transformation: as CentreAndEnds
};

}  // namespace ArcKind
