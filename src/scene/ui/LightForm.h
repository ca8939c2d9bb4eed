// The "Light Properties" form over the dialog's logic.
#pragma once

#include "scene/LightDialog.h"

#include <QDialog>

class LightForm : public QDialog {
public:
    explicit LightForm(QWidget* parent = nullptr);

private:
    LightDialog logic_;
};
