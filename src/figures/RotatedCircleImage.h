// A flat circle's image turned about a line into space, made again from what its record keeps.
#pragma once

class CCircle;

namespace RotatedCircleImage {

// Whether the circle is the image of a rotation about a line that left its source's plane: kind 5,
// rotation, the axis line in LKID2.
bool Is(const CCircle& circle);

// Makes the image's axis start, both centres and its radius again from its source circle (LKID),
// the axis line (LKID2) and the angle (Para1), in the image's own points; no document point stands
// for the axis start. False, with nothing changed, when the source or the axis is gone or the
// source is no flat circle. Marks the image.
bool Follow(CCircle& image);

}  // namespace RotatedCircleImage
