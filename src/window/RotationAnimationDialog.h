// The logic of "Rotation Animation": turns its objects through an angle about a centre point or an
// axis line over its part of the run.
#pragma once

#include "window/AnimationDialog.h"

class RotationAnimationDialog : public AnimationDialog {
public:
    static constexpr const char* kNoCentre = "\"Center\" names no point or line to turn about.";
    static constexpr const char* kNoObjects = "\"Objects\" holds no object to turn.";

    std::string angle = "360";  // "Angle" in degrees
    std::string centre;         // "Center": the ID of the centre point or axis line

    RotationAnimationDialog() : AnimationDialog(AnimationKind::Rotation) {}

    // The centre's "Bind": a blank and the ID of the last selected point, else of the last selected
    // line; empty without either.
    void BindCentre();

protected:
    void ShowOwn(const CAnimation& animation) override;
    bool ReadOwn() override;
    // The angle is stored in radians (degrees / 360 × 6.2832), the centre trimmed.
    void WriteOwn(CAnimation& animation, bool made) const override;
    // " rotate about <centre>".
    std::string Caption() const override;
    // A centre naming no point or line of the document, or an empty object list, is refused with
    // "Illegal data exist." and the reason.
    bool CheckOwn() const override;

private:
    float degrees_ = 0;
};
