// The logic of "Translation Animation": moves its objects by Dx, Dy, Dz over its part of the run.
#pragma once

#include "window/AnimationDialog.h"

class TranslationAnimationDialog : public AnimationDialog {
public:
    std::string dx = "0";  // "Dx"
    std::string dy = "3";  // "Dy"
    std::string dz = "0";  // "Dz"

    TranslationAnimationDialog() : AnimationDialog(AnimationKind::Translation) {}

protected:
    void ShowOwn(const CAnimation& animation) override;
    bool ReadOwn() override;
    void WriteOwn(CAnimation& animation, bool made) const override;
    // " move x: <Dx> y: <Dy> z: <Dz>", the boxes as typed.
    std::string Caption() const override;

private:
    float dx_ = 0, dy_ = 0, dz_ = 0;
};
