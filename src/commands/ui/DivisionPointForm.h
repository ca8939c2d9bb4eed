// The "Epitaxial/Interpolated Point" form over its dialog's logic, modeless.
#pragma once

#include "commands/DivisionPointDialog.h"
#include "commands/ui/ConstructionForm.h"

class DivisionPointForm : public ConstructionForm {
public:
    explicit DivisionPointForm(QWidget* parent = nullptr);

private:
    DivisionPointDialog logic_;
};
