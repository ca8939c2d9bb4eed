// The "Light Properties" form over the dialog's logic.
#pragma once

#include "scene/frmF8.h"

#include <QDialog>

class LightForm : public QDialog {
public:
    explicit LightForm(QWidget* parent = nullptr);

private:
    frmF8 logic_;
};
