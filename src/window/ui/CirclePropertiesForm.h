// The "Circle Properties" form of the circle property dialog.
#pragma once

#include "window/CirclePropertiesDialog.h"
#include "window/ui/FigurePropertiesForm.h"

class CirclePropertiesForm : public FigurePropertiesForm<CirclePropertiesDialog> {
public:
    explicit CirclePropertiesForm(QWidget* parent = nullptr);
};
