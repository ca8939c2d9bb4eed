// The "View Setting" form: projection kind and view intervals over the dialog's logic.
#pragma once

#include "scene/ViewSettingDialog.h"

#include <QDialog>

class ViewSettingForm : public QDialog {
public:
    explicit ViewSettingForm(QWidget* parent = nullptr);

private:
    ViewSettingDialog logic_;
};
