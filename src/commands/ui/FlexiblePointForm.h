// The "2D Flexible Point" form over its dialog's logic, modeless.
#pragma once

#include "commands/FlexiblePointDialog.h"
#include "commands/ui/ConstructionForm.h"

class FlexiblePointForm : public ConstructionForm {
public:
    explicit FlexiblePointForm(QWidget* parent = nullptr);

private:
    FlexiblePointDialog logic_;
};
