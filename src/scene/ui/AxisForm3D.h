// The "Axis Properties" form of 3D documents: five tabs over the dialog's logic.
#pragma once

#include "scene/frmF3.h"

#include <QDialog>

class AxisForm3D : public QDialog {
public:
    explicit AxisForm3D(QWidget* parent = nullptr);

    void reject() override;

private:
    frmF3 logic_;
};
