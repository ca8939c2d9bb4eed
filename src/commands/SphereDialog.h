// The "Spherical Surface" dialog's logic: a centre point and a point on the sphere, copied in from
// the selection, and the two angle ranges in degrees. OK makes one sphere and records one undo
// snapshot; it refuses points that are not points and angles that are not numbers, making nothing.
#pragma once

#include <string>

class SphereDialog {
public:
    static constexpr const char* kCaption = "Spherical Surface";

    std::string Text4;          // "Center Point"
    std::string Text5;          // "A Point On The Sphere"
    std::string Text1 = "0";    // "Min Angle A"
    std::string Text2 = "360";  // "Max Angle A"
    std::string Text3 = "0";    // "Min Angle B"
    std::string Text6 = "180";  // "Max Angle B"

    // Select of the point on the sphere (Text5) and of the centre (Text4): the first selected point's
    // ID, or empty.
    void Command1_Click();
    void Command2_Click();
    // OK: whether the dialog closes (a sphere was made).
    bool Command3_Click();
};
