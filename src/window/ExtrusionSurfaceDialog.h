// The "Stretching Surface" dialog's logic: the vector's three expressions and the extruded object,
// the Select button that takes it from the selection, and OK, which makes a new extruded surface or
// changes the one the dialog was opened on (and keeps until it closes).
#pragma once

#include <string>

class ExtrusionSurfaceDialog {
public:
    std::string Text1 = "0", Text2 = "3", Text3 = "0";  // Dx, Dy, Dz
    std::string Text4;                                  // the object

    // Fills the texts from the edited surface when the edit protocol names one; binds the dialog to it.
    void Form_Load();
    // Select: the first selected point, line, 2D curve, arc, circle, polygon, sector or ribbon, else
    // the first selected space curve.
    void Command2_Click();
    // OK: true when the dialog closes. Refuses an ID that names nothing, and texts that give no surface.
    bool Command3_Click();
    // Cancel: leaves the edit protocol.
    void Command4_Click();
    const std::string& EditedID() const { return editedID_; }

private:
    std::string editedID_;
};
