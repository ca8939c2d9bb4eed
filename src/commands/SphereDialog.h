// The "Spherical Surface" dialog's logic: a centre point and a point on the sphere, copied in from
// the selection, and the two angle ranges in degrees. OK makes one sphere and records one undo
// snapshot; it refuses points that are not points and angles that are not numbers, making nothing.
#pragma once

#include <string>

class SphereDialog {
public:
    static constexpr const char* kCaption = "Spherical Surface";

    std::string centrePoint;        // "Center Point"
    std::string spherePoint;        // "A Point On The Sphere"
    std::string minAngleA = "0";    // "Min Angle A"
    std::string maxAngleA = "360";  // "Max Angle A"
    std::string minAngleB = "0";    // "Min Angle B"
    std::string maxAngleB = "180";  // "Max Angle B"

    // Select of the point on the sphere and of the centre: the first selected point's ID, or empty.
    void SelectSpherePoint();
    void SelectCentre();
    // OK: whether the dialog closes (a sphere was made).
    bool Ok();
};
