// The "Arc Properties" form of the arc property dialog.
#pragma once

#include "window/frmArc.h"

#include <QDialog>

class ArcPropertiesForm : public QDialog {
public:
    explicit ArcPropertiesForm(QWidget* parent = nullptr);

private:
    frmArc logic_;
};
