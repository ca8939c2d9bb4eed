// The "Scaling Transformation" dialog's logic: the listed objects scaled by one factor about the
// origin.
#pragma once

#include "transform/TransformDialog.h"

#include <string>

class ScaleDialog : public TransformDialog {
public:
    static constexpr const char* kCaption = "Scaling Transformation";
    // "(Zoom In：0~1；Zoom Out：>1)", with full-width colons and semicolon.
    static constexpr const char* kHint = "(Zoom In\uFF1A0~1\uFF1BZoom Out\uFF1A>1)";

    std::string scale = "2";  // "Scale"

    ScaleDialog() : TransformDialog(false) {}

protected:
    bool ReadParameters(Transformation& transformation) override;
};
