// The "Surface of Rotation" dialog's logic: the angle, the centre point or axis line and the rotated
// object, the two Select buttons that take them from the selection, and OK, which makes a new surface
// or changes the one the dialog was opened on (and keeps until it closes).
#pragma once

#include <string>

class RotationSurfaceDialog {
public:
    std::string Angle = "pi";  // radians
    std::string CentreOrAxis;  // the centre point or axis line
    std::string Object;        // the rotated object

    // Fills the texts from the edited surface when the edit protocol names one; binds the dialog to it.
    void Form_Load();
    // Select of the centre or axis: the point, else the line, selected last.
    void SelectCentreOrAxis();
    // Select of the rotated object: the first selected point, line or 2D curve, and about an axis also
    // a circle, arc, polygon, sector, ribbon or space curve.
    void SelectObject();
    // OK: true when the dialog closes. Refuses an ID that names nothing, one object as both the centre
    // or axis and the rotated object, and texts that give no surface.
    bool Ok();
    const std::string& EditedID() const { return editedID_; }

private:
    std::string editedID_;
};
