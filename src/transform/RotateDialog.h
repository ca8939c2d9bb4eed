// The "Rotating Transformation" dialog's logic: the listed objects turned by an angle in degrees
// about a point (in the xy plane) or about a line (in space).
#pragma once

#include "transform/TransformDialog.h"

#include <string>

class RotateDialog : public TransformDialog {
public:
    static constexpr const char* kCaption = "Rotating Transformation";

    std::string angle = "90";   // "Angle", degrees
    std::string centreOrAxis;  // "Center/Axis", filled only by its "Select"

    RotateDialog() : TransformDialog(false) {}

    // "Select" beside the centre/axis: the last selected point, else the last selected line.
    void SelectCentreOrAxis() { centreOrAxis = ElementFromSelection(false); }

protected:
    bool ReadParameters(Transformation& transformation) override;
};
