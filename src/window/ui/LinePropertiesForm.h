// The "Line Properties" form of the line property dialog.
#pragma once

#include "window/LinePropertiesDialog.h"
#include "window/ui/FigurePropertiesForm.h"

class LinePropertiesForm : public FigurePropertiesForm<LinePropertiesDialog> {
public:
    explicit LinePropertiesForm(QWidget* parent = nullptr);
};
