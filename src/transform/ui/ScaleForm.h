// The "Scaling Transformation" form over the scaling dialog's logic.
#pragma once

#include "transform/ScaleDialog.h"
#include "transform/ui/TransformForm.h"

class ScaleForm : public TransformForm {
public:
    explicit ScaleForm(QWidget* parent = nullptr);

private:
    ScaleDialog logic_;
};
