// The "Rotating Transformation" form over the rotation dialog's logic.
#pragma once

#include "transform/RotateDialog.h"
#include "transform/ui/TransformForm.h"

class RotateForm : public TransformForm {
public:
    explicit RotateForm(QWidget* parent = nullptr);

private:
    RotateDialog logic_;
};
