// The logic of "Scaling Animation": scales its objects about the origin from 1 to the scale over its
// part of the run.
#pragma once

#include "window/AnimationDialog.h"

class ScalingAnimationDialog : public AnimationDialog {
public:
    std::string scale = "2";  // "Scale"

    ScalingAnimationDialog() : AnimationDialog(AnimationKind::Scaling) {}

protected:
    void ShowOwn(const CAnimation& animation) override;
    bool ReadOwn() override;
    // A new animation starts from the factor 1.
    void WriteOwn(CAnimation& animation, bool made) const override;
    // " zoom in(out) <scale>", the box as typed.
    std::string Caption() const override;

private:
    float scale_ = 1;
};
