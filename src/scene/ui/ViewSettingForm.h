// The "View Setting" form: projection kind and view intervals over the dialog's logic.
#pragma once

#include "scene/frmF14.h"

#include <QDialog>

class ViewSettingForm : public QDialog {
public:
    explicit ViewSettingForm(QWidget* parent = nullptr);

private:
    frmF14 logic_;
};
