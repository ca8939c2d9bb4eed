// The "Axis Properties" form of 2D documents: five tabs over the dialog's logic.
#pragma once

#include "scene/Axis2DDialog.h"

#include <QDialog>

class AxisForm2D : public QDialog {
public:
    explicit AxisForm2D(QWidget* parent = nullptr);

    void reject() override;

private:
    Axis2DDialog logic_;
};
