// The "Axis Properties" form of 3D documents: five tabs over the dialog's logic.
#pragma once

#include "scene/Axis3DDialog.h"

#include <QDialog>

class AxisForm3D : public QDialog {
public:
    explicit AxisForm3D(QWidget* parent = nullptr);

    void reject() override;

private:
    Axis3DDialog logic_;
};
