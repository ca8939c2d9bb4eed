// The "Equidistant Points" form over its dialog's logic, shown modal.
#pragma once

#include "commands/EquidistantPointsDialog.h"
#include "commands/ui/ConstructionForm.h"

class EquidistantPointsForm : public ConstructionForm {
public:
    explicit EquidistantPointsForm(QWidget* parent = nullptr);

private:
    EquidistantPointsDialog logic_;
};
