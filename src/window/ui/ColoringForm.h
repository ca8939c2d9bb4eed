// The "Coloring Animation" form: the animation frame under two colour swatches.
#pragma once

#include "window/ui/AnimationForm.h"

class ColoringForm : public AnimationForm {
public:
    explicit ColoringForm(QWidget* parent = nullptr);
};
