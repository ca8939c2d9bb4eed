// The "3D Circle" dialog's logic (Normal Direction Spatial Circle): a circle of a fixed radius about
// a centre point, in the plane through it perpendicular to a normal line, following the centre and
// the line's ends through link records.
#pragma once

#include <string>

class SpaceCircleDialog {
public:
    static constexpr const char* kCaption = "3D Circle";

    std::string Text1 = "3";  // "Radius"
    std::string Text2;        // "Normal Line": a line's ID
    std::string Text3;        // "Center": a point's ID

    // "Select" beside "Center": the last selected point, else a prompt and an empty field.
    void Command2_Click();
    // "Select" beside "Normal Line": the last selected line, else a prompt and an empty field.
    void Command5_Click();
    // "OK": true when the dialog closes. A radius that is no number, or a normal line of no length,
    // gets "Illegal data exist."; a field naming no line or no point "The selected object is not
    // exist."; then nothing changes and the dialog stays open. Otherwise the circle is made, one
    // snapshot recorded and the canvas redrawn.
    bool Command3_Click();
};
