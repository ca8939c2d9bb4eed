// The "Circle Properties" form of the circle property dialog.
#pragma once

#include "window/CirclePropertiesDialog.h"

#include <QDialog>

class CirclePropertiesForm : public QDialog {
public:
    explicit CirclePropertiesForm(QWidget* parent = nullptr);

private:
    CirclePropertiesDialog logic_;
};
