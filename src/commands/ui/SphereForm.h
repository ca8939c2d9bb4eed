// The "Spherical Surface" form over the sphere dialog's logic: a modeless tool window that goes away
// when closed, so that each opening starts from the initial texts.
#pragma once

#include "commands/SphereDialog.h"

#include <QDialog>

class QLineEdit;

class SphereForm : public QDialog {
public:
    explicit SphereForm(QWidget* parent = nullptr);

private:
    // Reads the boxes into the logic and runs its OK; true when the form closes.
    bool Ok();

    SphereDialog logic_;
    QLineEdit* centrePoint_ = nullptr;
    QLineEdit* spherePoint_ = nullptr;
    QLineEdit* minAngleA_ = nullptr;
    QLineEdit* maxAngleA_ = nullptr;
    QLineEdit* minAngleB_ = nullptr;
    QLineEdit* maxAngleB_ = nullptr;
};
