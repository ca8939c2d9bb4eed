// The "Surface of Rotation" form over the surface-of-rotation dialog's logic.
#pragma once

#include "window/RotationSurfaceDialog.h"
#include "window/ui/SweptSurfaceForm.h"

class RotationSurfaceForm : public SweptSurfaceForm {
public:
    explicit RotationSurfaceForm(QWidget* parent = nullptr);

private:
    RotationSurfaceDialog logic_;
};
