// The logic of "Coloring Animation": blends the colour of its points, lines, circles and polygons
// from one colour into another over its part of the run.
#pragma once

#include "window/AnimationDialog.h"

#include <cstdint>

class ColoringDialog : public AnimationDialog {
public:
    int32_t FromColour = 255;     // "Color From", &HBBGGRR: red
    int32_t ToColour = 16711680;  // "To": blue

    ColoringDialog() : AnimationDialog(AnimationKind::Colouring) {}

    // The swatches: a colour chosen in the colour dialog; a cancelled one leaves the swatch as it was.
    void ChooseFromColour();
    void ChooseToColour();

protected:
    void ShowOwn(const CAnimation& animation) override;
    bool ReadOwn() override { return true; }
    // The start and end colours, on an edit too.
    void WriteOwn(CAnimation& animation, bool made) const override;
    // " color animation"; an edit without objects has no leading blank.
    std::string Caption() const override { return " color animation"; }
};
