// The "Arc Properties" form of the arc property dialog.
#pragma once

#include "window/ArcPropertiesDialog.h"
#include "window/ui/FigurePropertiesForm.h"

class ArcPropertiesForm : public FigurePropertiesForm<ArcPropertiesDialog> {
public:
    explicit ArcPropertiesForm(QWidget* parent = nullptr);
};
