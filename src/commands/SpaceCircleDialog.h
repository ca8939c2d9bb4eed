// The "3D Circle" dialog's logic (Normal Direction Spatial Circle): a circle of a fixed radius about
// a centre point, in the plane through it perpendicular to a normal line, following the centre and
// the line's ends through link records.
#pragma once

#include <string>

class SpaceCircleDialog {
public:
    static constexpr const char* kCaption = "3D Circle";

    std::string radius = "3";  // "Radius"
    std::string normalLine;    // "Normal Line": a line's ID
    std::string centrePoint;   // "Center": a point's ID

    // "Select" beside "Center": the last selected point, else a prompt and an empty field.
    void SelectCentre();
    // "Select" beside "Normal Line": the last selected line, else a prompt and an empty field.
    void SelectNormalLine();
    // "OK": true when the dialog closes. A radius that is no number, or a normal line of no length,
    // gets "Illegal data exist."; a field naming no line or no point "The selected object is not
    // exist."; then nothing changes and the dialog stays open. Otherwise the circle is made, one
    // snapshot recorded and the canvas redrawn.
    bool Ok();
};
