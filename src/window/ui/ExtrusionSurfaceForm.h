// The "Stretching Surface" form over the extrusion dialog's logic.
#pragma once

#include "window/ExtrusionSurfaceDialog.h"
#include "window/ui/SweptSurfaceForm.h"

class ExtrusionSurfaceForm : public SweptSurfaceForm {
public:
    explicit ExtrusionSurfaceForm(QWidget* parent = nullptr);

private:
    ExtrusionSurfaceDialog logic_;
};
