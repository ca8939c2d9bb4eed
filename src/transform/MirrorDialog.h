// The "Symmetrical Transformation" dialog's logic: the listed objects reflected in a point, a line
// or the plane of a polygon.
#pragma once

#include "transform/TransformDialog.h"

#include <string>

class MirrorDialog : public TransformDialog {
public:
    static constexpr const char* kCaption = "Symmetrical Transformation";

    std::string centreOrAxis;  // "Center or Axis", filled only by its "Select"

    MirrorDialog() : TransformDialog(false) {}

    // "Select" beside the element: the last selected point, else line, else polygon.
    void SelectCentreOrAxis() { centreOrAxis = ElementFromSelection(true); }

protected:
    bool ReadParameters(Transformation& transformation) override;
};
