// The "3D Circle" form (Normal Direction Spatial Circle) over its dialog's logic, modeless.
#pragma once

#include "commands/SpaceCircleDialog.h"
#include "commands/ui/ConstructionForm.h"

class SpaceCircleForm : public ConstructionForm {
public:
    explicit SpaceCircleForm(QWidget* parent = nullptr);

private:
    SpaceCircleDialog logic_;
};
