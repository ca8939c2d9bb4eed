// The "Stretching Surface" dialog's logic: the vector's three expressions and the extruded object,
// the Select button that takes it from the selection, and OK, which makes a new extruded surface or
// changes the one the dialog was opened on (and keeps until it closes).
#pragma once

#include <string>

class ExtrusionSurfaceDialog {
public:
    std::string Dx = "0", Dy = "3", Dz = "0";  // the vector
    std::string Object;                        // the extruded object

    // Fills the texts from the edited surface when the edit protocol names one; binds the dialog to it.
    void Form_Load();
    // Select: the first selected point, line, 2D curve, arc, circle, polygon, sector or ribbon, else
    // the first selected space curve.
    void SelectObject();
    // OK: true when the dialog closes. Refuses an ID that names nothing, and texts that give no surface.
    bool Ok();
    // Cancel: leaves the edit protocol.
    void Cancel();
    const std::string& EditedID() const { return editedID_; }

private:
    std::string editedID_;
};
