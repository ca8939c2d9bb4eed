// The "Arc Properties" form of the arc property dialog.
#pragma once

#include "window/ArcPropertiesDialog.h"

#include <QDialog>

class ArcPropertiesForm : public QDialog {
public:
    explicit ArcPropertiesForm(QWidget* parent = nullptr);

private:
    ArcPropertiesDialog logic_;
};
